#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringView>

#include <memory>

namespace veltrix {

// Writes a text file a piece at a time, in the bytes SaveTextFile writes, so
// that the writer of a large text can show how far it got and stop halfway.
// Until Commit() the file at the path is as it was: a writer destroyed before
// leaves the old file byte for byte and no temporary file behind.
class TextFileWriter {
public:
    // Throws FileError("Cannot create file <full name>"), with the reason
    // added when a named pipe, a device or a socket stands at the path (it is
    // neither written to nor replaced).
    explicit TextFileWriter(const QString &path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    // Adds the next piece of the text; pieces may be cut anywhere. Throws
    // FileError("Stream write error") when writing stops short.
    void Write(QStringView piece);

    // Puts the file in place. Throws FileError("Cannot create file <full
    // name>") when it cannot be replaced, FileError("Stream write error")
    // when the last bytes cannot be written.
    void Commit();

    // Adds bytes as they are, for files that are not text (pictures).
    void WriteBytes(const QByteArray &bytes);

private:
    QString path_;
    std::unique_ptr<QSaveFile> file_; // replaced atomically
    bool afterCr_ = false;            // the last piece ended with CR
    char16_t heldSurrogate_ = 0;      // a pair cut between pieces
};

} // namespace veltrix
