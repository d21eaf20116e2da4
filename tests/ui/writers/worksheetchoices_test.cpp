// What a teacher chooses for a worksheet: clearing the working (asked
// first), keeping the successful presses only, the problem's text and a name
// at the top, the format a typed suffix picks whatever the filter, the print
// preview at the page's width, and no time cursor in what is written until
// the user moved the time.
#include "calc/frmcalcacc.h"
#include "calc/frmcalcfall.h"
#include "calc/frmcalcforce.h"
#include "calc/frmftotal.h"
#include "common/guitest.h"
#include "core/work/worksheet.h"
#include "ui/panel/graphpanel.h"
#include "ui/panel/workinglist.h"
#include "ui/text/textarea.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace veltrix;
using veltrix::test::BoxRecorder;
using veltrix::test::Click;
using veltrix::test::SetText;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Chooses an item of the panel's context menu, opened over the working.
void ChooseFromMenu(ui::GraphPanel *panel, const char *action)
{
    QTimer::singleShot(0, panel, [action] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        menu->setActiveAction(menu->findChild<QAction *>(action));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QWidget *list = panel->Working()->viewport();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            list->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list, &click);
}

// While it lives, answers the export's file dialog as a user would: picks
// the filter, types the problem, the name and the file's name, and saves.
class ExportAnswer {
public:
    ExportAnswer(ui::GraphPanel *panel, int filter, QString problem, QString name, QString file)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, panel, [=, this] {
            auto *files = panel->findChild<QFileDialog *>("ExportWorksheetDlg");
            if (!files || !files->isVisible())
                return;
            filters = files->nameFilters();
            // Chosen in the list of types, as the user chooses it.
            auto *types = files->findChild<QComboBox *>("fileTypeCombo");
            types->setCurrentIndex(0);
            for (int i = 0; i < filter; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            files->findChild<QPlainTextEdit *>("EditProblem")->setPlainText(problem);
            files->findChild<QLineEdit *>("EditName")->setText(name);
            if (QWidget *focus = files->focusWidget())
                focus->clearFocus();
            files->selectFile(file);
            QDialog *base = files;
            base->accept();
        });
        timer_.start();
    }

    QStringList filters;

private:
    QTimer timer_;
};

} // namespace

class WorksheetChoicesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    // Asked first, from the row above the working and from the menu: No
    // keeps every entry, Yes clears them, the worksheet then has none.
    void clearWorking()
    {
        BoxRecorder boxes;
        TFrmCalcForce form;
        form.show();
        Click(&form, "BtnCalcF");
        Click(&form, "BtnCalcA");
        form.Graph()->Toggle();
        ui::GraphPanel *panel = form.Graph()->Panel();
        auto *clear = panel->findChild<QPushButton *>("BtnClearWorking");
        QVERIFY(clear->isEnabled());
        boxes.answers = {false};
        Click(&form, "BtnClearWorking");
        QCOMPARE(boxes.questions.size(), 1);
        QCOMPARE(boxes.questions[0].text, QStringLiteral("清除全部计算过程吗？\n清除后无法恢复。"));
        QCOMPARE(form.Graph()->Log().Entries().size(), std::size_t(2));
        form.SetWorkingLanguage(UiLanguage::English);
        boxes.answers = {true};
        ChooseFromMenu(panel, "MnuClearWorking");
        QCOMPARE(boxes.questions.size(), 2);
        QVERIFY(boxes.questions[1].text.startsWith(u"Clear the whole working?"));
        QCOMPARE(panel->Working()->count(), 0);
        QVERIFY(form.Graph()->Log().Empty());
        QVERIFY(panel->MakeWorksheet().working.isEmpty());
        QVERIFY(!clear->isEnabled());
        // New presses are kept again.
        Click(&form, "BtnCalcF");
        QCOMPARE(form.Graph()->Log().Entries().size(), std::size_t(1));
        QCOMPARE(panel->Working()->count(), 2); // its heading and its line
    }

    // Ticked in the row or in the menu (the two agree), the worksheet
    // leaves out the presses that ended in a fault, also of a selection; the
    // entries are written in the dialog's language of the moment.
    void successfulPressesOnly()
    {
        BoxRecorder boxes;
        TFrmCalcFall form;
        form.show();
        Click(&form, "BtnCalcYt");
        SetText(&form, "EditG", QStringLiteral("abc"));
        Click(&form, "BtnCalcYt");
        SetText(&form, "EditG", QStringLiteral("9.8"));
        Click(&form, "BtnCalcVt");
        form.Graph()->Toggle();
        ui::GraphPanel *panel = form.Graph()->Panel();
        QCOMPARE(panel->MakeWorksheet().working.size(), 3);
        ChooseFromMenu(panel, "MnuSuccessfulOnly");
        auto *only = panel->findChild<QCheckBox *>("ChkSuccessfulOnly");
        QVERIFY(only->isChecked());
        // Pressed in Chinese, written in the dialog's language now.
        Click(&form, "BtnEnglish");
        const QStringList kept = panel->MakeWorksheet().working;
        QCOMPARE(kept.size(), 2);
        QVERIFY(!kept.join(u'\n').contains(QStringLiteral("'abc'")));
        QCOMPARE(kept[0].section(u'\n', 0, 0), QStringLiteral("Height Yt from H0, g and T"));
        QCOMPARE(kept[1].section(u'\n', 0, 0), QStringLiteral("Landing speed Vt from H0 and g"));
        panel->Working()->item(panel->Working()->FirstRowOf(1))->setSelected(true); // the fault
        QVERIFY(panel->MakeWorksheet().working.isEmpty());
        only->setChecked(false);
        QCOMPARE(panel->MakeWorksheet().working.size(), 1);
    }

    // The dialog's filters show their pattern once, in the panel's language;
    // a typed suffix picks its format whatever filter is chosen; the problem
    // and the name stand at the top of every format, also when printed.
    void exportDialog_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("starts");
        QTest::newRow("text under the PDF filter")
            << false << 0 << "sheet.txt" << QByteArray("自由落体 — ");
        QTest::newRow("PDF under the text filter")
            << true << 2 << "sheet.pdf" << QByteArray("%PDF");
        QTest::newRow("HTML by its filter")
            << true << 1 << "sheet" << QByteArray("<!DOCTYPE html>");
    }
    void exportDialog()
    {
        QFETCH(bool, english);
        QFETCH(int, filter);
        QFETCH(QString, file);
        QFETCH(QByteArray, starts);
        TFrmCalcFall form;
        form.show();
        if (english)
            Click(&form, "BtnEnglish");
        Click(&form, "BtnCalcYt");
        form.Graph()->Toggle();
        ui::GraphPanel *panel = form.Graph()->Panel();
        QTemporaryDir dir;
        const QString problem = QStringLiteral("石头从 20 m 高处落下，g = 9.8 m/s²。");
        const QString name = QStringLiteral("李明");
        {
            ExportAnswer answer(panel, filter, problem, name, dir.filePath(file));
            ui::Application::RunHandler([&] { panel->ExportWorksheetAs(); });
            QCOMPARE(answer.filters.size(), 3);
            for (const QString &text : answer.filters)
                QCOMPARE(text.count(u'('), 1);
            QCOMPARE(answer.filters[0].startsWith(u"PDF document"), english);
        }
        const QStringList written = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(written.size(), 1);
        const QByteArray bytes = ReadAll(dir.filePath(written[0]));
        QVERIFY2(bytes.startsWith(starts), bytes.left(40).constData());
        QString text = QString::fromUtf8(bytes);
        if (bytes.startsWith("%PDF")) {
            QProcess pdf;
            pdf.start(QStringLiteral("pdftotext"), {dir.filePath(written[0]), QStringLiteral("-")});
            QVERIFY(pdf.waitForFinished(30000));
            text = QString::fromUtf8(pdf.readAllStandardOutput()).simplified();
        }
        const QString nameLine =
            (english ? QStringLiteral("Name: ") : QStringLiteral("姓名：")) + name;
        const QString problemLine =
            (english ? QStringLiteral("Problem: ") : QStringLiteral("题目：")) + problem;
        QVERIFY2(text.contains(nameLine) && text.contains(problemLine), qPrintable(text.left(400)));
        QVERIFY(text.indexOf(problemLine) < text.indexOf(QStringLiteral("H0")));
        // Kept for the next sheet and for the print.
        QCOMPARE(panel->MakeWorksheet().problem, problem);
    }

    // Printing asks for the problem (several lines) and the name first, as
    // the export does; the preview then opens at most of the screen, the
    // page as wide as the window, at its first page.
    void printAsksTheHeadThenPreviews()
    {
        TFrmCalcFall form;
        form.show();
        form.Graph()->Toggle();
        ui::GraphPanel *panel = form.Graph()->Panel();
        const QString problem = QStringLiteral("石头从 20 m 高处落下。\n多久落地？");
        int zoom = -1;
        int page = -1;
        QSize size;
        bool asked = false;
        QTimer answer;
        answer.setInterval(5);
        connect(&answer, &QTimer::timeout, panel, [&] {
            if (auto *head = panel->findChild<QDialog *>("PrintHeadDlg");
                head && head->isVisible()) {
                asked = true;
                head->findChild<QPlainTextEdit *>("EditProblem")->setPlainText(problem);
                head->accept();
                return;
            }
            auto *preview = panel->findChild<QPrintPreviewDialog *>("PrintPreviewDlg");
            if (!preview || !preview->isVisible())
                return;
            auto *pages = preview->findChild<QPrintPreviewWidget *>();
            QApplication::processEvents();
            zoom = pages->zoomMode();
            page = pages->currentPage();
            size = preview->size();
            preview->reject();
        });
        answer.start();
        ui::Application::RunHandler([&] { panel->PrintWorksheet(); });
        QVERIFY(asked);
        QCOMPARE(zoom, int(QPrintPreviewWidget::FitToWidth));
        QCOMPARE(page, 1);
        const QSize room = form.screen()->availableGeometry().size();
        QVERIFY2(size.width() * 3 >= room.width() * 2 && size.height() * 3 >= room.height() * 2,
                 qPrintable(QStringLiteral("%1×%2").arg(size.width()).arg(size.height())));
        // Kept for the export and the next print.
        QCOMPARE(panel->MakeWorksheet().problem, problem);
        QCOMPARE(panel->MakeWorksheet().HeadLines(),
                 (QStringList{u"题目：石头从 20 m 高处落下。"_qs, u"多久落地？"_qs}));
    }

    // A chart written before the user moved the time has no cursor (its
    // colour is nowhere in the SVG); after a move it has, as on the screen.
    // The same for the force a list's slider marks.
    void noCursorUntilTheTimeMoved_data()
    {
        QTest::addColumn<std::function<std::unique_ptr<ui::Form>()>>("make");
        using Make = std::function<std::unique_ptr<ui::Form>()>;
        QTest::newRow("motion") << Make([] { return std::make_unique<TFrmCalcAcc>(); });
        QTest::newRow("forces") << Make([] {
            auto form = std::make_unique<TFrmFTotal>();
            form->findChild<ui::TextArea *>("MemoInput")->SetText(QStringLiteral("1,2,0\n3,1,0\n"));
            return std::unique_ptr<ui::Form>(std::move(form));
        });
    }
    void noCursorUntilTheTimeMoved()
    {
        QFETCH(std::function<std::unique_ptr<ui::Form>()>, make);
        BoxRecorder boxes;
        std::unique_ptr<ui::Form> form = make();
        form->show();
        if (auto *calc = form->findChild<QPushButton *>("BtnCalc"))
            calc->click();
        form->Graph()->Toggle();
        QApplication::processEvents();
        ui::GraphPanel *panel = form->Graph()->Panel();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.html"));
        const QByteArray cursor("#e67800");
        auto written = [&] {
            ui::Application::RunHandler(
                [&] { panel->ExportWorksheet(path, ui::WorksheetExport::Format::Html); });
            return ReadAll(path).toLower();
        };
        QVERIFY(!written().contains(cursor));
        // On the screen it stays.
        QVERIFY(panel->PictureSvg().toLower().contains(cursor));
        auto *slider = panel->findChild<QSlider *>("TimeSlider");
        slider->setValue(slider->maximum());
        QApplication::processEvents();
        QVERIFY(written().contains(cursor));
    }
};

QTEST_MAIN(WorksheetChoicesTest)
#include "worksheetchoices_test.moc"
