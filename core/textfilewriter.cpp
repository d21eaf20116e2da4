#include "core/textfilewriter.h"

#include "core/errors.h"
#include "core/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace veltrix {
namespace {

[[noreturn]] void ThrowCannotCreate(const QString &path)
{
    throw FileError("Cannot create file " +
                    QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
                        .toStdString());
}

[[noreturn]] void ThrowWriteError()
{
    throw FileError("Stream write error");
}

} // namespace

TextFileWriter::TextFileWriter(const QString &path) : path_(path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        // Replacing a device or pipe by a regular file is never what saving
        // to it means.
        device_ = std::make_unique<QFile>(path);
        if (!device_->open(QIODevice::WriteOnly))
            ThrowCannotCreate(path);
        return;
    }
    file_ = std::make_unique<QSaveFile>(path);
    if (!file_->open(QIODevice::WriteOnly))
        ThrowCannotCreate(path);
}

TextFileWriter::~TextFileWriter()
{
    // Not committed: the unfinished temporary file goes with file_.
    if (file_ && file_->isOpen())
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
    QFileDevice &file = file_ ? static_cast<QFileDevice &>(*file_) : *device_;
    if (file.write(bytes) != bytes.size()) {
        if (file_)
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
    if (device_) {
        if (!device_->flush())
            ThrowWriteError();
        return;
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
