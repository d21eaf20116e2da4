#include "core/files/textfilereader.h"

#include "core/base/errors.h"
#include "core/files/regularfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace veltrix {
namespace {

[[noreturn]] void ThrowReadError()
{
    throw FileError("Stream read error");
}

} // namespace

TextFileReader::TextFileReader(const QString &path, qint64 maxSize) : maxSize_(maxSize)
{
    // Only a regular file is read: a named pipe would hold up the window until
    // something writes to it, and a device such as /dev/zero never ends.
    const FileKind kind = OpenRegularFile(path, file_);
    if (kind != FileKind::Regular)
        throw FileError(
            "Cannot open file " +
            QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
                .toStdString() +
            NotAFileReason(kind));
    size_ = file_.size();
    if (size_ > maxSize_)
        ThrowReadError();
}

QString TextFileReader::ReadPiece(qint64 bytes)
{
    if (atEnd_)
        return QString();
    // Reading one byte past the limit tells a file that is too large.
    const qint64 want = std::min(std::max<qint64>(bytes, 1), maxSize_ - read_ + 1);
    const qsizetype start = rest_.size();
    rest_.resize(start + want);
    qsizetype got = 0;
    while (got < want) {
        const qint64 n = file_.read(rest_.data() + start + got, want - got);
        if (n < 0)
            ThrowReadError();
        if (n == 0) {
            if (file_.error() != QFileDevice::NoError)
                ThrowReadError();
            atEnd_ = true;
            break;
        }
        got += n;
    }
    rest_.resize(start + got);
    read_ += got;
    if (read_ > maxSize_) // a file that grows while it is read
        ThrowReadError();
    if (atEnd_) {
        QString text = DecodeText(rest_);
        rest_ = QByteArray();
        return text;
    }
    // A line break byte never occurs inside a multi-byte code, so the text
    // of whole lines does not depend on where the pieces are cut. The bytes
    // kept from before hold no line break.
    const qsizetype lf = QByteArrayView(rest_).sliced(start).lastIndexOf('\n');
    if (lf < 0)
        return QString();
    const qsizetype lineEnd = start + lf + 1;
    QString text = DecodeText(QByteArrayView(rest_).first(lineEnd));
    rest_ = rest_.sliced(lineEnd);
    return text;
}

} // namespace veltrix
