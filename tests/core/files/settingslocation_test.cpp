#include "common/filebytes.h"
#include "core/base/errors.h"
#include "core/files/settingsfile.h"
#include "core/files/settingslocation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veltrix {
namespace {

using veltrix::test::ReadBytes;
using veltrix::test::WriteBytes;

// Root may write anywhere, so a folder or file without write permission would
// prove nothing: as root the whole test program runs as "nobody" instead.
class SettingsLocationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (::geteuid() != 0)
            return;
        constexpr uid_t kNobody = 65534;
        ASSERT_EQ(::setgroups(0, nullptr), 0);
        ASSERT_EQ(::setresgid(kNobody, kNobody, kNobody), 0);
        ASSERT_EQ(::setresuid(kNobody, kNobody, kNobody), 0);
    }
};

enum class Beside { Absent, File, ReadOnlyFile, Folder, Pipe, LinkToWritable, LinkToReadOnly };
enum class Folder { Writable, ReadOnly };
enum class User { Absent, File, FolderImpossible, FileIsFolder };
enum class Where { Beside, User };
constexpr auto kPortable = SettingsRule::Portable;
constexpr auto kPackaged = SettingsRule::Packaged;

struct Case {
    const char *name;
    SettingsRule rule;
    Beside beside; // a link points to a file in a folder elsewhere
    Folder folder;
    User user;
    Where read;
    Where write;
    int language;            // read at start-up
    bool writeFails = false; // "Unable to write to <user file>" at close
};

// Beside the program the language is 1 wherever a file stands; the user's
// file holds 0, so the language read tells which file was read.
const Case kCases[] = {
    {"beside writable", kPortable, Beside::File, Folder::Writable, User::File, Where::Beside,
     Where::Beside, 1},
    // The file is replaced through a temporary file in its folder.
    {"writable file in a read-only folder", kPortable, Beside::File, Folder::ReadOnly, User::Absent,
     Where::Beside, Where::User, 1},
    {"absent, folder writable", kPortable, Beside::Absent, Folder::Writable, User::Absent,
     Where::Beside, Where::Beside, 0},
    {"read-only beside is the default", kPortable, Beside::ReadOnlyFile, Folder::Writable,
     User::Absent, Where::Beside, Where::User, 1},
    {"absent, folder read-only", kPortable, Beside::Absent, Folder::ReadOnly, User::Absent,
     Where::User, Where::User, 0},
    {"user's file wins", kPortable, Beside::ReadOnlyFile, Folder::ReadOnly, User::File, Where::User,
     Where::User, 0},
    {"configuration folder impossible", kPortable, Beside::Absent, Folder::ReadOnly,
     User::FolderImpossible, Where::User, Where::User, 0, true},
    {"folder beside, folder as user's file", kPortable, Beside::Folder, Folder::Writable,
     User::FileIsFolder, Where::User, Where::User, 0, true},
    {"pipe beside", kPortable, Beside::Pipe, Folder::Writable, User::Absent, Where::Beside,
     Where::User, 0},
    // A link is judged by the folder the file is replaced in: the one it
    // points into.
    {"link into a writable folder", kPortable, Beside::LinkToWritable, Folder::ReadOnly,
     User::Absent, Where::Beside, Where::Beside, 1},
    {"link into a read-only folder", kPortable, Beside::LinkToReadOnly, Folder::Writable,
     User::Absent, Where::Beside, Where::User, 1},
    // A packaged program never writes beside itself, even where it may (the
    // superuser may write anywhere); an administrator's file there is the
    // default until the user's own file exists.
    {"packaged, folder writable as for root", kPackaged, Beside::File, Folder::Writable,
     User::Absent, Where::Beside, Where::User, 1},
    {"packaged, nothing beside", kPackaged, Beside::Absent, Folder::Writable, User::Absent,
     Where::User, Where::User, 0},
    {"packaged, user's file wins", kPackaged, Beside::File, Folder::Writable, User::File,
     Where::User, Where::User, 0},
    {"packaged, read-only folder", kPackaged, Beside::ReadOnlyFile, Folder::ReadOnly, User::Absent,
     Where::Beside, Where::User, 1},
    {"packaged, link beside", kPackaged, Beside::LinkToWritable, Folder::Writable, User::Absent,
     Where::Beside, Where::User, 1},
};

