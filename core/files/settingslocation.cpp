#include "core/files/settingslocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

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

// Where a write through `path` lands: a symbolic link is followed, also when
// it leads nowhere yet, as the atomic writer does.
QString FinalPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.absoluteFilePath();
}

// The file is replaced through a temporary file beside it, so its folder
// must be writable too.
bool BesideIsUsable(const QString &besidePath)
{
    const QString target = FinalPath(besidePath);
    if (!MayWrite(QFileInfo(target).absolutePath(), W_OK | X_OK))
        return false;
    struct stat info {};
    if (!SomethingAt(target, info))
        return true;
    // Only a regular file is ever written.
    return S_ISREG(info.st_mode) && MayWrite(target, W_OK);
}

} // namespace

SettingsLocation ChooseSettingsLocation(const QString &besidePath, const QString &userPath,
                                        SettingsRule rule)
{
    if (rule == SettingsRule::Portable && BesideIsUsable(besidePath))
        return {besidePath, besidePath, false};
    struct stat info {};
    if (SomethingAt(userPath, info) || !SomethingAt(besidePath, info))
        return {userPath, userPath, true};
    return {besidePath, userPath, true};
}

void MakeSettingsFolder(const SettingsLocation &settings)
{
    if (!settings.makeWriteFolder)
        return;
    // From the outermost missing folder inwards, each made private.
    QStringList missing;
    for (QString folder = QFileInfo(settings.writePath).absolutePath();
         !QFileInfo::exists(folder) && !QDir(folder).isRoot();
         folder = QFileInfo(folder).absolutePath())
        missing.prepend(folder);
    for (const QString &folder : missing) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
            return;
    }
}

QString UserSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/veltrix.INI");
}

} // namespace veltrix
