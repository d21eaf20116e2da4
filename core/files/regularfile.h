#pragma once

#include <QFile>
#include <QString>

#include <string>

namespace veltrix {

// What stands at a path, links followed.
enum class FileKind { Regular, Folder, Pipe, Device, Socket, Nothing };

// The kind of what stands at path; Nothing when nothing does or it cannot be
// looked at.
FileKind KindAt(const QString &path);

// Opens the file at path for reading without ever waiting: what stands at
// the path is looked at first, and only a regular file is opened, so a named
// pipe nobody writes to, a device or a socket is never opened; the path is
// opened non-blocking and what was opened is looked at again before anything
// is read, so one put there after the first look is never read. Returns the
// kind of what stands there; `file` is left open, blocking as usual, only
// when that is Regular. Nothing means it could not be looked at or opened.
FileKind OpenRegularFile(const QString &path, QFile &file);

// ": it is a named pipe, not a file" and the like for a pipe, a device or a
// socket, added to the message of a load or save that refuses it; empty for
// the other kinds.
std::string NotAFileReason(FileKind kind);

} // namespace veltrix