TEST_F(SettingsLocationTest, ChoosesTheFileToReadAndTheFileToWrite)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString app = tmp.filePath("app");
        const QString beside = app + "/veltrix.INI";
        const QString elsewhere = tmp.filePath("elsewhere");
        const QString config = tmp.filePath("config");
        ASSERT_TRUE(QDir().mkpath(app));
        ASSERT_TRUE(QDir().mkpath(elsewhere));

        switch (c.beside) {
        case Beside::Absent:
            break;
        case Beside::File:
        case Beside::ReadOnlyFile:
            WriteBytes(beside, "[Language]\r\nID=1\r\n");
            if (c.beside == Beside::ReadOnlyFile) {
                ASSERT_EQ(::chmod(QFile::encodeName(beside).constData(), 0444), 0);
            }
            break;
        case Beside::Folder:
            ASSERT_TRUE(QDir().mkpath(beside));
            break;
        case Beside::Pipe:
            ASSERT_EQ(::mkfifo(QFile::encodeName(beside).constData(), 0666), 0);
            break;
        case Beside::LinkToWritable:
        case Beside::LinkToReadOnly:
            WriteBytes(elsewhere + "/settings.INI", "[Language]\r\nID=1\r\n");
            ASSERT_TRUE(QFile::link(elsewhere + "/settings.INI", beside));
            if (c.beside == Beside::LinkToReadOnly) {
                ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0555), 0);
            }
            break;
        }
        const QString user = config + "/veltrix/veltrix.INI";
        switch (c.user) {
        case User::Absent:
            break;
        case User::File:
            ASSERT_TRUE(QDir().mkpath(config + "/veltrix"));
            WriteBytes(user, "[Language]\r\nID=0\r\n");
            break;
        case User::FolderImpossible:
            WriteBytes(config, "a file where the configuration folder should be");
            break;
        case User::FileIsFolder:
            ASSERT_TRUE(QDir().mkpath(user));
            break;
        }
        if (c.folder == Folder::ReadOnly) {
            ASSERT_EQ(::chmod(QFile::encodeName(app).constData(), 0555), 0);
        }

        const SettingsLocation chosen = ChooseSettingsLocation(beside, user, c.rule);
        EXPECT_EQ(chosen.readPath, c.read == Where::Beside ? beside : user);
        EXPECT_EQ(chosen.writePath, c.write == Where::Beside ? beside : user);

        EXPECT_EQ(SettingsFile(chosen.readPath).ReadInteger("Language", "ID", 0), c.language);
        SettingsFile written(chosen.writePath);
        try {
            MakeSettingsFolder(chosen);
            written.WriteInteger("Language", "ID", 1);
            EXPECT_FALSE(c.writeFails);
            EXPECT_EQ(ReadBytes(chosen.writePath), "[Language]\r\nID=1\r\n");
        } catch (const FileError &error) {
            EXPECT_TRUE(c.writeFails) << error.what();
            EXPECT_EQ(error.what(), "Unable to write to " + user.toStdString());
        }
        // Nothing is ever written beside the program unless it is the file,
        // and a link stays a link.
        if (c.write == Where::User) {
            EXPECT_EQ(
                QDir(app).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
                c.beside == Beside::Absent ? 0 : 1);
        }
        if (c.beside == Beside::LinkToWritable || c.beside == Beside::LinkToReadOnly) {
            EXPECT_TRUE(QFileInfo(beside).isSymLink());
        }
        // The folders made for the user's file are the user's alone.
        if (c.user == User::Absent && c.write == Where::User) {
            for (const QString &folder : {config, config + "/veltrix"}) {
                struct stat info {};
                ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
                EXPECT_EQ(info.st_mode & 07777, 0700u) << folder.toStdString();
            }
        }
        ::chmod(QFile::encodeName(app).constData(), 0755);
        ::chmod(QFile::encodeName(elsewhere).constData(), 0755);
    }
}

} // namespace
} // namespace veltrix
