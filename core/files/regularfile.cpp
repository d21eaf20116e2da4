#include "core/files/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veltrix {
namespace {

FileKind KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    return FileKind::Socket;
}

} // namespace

FileKind KindAt(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return FileKind::Nothing;
    return KindOf(info.st_mode);
}

FileKind OpenRegularFile(const QString &path, QFile &file)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a device can do something of
    // its own (a tape rewinds, a serial line hangs up).
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return FileKind::Nothing;
    if (const FileKind kind = KindOf(info.st_mode); kind != FileKind::Regular)
        return kind;
    // Something else may stand there by now: O_NONBLOCK, as opening a pipe
    // for reading would wait for a writer, O_NOCTTY against a terminal, and
    // what was opened is looked at again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return FileKind::Nothing;
    const FileKind kind = ::fstat(fd, &info) == 0 ? KindOf(info.st_mode) : FileKind::Nothing;
    const int flags = ::fcntl(fd, F_GETFL);
    if (kind != FileKind::Regular || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return kind == FileKind::Regular ? FileKind::Nothing : kind;
    }
    return FileKind::Regular;
}

std::string NotAFileReason(FileKind kind)
{
    switch (kind) {
    case FileKind::Pipe:
        return ": it is a named pipe, not a file";
    case FileKind::Device:
        return ": it is a device, not a file";
    case FileKind::Socket:
        return ": it is a socket, not a file";
    case FileKind::Regular:
    case FileKind::Folder:
    case FileKind::Nothing:
        break;
    }
    return {};
}

} // namespace veltrix
