#pragma once

#include <QString>

#include <utility>

namespace veltrix {

// Which settings file the language is read from and which one is written.
struct SettingsLocation {
    SettingsLocation(QString read, QString write, bool makeFolder)
        : readPath(std::move(read)), writePath(std::move(write)), makeWriteFolder(makeFolder)
    {
    }
    // One file in an existing folder, read and written.
    SettingsLocation(const QString &path) : readPath(path), writePath(path) {} // NOLINT

    QString readPath;
    QString writePath;
    // The folder of writePath is created, when missing, just before writing.
    bool makeWriteFolder = false;
};

// Creates the folder of the file to be written where that is asked for and
// the folder is missing. A folder that cannot be made is not reported here:
// writing the file then fails with the file's path.
void MakeSettingsFolder(const SettingsLocation &settings);

// The file beside the program stays the one whenever the program may write
// it: its folder can be written (the file is replaced through a temporary
// file there) and the file is a regular file that can be written or does not
// exist yet (a portable copy). Otherwise the user's own file is
// written; the language is read from it once it exists, and until then from
// the file beside the program if something stands there (a default left by
// an administrator), else from the user's file (which gives the default).
SettingsLocation ChooseSettingsLocation(const QString &besidePath, const QString &userPath);

// The user's settings file: "veltrix.INI" in the per-user configuration
// folder Qt gives for the application (typically ~/.config/veltrix/).
QString UserSettingsPath();

} // namespace veltrix
