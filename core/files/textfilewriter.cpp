#include "core/files/textfilewriter.h"

#include "core/base/errors.h"
#include "core/files/regularfile.h"
#include "core/files/textfile.h"

#include <QDir>
#include <QFileInfo>

#include <string>

namespace veltrix {
namespace {

[[noreturn]] void ThrowCannotCreate(const QString &path, const std::string &reason = {})
{
    throw FileError("Cannot create file " +
                    QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
                        .toStdString() +
                    reason);
}

[[noreturn]] void ThrowWriteError()
{
    throw FileError("Stream write error");
}

} // namespace

TextFileWriter::TextFileWriter(const QString &path) : path_(path)
{
    // A named pipe would hold up the window until something reads it, and
    // replacing a device or pipe by a regular file is never what saving to it
    // means: neither is touched. The file itself is only ever replaced by
    // renaming, which never waits for anything standing at the path.
    const FileKind kind = KindAt(path);
    if (!NotAFileReason(kind).empty())
        ThrowCannotCreate(path, NotAFileReason(kind));
    file_ = std::make_unique<QSaveFile>(path);
    if (!file_->open(QIODevice::WriteOnly))
        ThrowCannotCreate(path);
}

TextFileWriter::~TextFileWriter()
{
    // Not committed: the unfinished temporary file goes with file_.
    if (file_->isOpen())
        file_->cancelWriting();
}

void TextFileWriter::Write(QStringView piece)
{
    QString joined; // with a surrogate held back from the last piece
    if (heldSurrogate_ != 0 && !piece.isEmpty()) {
        joined = QChar(heldSurrogate_) + piece.toString();
        piece = joined;
        heldSurrogate_ = 0;
    }
    if (afterCr_ && !piece.isEmpty()) {
        if (piece.front() == u'\n') // CR LF cut between pieces: one break
            piece = piece.sliced(1);
        afterCr_ = false;
    }
    if (!piece.isEmpty() && piece.back().isHighSurrogate()) {
        heldSurrogate_ = piece.back().unicode();
        piece.chop(1);
    }
    if (!piece.isEmpty())
        afterCr_ = piece.back() == u'\r';
    WriteBytes(EncodeText(piece));
}

void TextFileWriter::WriteBytes(const QByteArray &bytes)
{
    if (file_->write(bytes) != bytes.size()) {
        file_->cancelWriting();
        ThrowWriteError();
    }
}

void TextFileWriter::Commit()
{
    if (heldSurrogate_ != 0) {
        heldSurrogate_ = 0;
        const char16_t lone = 0xD800; // a lone surrogate, written as U+FFFD
        WriteBytes(EncodeText(QStringView(&lone, 1)));
    }
    // commit() does not notice a failed flush of the last buffered bytes and
    // would put a cut-off file in place: flush and check first.
    if (!file_->flush()) {
        file_->cancelWriting();
        ThrowWriteError();
    }
    if (!file_->commit()) {
        if (file_->error() == QFileDevice::RenameError)
            ThrowCannotCreate(path_);
        ThrowWriteError();
    }
}

} // namespace veltrix
