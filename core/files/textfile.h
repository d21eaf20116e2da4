#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace veltrix {

// The text files of the program are GBK (code page 936) with CR LF line
// breaks and no byte-order mark. A character that GBK cannot encode is written
// as a GB18030 four-byte sequence, which loading reads back, so nothing typed
// is ever lost: loading what was saved gives the same text for any valid
// Unicode text without CR. Two-byte codes always mean what they mean in GBK.
// The few characters whose GB18030 code is a two-byte code that GBK gives to
// a private-use character take instead the four-byte code of that private-use
// character, which is never written otherwise.

// The bytes of a text: every line break ('\n', CR LF or a lone CR) becomes CR
// LF; nothing else is added. A lone surrogate is written as U+FFFD.
QByteArray EncodeText(QStringView text);

// The text of a file's bytes: CR LF, LF and a lone CR each become '\n'. A NUL
// byte stays U+0000. A byte that starts no valid sequence, and a well-formed
// four-byte sequence without a character, become U+FFFD each; nothing is
// dropped.
QString DecodeText(QByteArrayView bytes);

// Writes the text to path, creating or replacing the file atomically: a
// failed save leaves an existing file as it was and no temporary file behind.
// Throws FileError("Cannot create file <full name>") when the file cannot be
// created or replaced (a named pipe, a device or a socket standing at path is
// neither written to nor replaced, and the message says what it is), and FileError("Stream write
// error") when writing stops short (a full disk).
void SaveTextFile(const QString &path, QStringView text);

// Writes the bytes to path by the same rules and with the same errors as
// SaveTextFile (the pictures of the panels are saved through it).
void SaveFileBytes(const QString &path, const QByteArray &bytes);

// The largest file that is loaded. A text area needs about three bytes of
// memory for each byte of its file.
// TextFileReader and TextFileWriter do the same a piece at a time.
inline constexpr qint64 kMaxTextFileSize = qint64(1) << 30;

// The text of the file at path. Throws FileError("Cannot open file <full
// name>") when it cannot be opened for reading (a named pipe, a device or a
// socket is never read, and the message says what it is) and FileError("Stream read
// error") when reading fails halfway or the file holds more than maxSize
// bytes.
QString LoadTextFile(const QString &path, qint64 maxSize = kMaxTextFileSize);

} // namespace veltrix
