#pragma once

#include "core/files/textfile.h"

#include <QFile>
#include <QString>

namespace veltrix {

// Reads a text file a piece at a time, so that the reader of a large file can
// show how far it got and stop halfway. The pieces put together are the text
// LoadTextFile gives, with the same faults and messages.
class TextFileReader {
public:
    // Throws FileError("Cannot open file <full name>") when the file cannot be
    // opened for reading, with the reason added when a named pipe, a device
    // or a socket stands there (never read, so never waited for), and
    // FileError("Stream read error") when it holds more than maxSize bytes.
    explicit TextFileReader(const QString &path, qint64 maxSize = kMaxTextFileSize);

    // Reads up to `bytes` more bytes and returns the text of the lines they
    // end: a line not yet ended is kept for the next piece (the piece may be
    // empty), the last piece takes the rest. Throws FileError("Stream read
    // error") when reading fails or the file grows past the limit.
    QString ReadPiece(qint64 bytes);

    bool AtEnd() const { return atEnd_; }
    // The bytes read so far, and the size of the file when it was opened (0
    // for the files of /proc, which have none).
    qint64 BytesRead() const { return read_; }
    qint64 Size() const { return size_; }

private:
    QFile file_;
    qint64 maxSize_;
    qint64 size_ = 0;
    qint64 read_ = 0;
    bool atEnd_ = false;
    QByteArray rest_; // the start of a line not yet ended
};

} // namespace veltrix
