#include "common/filebytes.h"
#include "common/filesizelimit.h"
#include "core/base/errors.h"
#include "core/files/textfile.h"
#include "core/files/textfilereader.h"
#include "core/files/textfilewriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace veltrix {
namespace {

using veltrix::test::FileSizeLimit;
using veltrix::test::ReadBytes;
using veltrix::test::WriteBytes;

std::string MessageOf(const auto &call)
{
    try {
        call();
    } catch (const FileError &error) {
        return error.what();
    }
    return "(no FileError)";
}

TEST(TextFile, EncodesGbkWithCrLfAndNoByteOrderMark)
{
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {u"力的合成\n1,2,3"_qs, "\xC1\xA6\xB5\xC4\xBA\xCF\xB3\xC9\r\n1,2,3"},
        {u"中文，\n"_qs, "\xD6\xD0\xCE\xC4\xA3\xAC\r\n"},
        {u"\n\n"_qs, "\r\n\r\n"},
        {u""_qs, ""},
        // CR and CR LF in a text are line breaks as well.
        {u"a\r\nb\rc"_qs, "a\r\nb\r\nc"},
        // CP936 has the euro sign as a single byte.
        {u"€1"_qs, "\x80"
                   "1"},
        // Outside GBK: GB18030 four-byte codes.
        {u"😀"_qs, "\x94\x39\xFC\x36"},
        {u"\u00C0"_qs, "\x81\x30\x86\x38"},
        // A8BC is GBK's private-use U+E7C7; the letter that GB18030 puts at
        // A8BC takes the four-byte code GB18030 gives U+E7C7.
        {u"\uE7C7\u1E3F"_qs, "\xA8\xBC\x81\x35\xF4\x37"},
        // A lone half of a surrogate pair is written as U+FFFD.
        {QString(QChar(0xD800)), "\x84\x31\xA4\x37"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EncodeText(c.text).toHex(' '), c.bytes.toHex(' ')) << c.text.toStdString();
}

TEST(TextFile, DecodesLineBreaksAndBadBytesWithoutLosingAnything)
{
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"1,2,3\r\n4,5,6\r\n", u"1,2,3\n4,5,6\n"_qs},
        {"1,2,3\n4,5,6\n", u"1,2,3\n4,5,6\n"_qs},
        {"1,2,3\r4,5,6\r", u"1,2,3\n4,5,6\n"_qs},
        {"a\r\r\nb\n\rc", u"a\n\nb\n\nc"_qs},
        {"\xC1\xA6\r\n\x80", u"力\n€"_qs},
        {QByteArray("a\0b\0", 4), QStringView(u"a\0b\0", 4).toString()},
        // A lead byte at the end, before a byte that cannot follow it, or
        // before an incomplete four-byte code.
        {"a\x81", u"a\uFFFD"_qs},
        {"\x81 \x81\x7F", u"\uFFFD \uFFFD\x7F"_qs},
        {"\x81\x30\x81", u"\uFFFD0\uFFFD"_qs},
        // Well-formed four-byte codes beyond the last character.
        {"\x84\x31\xA5\x30x", u"\uFFFDx"_qs},
        {"\xE3\x32\x9A\x36x", u"\uFFFDx"_qs},
        {"\xE3\x32\x9A\x35", u"\U0010FFFF"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecodeText(c.bytes), c.text) << c.bytes.toHex(' ').toStdString();
}

TEST(TextFile, EveryCharacterSurvivesEncodingAndDecoding)
{
    QString all;
    for (char32_t c = 1; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 97) {
        if (c == '\r' || (c >= 0xD800 && c < 0xE000))
            continue;
        all += QString::fromUcs4(&c, 1);
    }
    all += QString::fromUcs4(U"\U0010FFFF", 1);
    EXPECT_EQ(DecodeText(EncodeText(all)), all);
}

