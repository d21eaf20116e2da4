// The worksheet of the whole lesson from the main window's File menu: every
// calculator worked, in the order first used, each with its givens as typed,
// its answers set apart, its picture and its working.
#include "app/allwork.h"
#include "app/frmmain.h"
#include "app/startup.h"
#include "calc/frmcalcacc.h"
#include "calc/frmcalcfall.h"
#include "common/guitest.h"
#include "ui/dialog/sessionwork.h"
#include "ui/shell/application.h"
#include "ui/writers/worksheetexport.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace veltrix;
using veltrix::test::BoxRecorder;
using veltrix::test::Click;
using veltrix::test::TypeAssignments;

namespace {

// Whether the File menu offers the lesson's worksheet now.
bool Offered(TFrmMain *main)
{
    auto *file = main->findChild<QMenu *>("File1");
    file->popup(QPoint(0, 0));
    const bool offered = main->MnuExportAll->isEnabled() && main->MnuPrintAll->isEnabled();
    file->close();
    return offered;
}

} // namespace

class AllWorkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    // A press in the accelerated motion, a Solve in the free fall, another
    // press in the first: two sections in the order first used, with the
    // pictures of panels that never showed.
    void twoCalculatorsInTheOrderUsed()
    {
        QTemporaryDir dir;
        BoxRecorder boxes;
        Windows windows;
        windows.CreateAll(dir.filePath("veltrix.INI"));
        Forms &f = windows.forms();
        TFrmMain *main = f.FrmMain;
        main->show();
        main->findChild<QAction *>("MnuEnglish")->trigger();
        ui::SessionWork::Forget();
        QVERIFY(!Offered(main));
        // File: the two commands before Exit, a separator between.
        const QList<QAction *> file = main->findChild<QMenu *>("File1")->actions();
        QCOMPARE(file.size(), 4);
        QCOMPARE(file[0]->text(), QStringLiteral("Export all work..."));
        QCOMPARE(file[1]->text(), QStringLiteral("Print all work..."));
        QVERIFY(file[2]->isSeparator());

        f.FrmCalcAcc->show();
        TypeAssignments(f.FrmCalcAcc, {"EditV0=18 km/h", "EditA=2", "EditT=10"});
        Click(f.FrmCalcAcc, "BtnCalcV");
        f.FrmCalcFall->show();
        Click(f.FrmCalcFall, "BtnClear");
        TypeAssignments(f.FrmCalcFall, {"EditH0=20", "EditYt=0"});
        Click(f.FrmCalcFall, "BtnSolve");
        Click(f.FrmCalcAcc, "BtnCalcXt");
        QVERIFY(Offered(main));
        QCOMPARE(boxes.boxes.size(), 0);

        const QString path = dir.filePath("lesson.html");
        ui::Application::RunHandler([&] { main->Work()->Export(path, UiLanguage::English); });
        QFile html(path);
        QVERIFY(html.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&html);
        int svgs = 0;
        QString text;
        QString answers; // the text of the blocks set apart
        int inAnswers = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"svg")
                ++svgs;
            if (xml.isStartElement() &&
                (inAnswers > 0 || xml.attributes().value("class") == u"answers"))
                ++inAnswers;
            if (xml.isEndElement() && inAnswers > 0)
                --inAnswers;
            if (xml.isCharacters())
                text += xml.text();
            if (xml.isCharacters() && inAnswers > 0)
                answers += xml.text().toString() + u'|';
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(svgs, 2);
        const qsizetype acc = text.indexOf(QStringLiteral("1. Accelerated motion"));
        const qsizetype fall = text.indexOf(QStringLiteral("2. Free fall"));
        QVERIFY2(acc >= 0 && fall > acc, qPrintable(text.left(600)));
        // The givens as typed, with units; the answers of both presses.
        const QString accText = text.mid(acc, fall - acc);
        QVERIFY2(accText.contains(QStringLiteral("A = 2 m/s²\nT = 10 s\nV0 = 18 km/h")),
                 qPrintable(accText));
        QVERIFY(accText.contains(QStringLiteral("Speed V from V0, a and T")));
        QVERIFY(accText.contains(QStringLiteral("Position Xt from a, T, V0 and X0")));
        QVERIFY(text.mid(fall).contains(QStringLiteral("H0 = 20 m")));
        QVERIFY2(answers.contains(QStringLiteral("V ≈ 3 × 10¹ m/s")) &&
                     answers.contains(QStringLiteral("Xt ≈ 2 × 10² m")) &&
                     answers.contains(QStringLiteral("T ≈ 2.0 s")),
                 qPrintable(answers));
        QCOMPARE(answers.count(QStringLiteral("Answers")), 2);
    }

    // The preview opens at three quarters of the screen, never less than
    // two thirds of it, never more than it has.
    void previewSize()
    {
        for (const QSize screen :
             {QSize(1024, 600), QSize(1366, 768), QSize(1920, 1080), QSize(600, 400)}) {
            const QSize size = ui::WorksheetExport::PreviewSize(QRect(QPoint(0, 24), screen));
            QVERIFY(size.width() <= screen.width() && size.height() <= screen.height());
            QVERIFY(size.width() * 3 >= screen.width() * 2 &&
                    size.height() * 3 >= screen.height() * 2);
        }
        QCOMPARE(ui::WorksheetExport::PreviewSize(QRect(0, 0, 1920, 1080)), QSize(1440, 810));
        QCOMPARE(ui::WorksheetExport::PreviewSize(QRect(0, 0, 600, 400)), QSize(600, 400));
    }
};

QTEST_MAIN(AllWorkTest)
#include "allwork_test.moc"
