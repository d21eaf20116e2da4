// Start-up, the main window, the interface language and its settings file,
// and the Help menu.
#include "app/aboutbox.h"
#include "app/frmmain.h"
#include "app/startup.h"
#include "calc/frmcalcforce.h"
#include "calc/languageswitch.h"
#include "gui/guitest.h"
#include "ui/form.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace veltrix;
using veltrix::test::BoxRecorder;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString Panel(TFrmMain *main, const char *name)
{
    return main->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

QString Action(TFrmMain *main, const char *name)
{
    return main->findChild<QAction *>(QString::fromLatin1(name))->text();
}

} // namespace

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

class FrmMainTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    void startUpCreatesEveryWindowOnce()
    {
        QTemporaryDir dir;
        Windows windows;
        windows.CreateAll(dir.filePath("veltrix.INI"));
        Forms &f = windows.forms();
        const QList<QWidget *> all = {reinterpret_cast<QWidget *>(f.FrmMain), f.AboutBox,
                                      f.FrmCalcForce};
        for (QWidget *w : all) {
            QVERIFY(w);
            QVERIFY(!w->isVisible());
        }
        QCOMPARE(f.LanguageList().size(), size_t(9));

        f.FrmMain->showMaximized();
        QVERIFY(f.FrmMain->isVisible());
        QVERIFY(f.FrmMain->isMaximized());
        QCOMPARE(f.FrmMain->windowTitle(), QStringLiteral("Veltrix力学分析计算软件"));
        QCOMPARE(f.FrmMain->normalGeometry().size(), QSize(1008, 323));
        QCOMPARE(f.FrmMain->objectName(), QStringLiteral("FrmMain"));
        QCOMPARE(f.FrmMain->LanguageApplied, std::uint8_t(1));
        QVERIFY(!f.FrmCalcForce->isVisible());
    }

    void statusPanelOneTakesTheRest()
    {
        QTemporaryDir dir;
        Windows windows;
        windows.CreateAll(dir.filePath("veltrix.INI"));
        TFrmMain *main = windows.forms().FrmMain;
        main->show();
        for (int width : {400, 1008, 1600}) {
            main->resize(width, 300);
            QCoreApplication::processEvents();
            auto *panel0 = main->findChild<QLabel *>("StsBarPanel0");
            auto *panel1 = main->findChild<QLabel *>("StsBarPanel1");
            auto *bar = main->findChild<QStatusBar *>("StsBar");
            QCOMPARE(panel0->width(), 150);
            const QPoint left = panel1->mapTo(bar, QPoint(0, 0));
            QVERIFY2(qAbs(left.x() - 150) <= 4, qPrintable(QString::number(left.x())));
            QVERIFY(bar->width() - (left.x() + panel1->width()) <= 24); // the size grip
        }
    }

    void settingsFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file") << QByteArray() << false << QByteArray("[Language]\r\nID=0\r\n");
        QTest::newRow("one") << QByteArray("[Language]\r\nID=1\r\n") << true
                             << QByteArray("[Language]\r\nID=1\r\n");
        QTest::newRow("two") << QByteArray("[Language]\r\nID=2\r\n") << true
                             << QByteArray("[Language]\r\nID=1\r\n");
        QTest::newRow("minus one") << QByteArray("[language]\r\nid=-1\r\n") << true
                                   << QByteArray("[language]\r\nID=1\r\n");
        QTest::newRow("letters")
            << QByteArray("; mine\r\n[Language]\r\nID=abc\r\n[Other]\r\nX=1\r\n") << false
            << QByteArray("; mine\r\n[Language]\r\nID=0\r\n[Other]\r\nX=1\r\n");
        QTest::newRow("hex") << QByteArray("[Language]\r\nID=0x1\r\n") << true
                             << QByteArray("[Language]\r\nID=1\r\n");
    }

    void settingsFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, english);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString ini = dir.filePath("veltrix.INI");
        if (!before.isEmpty())
            Write(ini, before);
        {
            Windows windows;
            windows.CreateAll(ini);
            Forms &f = windows.forms();
            f.FrmMain->show();
            QCOMPARE(f.FrmMain->IsEnglish, std::uint8_t(english));
            QCOMPARE(f.FrmMain->IsChinese, std::uint8_t(!english));
            QCOMPARE(Panel(f.FrmMain, "StsBarPanel0"),
                     english ? QStringLiteral("Ready") : QStringLiteral("就绪"));
            QCOMPARE(Action(f.FrmMain, "Mnu3DForce"), english
                                                          ? QStringLiteral("Calc 3D Force(&3D)")
                                                          : QStringLiteral("计算3维力的换算(&3D)"));
            // Menu titles and the other commands keep their design captions.
            QCOMPARE(Action(f.FrmMain, "MnuExit"), QStringLiteral("退出本软件E&xit"));
            QCOMPARE(f.FrmCalcForce->windowTitle(),
                     QStringLiteral("力的简单计算Force Simple Calc"));
            f.FrmMain->findChild<QMenu *>("MnuSetup")->popup(QPoint(0, 0));
            QCOMPARE(f.FrmMain->findChild<QAction *>("MnuEnglish")->isChecked(), english);
            QCOMPARE(f.FrmMain->findChild<QAction *>("MnuChinese")->isChecked(), !english);
            f.FrmMain->findChild<QMenu *>("MnuSetup")->close();
            QVERIFY(f.FrmMain->close());
        }
        QCOMPARE(ReadAll(ini), after);
    }

    void switchingIsRememberedAndSecondShowAppliesNothing()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("veltrix.INI");
        {
            Windows windows;
            windows.CreateAll(ini);
            TFrmMain *main = windows.forms().FrmMain;
            main->show();
            main->findChild<QAction *>("MnuEnglish")->trigger();
            QCOMPARE(Panel(main, "StsBarPanel0"), QStringLiteral("Ready"));
            main->hide();
            main->LanguageId = 0;
            main->show(); // a second showing applies nothing
            QCOMPARE(Panel(main, "StsBarPanel0"), QStringLiteral("Ready"));
            main->findChild<QAction *>("MnuExit")->trigger();
            QVERIFY(!main->isVisible());
        }
        QCOMPARE(ReadAll(ini), QByteArray("[Language]\r\nID=1\r\n"));
        Windows again;
        again.CreateAll(ini);
        again.forms().FrmMain->show();
        QCOMPARE(again.forms().FrmMain->IsEnglish, std::uint8_t(1));
        QCOMPARE(Panel(again.forms().FrmMain, "StsBarPanel0"), QStringLiteral("Ready"));
    }

    void unwritableSettingsIsShownAndTheWindowStillCloses()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("veltrix.INI");
        QVERIFY(QDir(dir.path()).mkdir("veltrix.INI")); // a folder where the file should be
        BoxRecorder recorder;
        Windows windows;
        windows.CreateAll(ini);
        TFrmMain *main = windows.forms().FrmMain;
        main->show();
        QVERIFY(main->close());
        QCOMPARE(recorder.OnlyText(), QStringLiteral("Unable to write to %1.").arg(ini));
        QCOMPARE(recorder.boxes.front().caption, ui::Application::Title());
        QVERIFY(!main->IniFile);
    }

    void missingHelpFileWarns()
    {
        QTemporaryDir dir;
        Windows windows;
        windows.CreateAll(dir.filePath("veltrix.INI"));
        const QString chm = QCoreApplication::applicationDirPath() + "/Veltrix.chm";
        QFile::remove(chm);
        BoxRecorder recorder;
        windows.forms().FrmMain->findChild<QAction *>("MnuContent")->trigger();
        QCOMPARE(recorder.OnlyText(),
                 QStringLiteral("不能打开帮助文件%1\r\nCan not Open Help File%1").arg(chm));
        QCOMPARE(recorder.boxes.front().caption, QStringLiteral("系统提示System Hint"));
        QCOMPARE(recorder.boxes.front().icon, ui::BoxIcon::Warning);
    }

    void helpAndWebAreHandedOverAsUrls()
    {
        QTemporaryDir dir;
        Windows windows;
        windows.CreateAll(dir.filePath("veltrix.INI"));
        const QString chm = QCoreApplication::applicationDirPath() + "/Veltrix.chm";
        Write(chm, "ITSF");
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        BoxRecorder recorder;
        windows.forms().FrmMain->findChild<QAction *>("MnuContent")->trigger();
        windows.forms().FrmMain->findChild<QAction *>("MnuWeb")->trigger();
        QDesktopServices::unsetUrlHandler("file");
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        QFile::remove(chm);
        QCOMPARE(recorder.boxes.size(), 0);
        QCOMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls[0], QUrl::fromLocalFile(chm));
        QCOMPARE(catcher.urls[1], QUrl(QStringLiteral(VELTRIX_WEB_URL)));
    }

    void aboutBoxClosesOnEnterNotOnEscape()
    {
        TAboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(about.isVisible());
        QTest::keyClick(&about, Qt::Key_Return);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
        QCOMPARE(about.size(), QSize(298, 263));
    }
};

QTEST_MAIN(FrmMainTest)
#include "frmmain_test.moc"
