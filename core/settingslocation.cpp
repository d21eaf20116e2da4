#include "core/settingslocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace veltrix {
namespace {

// lstat: a link standing at the path counts as something there, even when
// it leads nowhere.
bool SomethingAt(const QString &path, struct stat &info)
{
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool MayWrite(const QString &path, int mode)
{
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
}

// The file is replaced through a temporary file beside it, so its folder
// must be writable too.
bool BesideIsUsable(const QString &besidePath)
{
    if (!MayWrite(QFileInfo(besidePath).absolutePath(), W_OK | X_OK))
        return false;
    struct stat info {};
    if (!SomethingAt(besidePath, info))
        return true;
    // Follow a link to see what it leads to; only a regular file is ever
    // written.
    struct stat target {};
    return ::stat(QFile::encodeName(besidePath).constData(), &target) == 0 &&
           S_ISREG(target.st_mode) && MayWrite(besidePath, W_OK);
}

} // namespace

SettingsLocation ChooseSettingsLocation(const QString &besidePath, const QString &userPath)
{
    if (BesideIsUsable(besidePath))
        return {besidePath, besidePath, false};
    struct stat info {};
    if (SomethingAt(userPath, info) || !SomethingAt(besidePath, info))
        return {userPath, userPath, true};
    return {besidePath, userPath, true};
}

void MakeSettingsFolder(const SettingsLocation &settings)
{
    if (settings.makeWriteFolder)
        QDir().mkpath(QFileInfo(settings.writePath).absolutePath());
}

QString UserSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/veltrix.INI");
}

} // namespace veltrix
