#include "common/filebytes.h"
#include "core/errors.h"
#include "core/settingsfile.h"
#include "core/settingslocation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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

enum class Beside { Absent, File, ReadOnlyFile, Folder, Pipe };
enum class Folder { Writable, ReadOnly };
enum class User { Absent, File, FolderImpossible, FileIsFolder };
enum class Where { Beside, User };

struct Case {
    const char *name;
    Beside beside;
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
    {"beside writable", Beside::File, Folder::Writable, User::File, Where::Beside, Where::Beside,
     1},
    // The file is replaced through a temporary file in its folder.
    {"writable file in a read-only folder", Beside::File, Folder::ReadOnly, User::Absent,
     Where::Beside, Where::User, 1},
    {"absent, folder writable", Beside::Absent, Folder::Writable, User::Absent, Where::Beside,
     Where::Beside, 0},
    {"read-only beside is the default", Beside::ReadOnlyFile, Folder::Writable, User::Absent,
     Where::Beside, Where::User, 1},
    {"absent, folder read-only", Beside::Absent, Folder::ReadOnly, User::Absent, Where::User,
     Where::User, 0},
    {"user's file wins", Beside::ReadOnlyFile, Folder::ReadOnly, User::File, Where::User,
     Where::User, 0},
    {"configuration folder impossible", Beside::Absent, Folder::ReadOnly, User::FolderImpossible,
     Where::User, Where::User, 0, true},
    {"folder beside, folder as user's file", Beside::Folder, Folder::Writable, User::FileIsFolder,
     Where::User, Where::User, 0, true},
    {"pipe beside", Beside::Pipe, Folder::Writable, User::Absent, Where::Beside, Where::User, 0},
};

TEST_F(SettingsLocationTest, ChoosesTheFileToReadAndTheFileToWrite)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString app = tmp.filePath("app");
        const QString beside = app + "/veltrix.INI";
        const QString config = tmp.filePath("config");
        ASSERT_TRUE(QDir().mkpath(app));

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

        const SettingsLocation chosen = ChooseSettingsLocation(beside, user);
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
        // Nothing is ever written beside the program unless it is the file.
        if (c.write == Where::User) {
            EXPECT_EQ(
                QDir(app).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
                c.beside == Beside::Absent ? 0 : 1);
        }
        ::chmod(QFile::encodeName(app).constData(), 0755);
    }
}

} // namespace
} // namespace veltrix