TEST(TextFile, SaveThenLoadGivesTheSameText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"力.txt"_qs);
    const QString texts[] = {
        u"1,2,3\n4,5,6\n7,8,9\n"_qs,
        u"合力 F = 12.4498995979887\n"_qs,
        u"😀€中文 ḿ ⺁ 㑇 \uE000\uE7C7\uF8F5 ₂\n末行无换行"_qs,
        QString(1'000'000, u'\n'),
        u""_qs,
    };
    for (const QString &text : texts) {
        SaveTextFile(path, text);
        EXPECT_EQ(LoadTextFile(path), text);
    }
    SaveTextFile(path, u"力\n"_qs);
    EXPECT_EQ(ReadBytes(path), "\xC1\xA6\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"力.txt"_qs});
}

TEST(TextFile, MissingFileCannotBeOpened)
{
    QTemporaryDir dir;
    const QString oldCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const std::string message = MessageOf([] { LoadTextFile(u"sub/../missing.txt"_qs); });
    QDir::setCurrent(oldCurrent);
    EXPECT_EQ(message, "Cannot open file " + dir.filePath(u"missing.txt"_qs).toStdString());
}

TEST(TextFile, FolderInTheWayCannotBeCreatedAndNothingChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"forces.txt"_qs);
    ASSERT_TRUE(QDir().mkpath(path + u"/inner"_qs));
    EXPECT_EQ(MessageOf([&] { SaveTextFile(path, u"1,2,3\n"_qs); }),
              "Cannot create file " + path.toStdString());
    EXPECT_EQ(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{u"inner"_qs});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{u"forces.txt"_qs});

    const QString inMissingFolder = dir.filePath(u"none/forces.txt"_qs);
    EXPECT_EQ(MessageOf([&] { SaveTextFile(inMissingFolder, u"1"_qs); }),
              "Cannot create file " + inMissingFolder.toStdString());
}

TEST(TextFile, FullDiskLeavesTheOldFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.txt"_qs);
    const QByteArray old = "\xBE\xCD\xD0\xF7\r\n"; // 就绪
    WriteBytes(path, old);
    // Texts that stay in the write buffer until the end, and texts that do not.
    for (const qsizetype size : {1500, 100'000}) {
        std::string message;
        {
            const FileSizeLimit limit(1000);
            message = MessageOf([&] { SaveTextFile(path, QString(size, u'x')); });
        }
        EXPECT_EQ(message, "Stream write error") << size;
        EXPECT_EQ(ReadBytes(path), old) << size;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"report.txt"_qs});
}

// A named pipe that nothing opens at its other end, a device and a socket are
// refused at once, saying what stands there: none is opened, read from,
// written to or replaced (opening a device can do something of its own).
// Were the pipe opened as a file, the load or save would wait for ever: after
// a while the test opens the other end itself to let it go.
TEST(TextFile, SpecialFilesAreRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(u"list.txt"_qs);
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A private copy of /dev/zero where the system lets us make one, so that
    // a save that wrongly replaced the device could never touch the real one.
    QString device = dir.filePath(u"zero"_qs);
    if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
        device = u"/dev/zero"_qs;
    const QString socketPath = dir.filePath(u"socket"_qs);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    ASSERT_LT(std::size_t(socketName.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketName.constData(), std::size_t(socketName.size()));
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);

    // What is opened in the folder shows in its notices.
    const int notices = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(notices, 0);
    ASSERT_GE(inotify_add_watch(notices, QFile::encodeName(dir.path()).constData(), IN_OPEN), 0);
    const auto opened = [notices] {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got = 0; (got = read(notices, buffer, sizeof buffer)) > 0;)
            for (const char *p = buffer; p < buffer + got;) {
                const auto *notice = reinterpret_cast<const inotify_event *>(p);
                if (notice->len > 0)
                    names << QFile::decodeName(notice->name);
                p += sizeof(inotify_event) + notice->len;
            }
        return names;
    };
    const QString file = dir.filePath(u"file.txt"_qs);
    WriteBytes(file, "1,2,3");
    opened();
    LoadTextFile(file);
    ASSERT_TRUE(opened().contains(u"file.txt"_qs)); // the notices do come
    QFile::remove(file);

    const auto within = [&](const QString &path, const std::function<void()> &call) {
        auto done = std::async(std::launch::async, [&] { return MessageOf(call); });
        if (done.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            // Both ends: a writer gets its reader, and a reader gets the end
            // of the file once they are closed again.
            const int end = open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
            done.wait_for(std::chrono::seconds(1));
            close(end);
            done.wait();
            return std::string("(waited for the other end)");
        }
        return done.get();
    };
    const struct {
        QString path;
        const char *reason;
    } cases[] = {
        {pipe, ": it is a named pipe, not a file"},
        {device, ": it is a device, not a file"},
        {socketPath, ": it is a socket, not a file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const std::string name = QDir::cleanPath(c.path).toStdString();
        if (c.path != socketPath) { // a socket cannot be opened as a file at all
            EXPECT_EQ(within(c.path, [&] { LoadTextFile(c.path); }),
                      "Cannot open file " + name + c.reason);
            EXPECT_EQ(within(c.path, [&] { TextFileReader reader(c.path); }),
                      "Cannot open file " + name + c.reason);
        }
        EXPECT_EQ(within(c.path, [&] { SaveTextFile(c.path, u"1,2,3"_qs); }),
                  "Cannot create file " + name + c.reason);
        EXPECT_EQ(within(c.path, [&] { SaveFileBytes(c.path, "\x89PNG"); }),
                  "Cannot create file " + name + c.reason);
        EXPECT_FALSE(QFileInfo(c.path).isFile());
        EXPECT_FALSE(opened().contains(QFileInfo(c.path).fileName()));
    }
    close(sock);
    close(notices);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST(TextFile, MoreThanTheLimitIsNotLoaded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"list.txt"_qs);
    WriteBytes(path, QByteArray(100, '1'));
    EXPECT_EQ(LoadTextFile(path, 100), QString(100, u'1'));
    EXPECT_EQ(MessageOf([&] { LoadTextFile(path, 99); }), "Stream read error");
}

