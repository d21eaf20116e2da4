// File faults met by the text areas: a full disk, a place that cannot be
// written, bytes that are not text. Each save and load runs through the
// application's handler boundary, as the dialogs' buttons do, so the fault is
// shown in the error display.
#include "common/filesizelimit.h"
#include "common/guitest.h"
#include "ui/shell/application.h"
#include "ui/text/textarea.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace veltrix;
using veltrix::test::BoxRecorder;

namespace {

using veltrix::test::FileSizeLimit;

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Runs a save or load as a button of a dialog does; returns the error shown,
// or "" when there was none. The wait cursor shown meanwhile must be gone,
// also after a fault.
QString ErrorShownBy(const std::function<void()> &action)
{
    BoxRecorder boxes;
    ui::Application::RunHandler(action);
    if (QGuiApplication::overrideCursor())
        return QStringLiteral("<wait cursor left>");
    if (boxes.boxes.isEmpty())
        return QString();
    const ui::BoxRequest &box = boxes.boxes.front();
    if (boxes.boxes.size() != 1 || box.caption != ui::Application::Title() ||
        box.icon != ui::BoxIcon::Critical)
        return QStringLiteral("<not one error box>");
    return box.text;
}

// The text already in the file, saved earlier: 就绪 and a force.
const QByteArray kOldFile = "\xBE\xCD\xD0\xF7\r\n1,2,3\r\n";

} // namespace

class FileFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    // The typed list is short and stays in the write buffer until the end;
    // the report is long and reaches the disk on the way.
    void savingOntoAFullDiskKeepsTheOldFileAndTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("input area") << u"4,5,6\n"_qs.repeated(250);
        QTest::newRow("result area") << u"合力Fx=12\n"_qs.repeated(10'000);
    }
    void savingOntoAFullDiskKeepsTheOldFileAndTheText()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"list.txt"_qs);
        QVERIFY(Write(path, kOldFile));
        ui::TextArea area;
        area.SetText(text);

        QString shown;
        {
            const FileSizeLimit limit(1000);
            shown = ErrorShownBy([&] { area.SaveToFile(path); });
        }
        QCOMPARE(shown, u"Stream write error."_qs);
        QCOMPARE(ReadAll(path), kOldFile);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"list.txt"_qs});
        QCOMPARE(area.Text(), text);

        // Once there is room again the same text is saved.
        QCOMPARE(ErrorShownBy([&] { area.SaveToFile(path); }), QString());
        ui::TextArea reloaded;
        reloaded.LoadFromFile(path);
        QCOMPARE(reloaded.Text(), text);
    }

    // A folder standing where the file should go cannot be replaced, even by
    // a user who may write everywhere.
    void savingWhereAFolderStandsChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"report.txt"_qs);
        QVERIFY(QDir().mkpath(path + u"/inner"_qs));
        ui::TextArea area;
        area.SetText(u"1,2,3"_qs);

        QCOMPARE(ErrorShownBy([&] { area.SaveToFile(path); }),
                 u"Cannot create file "_qs + path + u'.');
        QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{u"inner"_qs});
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{u"report.txt"_qs});
        QCOMPARE(area.Text(), u"1,2,3"_qs);
    }

    void savingIntoAFolderWithoutWritePermissionKeepsTheOldFile()
    {
        if (geteuid() == 0)
            QSKIP("the superuser may write into any folder");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"list.txt"_qs);
        QVERIFY(Write(path, kOldFile));
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        ui::TextArea area;
        area.SetText(u"4,5,6"_qs);

        const QString shown = ErrorShownBy([&] { area.SaveToFile(path); });
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(shown, u"Cannot create file "_qs + path + u'.');
        QCOMPARE(ReadAll(path), kOldFile);
        QCOMPARE(area.Text(), u"4,5,6"_qs);
    }

    // Nothing is cut off at a NUL byte or at bytes that are no GBK text: each
    // bad byte shows as U+FFFD and the lines after it are all there.
    void loadingNulBytesAndBadSequencesKeepsEverything()
    {
        static const char bytes[] = "1,2\0003\r\n\x81\x30\x81 x\r\n\xC1\xA6\x81\r\n7,8,9";
        static const char16_t text[] = u"1,2\0003\n\uFFFD0\uFFFD x\n力\uFFFD\n7,8,9";
        QTemporaryDir dir;
        const QString path = dir.filePath(u"list.txt"_qs);
        QVERIFY(Write(path, QByteArray(bytes, sizeof bytes - 1)));
        ui::TextArea area;
        QCOMPARE(ErrorShownBy([&] { area.LoadFromFile(path); }), QString());
        QCOMPARE(area.Text(), QStringView(text, std::size(text) - 1).toString());
    }

    void failedLoadKeepsTheText()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(u"missing.txt"_qs);
        ui::TextArea area;
        area.SetText(u"typed 1,2,3"_qs);
        QCOMPARE(ErrorShownBy([&] { area.LoadFromFile(missing); }),
                 u"Cannot open file "_qs + missing + u'.');
        QCOMPARE(ErrorShownBy([&] { area.LoadFromFile(dir.path()); }),
                 u"Cannot open file "_qs + dir.path() + u'.');
        QCOMPARE(area.Text(), u"typed 1,2,3"_qs);
    }

    // A named pipe chosen in a file dialog: the load and the save say so at
    // once in the error box instead of leaving the window waiting for the
    // pipe's other end; the text and the pipe stay as they were.
    void namedPipeIsRefusedAtOnce()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(u"list.txt"_qs);
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        ui::TextArea area;
        area.SetText(u"typed 1,2,3"_qs);
        const QString reason = u": it is a named pipe, not a file."_qs;
        QCOMPARE(ErrorShownBy([&] { area.LoadFromFile(pipe); }),
                 u"Cannot open file "_qs + pipe + reason);
        QCOMPARE(ErrorShownBy([&] { area.SaveToFile(pipe); }),
                 u"Cannot create file "_qs + pipe + reason);
        QCOMPARE(area.Text(), u"typed 1,2,3"_qs);
        QVERIFY(!QFileInfo(pipe).isFile());
    }
};

QTEST_MAIN(FileFaultsTest)
#include "filefaults_test.moc"
