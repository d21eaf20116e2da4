#include "ui/text/textareafile.h"

#include "core/files/textfilereader.h"
#include "core/files/textfilewriter.h"
#include "ui/text/longwork.h"
#include "ui/text/textarea.h"

#include <algorithm>
#include <cstring>

namespace veltrix::ui {
namespace {

// The bytes of a file or of the text handled in one piece.
constexpr qint64 kPieceBytes = qint64(1) << 20;

} // namespace

void SaveTextArea(const TextArea &area, const QString &path)
{
    LongWork work(&area);
    TextFileWriter file(path);
    const QByteArrayView text = area.Utf8(); // stays put: the area takes no input meanwhile
    qsizetype at = 0;
    while (at < text.size()) {
        // Whole lines, so that no character is cut.
        qsizetype end = std::min(at + kPieceBytes, text.size());
        if (end < text.size()) {
            const void *lf = std::memchr(text.data() + end, '\n', text.size() - end);
            end = lf ? static_cast<const char *>(lf) - text.data() + 1 : text.size();
        }
        file.Write(QString::fromUtf8(text.sliced(at, end - at)));
        at = end;
        if (!work.Continue(at, text.size()))
            return; // the old file stays as it was
    }
    file.Commit();
}

void LoadTextArea(TextArea &area, const QString &path)
{
    LongWork work(&area);
    TextFileReader file(path);
    TextArea::Filling filling(area, TextArea::Filling::Replace);
    if (!work.Continue(0, file.Size()))
        return;
    while (!file.AtEnd()) {
        filling.Append(file.ReadPiece(kPieceBytes));
        if (!work.Continue(file.BytesRead(), file.Size()))
            return; // the old text comes back
    }
    filling.Commit(true);
}

} // namespace veltrix::ui