// Pieces of any size give the text of the whole file: a CR LF, a two-byte
// and a four-byte code never come apart, a long line without a break waits
// for its end.
TEST(TextFileReader, PiecesOfAnySizeGiveTheWholeText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"list.txt"_qs);
    const QByteArray bytes = QByteArray("\xD6\xD0\r\n1,2,3\r\n\x81\x30\x81\x30\n\r") +
                             QByteArray(300, 'x') + "\r\n\r\n\xC1\xA6 end";
    WriteBytes(path, bytes);
    const QString whole = DecodeText(bytes);
    for (const qint64 size : {1, 2, 3, 7, 64, 1000}) {
        TextFileReader reader(path);
        EXPECT_EQ(reader.Size(), bytes.size());
        QString text;
        while (!reader.AtEnd()) {
            const QString piece = reader.ReadPiece(size);
            EXPECT_TRUE(reader.AtEnd() || piece.isEmpty() || piece.endsWith(u'\n')) << size;
            text += piece;
        }
        EXPECT_EQ(text, whole) << size;
        EXPECT_EQ(reader.BytesRead(), bytes.size());
    }
    EXPECT_EQ(MessageOf([&] { TextFileReader(path, bytes.size() - 1); }), "Stream read error");
}

// A text written in pieces cut anywhere, also between CR and LF and inside a
// surrogate pair, is the file SaveTextFile writes; a writer that stops before
// Commit leaves the old file byte for byte and nothing beside it.
TEST(TextFileWriter, PiecesCutAnywhereAndCancel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"list.txt"_qs);
    const QString text = u"中\r\n1,2,3\r\r\n😀\n€ end\r"_qs;
    SaveTextFile(path, text);
    const QByteArray expected = ReadBytes(path);
    for (qsizetype cut = 1; cut < text.size(); ++cut) {
        WriteBytes(path, "old");
        {
            TextFileWriter writer(path);
            writer.Write(QStringView(text).first(cut));
            writer.Write(QStringView());
            writer.Write(QStringView(text).sliced(cut));
            writer.Commit();
        }
        EXPECT_EQ(ReadBytes(path), expected) << cut;
    }
    WriteBytes(path, "old");
    {
        TextFileWriter writer(path);
        writer.Write(text);
    }
    EXPECT_EQ(ReadBytes(path), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"list.txt"_qs});
}

} // namespace
} // namespace veltrix
