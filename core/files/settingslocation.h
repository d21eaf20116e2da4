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
// the folder is missing, private to the user (0700, as the base-directory
// convention asks), and so also any folder above it that is missing. A folder
// that cannot be made is not reported here: writing the file then fails with
// the file's path.
void MakeSettingsFolder(const SettingsLocation &settings);

// Where a program keeps its settings.
enum class SettingsRule {
    // A portable copy: the file beside the program stays the one whenever the
    // program may write it.
    Portable,
    // A program installed by a package: the user's own file is always the
    // one written, also for the superuser, so that nothing lands in the
    // package's folder.
    Packaged,
};

// Portable: the file beside the program is read and written whenever the
// program may write it: the folder it is replaced in can be written (the
// file is replaced through a temporary file there; for a symbolic link that
// is the folder the link points into) and the file is a regular file that
// can be written or does not exist yet. Otherwise, and always for a packaged
// program, the user's own file is written; the language is read from it once
// it exists, and until then from the file beside the program if something
// stands there (a default left by an administrator), else from the user's
// file (which gives the default).
SettingsLocation ChooseSettingsLocation(const QString &besidePath, const QString &userPath,
                                        SettingsRule rule);

// The user's settings file: "veltrix.INI" in the per-user configuration
// folder Qt gives for the application (typically ~/.config/veltrix/).
QString UserSettingsPath();

} // namespace veltrix
