// Saves a picture of every window in both languages, for looking at the
// layout: grab OUTDIR [WINDOW...]
// With --graphs first, saves instead every dialog that has a graph panel with
// the panel (picture and working) open (after the ordinary set also at its
// least size and maximised), after some boxes given with the rest at their
// start values, an ordinary, a degenerate and
// an extreme set of values, one whose labels crowd one another and a
// textbook problem solved with Solve (a motion
// also with its time at the middle and the end):
// grab --graphs OUTDIR [WINDOW...]
// and the worksheet of each, after the ordinary set, as PDF (through the
// export's dialog, with a problem and a name), HTML and text.
// With --lesson first, works three problems in three calculators in each
// language and saves the worksheet of all the work as PDF, HTML and text
// (lesson-zh.pdf, …), the print's question for the problem and name and its
// preview (lesson-zh-head.png, lesson-zh-preview.png):
// grab --lesson OUTDIR
// The main window is also saved with its start page at a usual screen's size
// (FrmMain-start-zh.png, FrmMain-start-en.png), and the program's own help
// window at the contents and at a calculator's page, where the HTML help is
// beside the program (FrmHelp-index.png, FrmHelp-acc.png).
#include "app/allwork.h"
#include "app/forms.h"
#include "app/frmmain.h"
#include "app/startup.h"
#include "calc/frmcalcacc.h"
#include "calc/frmcalcfall.h"
#include "calc/frmcalcthrow.h"
#include "ui/dialog/form.h"
#include "ui/dialog/sessionwork.h"
#include "ui/help/helpwindow.h"
#include "ui/panel/graphpanel.h"
#include "ui/shell/application.h"
#include "ui/text/textarea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <string_view>

namespace {

// Per dialog: the name, an ordinary and a degenerate set of steps. A step
// "EditX=text" types into a box (or a text area), "BtnX" presses a button.
struct GraphSets {
    const char *window;
    QStringList ordinary;
    QStringList degenerate;
    QStringList extreme = {};
    // Values whose labels crowd one another.
    QStringList crowded = {};
    // A textbook problem's givens after Clear, and Solve.
    QStringList solved = {};
    // Only some boxes typed and a press, the others at their start values:
    // run first, on the dialog as it opens.
    QStringList given = {};
};

const GraphSets kSets[] = {
    {"FrmCalcAcc",
     {"EditA=2", "EditV0=1", "EditT=3", "EditX0=4", "BtnCalcV", "BtnCalcXt"},
     {"EditT=1e-300", "BtnCalcV"},
     {"EditA=-1.6E308", "EditV0=8E307", "EditT=1", "BtnCalcV"},
     {},
     {"BtnClear", "EditV0=0", "EditXt=402 m", "EditA=26.0 m/s²", "BtnSolve"},
     {"EditA=2", "EditT=3", "BtnCalcV"}},
    {"FrmCalcDec",
     {"EditA=2", "EditV0=10", "BtnCalcT", "BtnCalcV", "BtnCalcS"},
     {"EditT=0", "BtnCalcV"},
     {"EditA=2", "EditV0=10", "EditT=3", "EditS=25", "BtnCalcV"},
     {},
     {"BtnClear", "EditV0=30.0 m/s", "EditA=−7.00 m/s²", "BtnSolve"}},
    {"FrmCalcFall",
     {"EditH0=20", "EditG=9.8", "EditT=1", "BtnCalcYt", "BtnCalcVt"},
     {"EditG=0", "BtnCalcYt"},
     {"EditH0=1E300", "EditG=9.8", "EditT=3", "BtnCalcYt"},
     {},
     {"BtnClear", "EditH0=30.0 m", "EditG=9.80", "BtnSolve"}},
    {"FrmCalcUp",
     {"EditH0=5", "EditV0=10", "EditT=1.5", "BtnCalcTpeak", "BtnCalcH", "BtnCalcYt"},
     {"EditH0=-10", "BtnCalcYt"},
     {"EditH0=-88892.1234567891", "EditV0=1E4", "EditT=1E3", "BtnCalcYt"},
     {"EditH0=0", "EditV0=20", "EditG=9.8", "BtnCalcTpeak", "BtnCalcH", "EditT=2.04081632653061",
      "BtnCalcYt"},
     {"BtnClear", "EditV0=15.0 m/s", "EditYt=7.00 m", "EditG=9.80", "BtnSolve"}},
    {"FrmCalcThrow",
     {"EditV0=10", "EditADegree=60", "BtnCalcA", "BtnCalcVx0", "BtnCalcVy0", "EditT=1", "BtnCalcXt",
      "BtnCalcH", "BtnCalcL"},
     {"EditADegree=-30", "BtnCalcA"},
     {"EditV0=10", "EditADegree=60", "BtnCalcA", "EditT=1", "EditXt=1", "BtnCalcH"},
     {"EditV0=20", "EditADegree=30", "BtnCalcA", "BtnCalcVx0", "BtnCalcVy0",
      "EditT=2.04081632653061", "BtnCalcXt", "BtnCalcH", "BtnCalcL"},
     {"BtnClear", "EditL=75.0 m", "EditV0=35.0 m/s", "EditG=9.80", "BtnSolve"},
     {"EditV0=20", "EditADegree=30", "BtnCalcA", "BtnCalcL"}},
    {"FrmCalc3DForce",
     {"EditFX=3", "EditFY=4", "EditFZ=5", "BtnCalcF", "BtnCalcAngleXY", "BtnCalcAngleXYZ"},
     {"EditFX=0", "EditFY=0", "EditFZ=0", "BtnCalcF"},
     {"EditFX=-88892.1234567891", "EditFY=12", "EditFZ=-88892.1234567891", "BtnCalcF",
      "BtnCalcAngleXY", "BtnCalcAngleXYZ"},
     {},
     {"BtnClear", "EditTotalF=10 N", "EditAngleXYDegree=30", "EditAngleXYZDegree=20", "BtnSolve"}},
    {"FrmFTotal",
     {"BtnCalc"},
     {"BtnClearInput", "BtnCalc"},
     {},
     {"MemoInput=3,1,0\n2,2,1\n-1,3,2\n4,-1,0", "BtnCalc", "ChkHeadToTail"}},
    {"FrmCalcForce",
     {"EditM=3", "EditA=-2", "BtnCalcF", "BtnCalcA"},
     {"EditM=0", "BtnCalcA"},
     {},
     {},
     {"BtnClear", "EditF=51 N", "EditM=24 kg", "BtnSolve"}},
    {"FrmCalcMVEv",
     {"EditM=2", "EditV=3", "BtnCalcP", "BtnCalcEv"},
     {"EditV=abc", "BtnCalcM"},
     {},
     {},
     {"BtnClear", "EditEv=95.75 J", "EditM=30.0 kg", "BtnSolve"}},
    {"FrmCalcFtMv",
     {"EditM=2", "EditV=3", "EditT=4", "BtnCalcF", "BtnCalcP"},
     {"EditF=0", "BtnCalcT"},
     {},
     {},
     {"BtnClear", "EditM=0.057 kg", "EditV=58 m/s", "EditT=5.0 ms", "BtnSolve"}},
};

// Lets a change of texts go through every layout up to the window.
void Settle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// Lets a resize settle: the panel draws its picture again once the size
// has stopped changing.
void SettleResize()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 400)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void Run(QWidget *window, const QStringList &steps)
{
    for (const QString &step : steps) {
        const qsizetype equals = step.indexOf(u'=');
        if (equals > 0) {
            const QString name = step.left(equals);
            if (auto *edit = window->findChild<QLineEdit *>(name))
                edit->setText(step.mid(equals + 1));
            else
                window->findChild<veltrix::ui::TextArea *>(name)->SetText(step.mid(equals + 1));
        } else
            window->findChild<QAbstractButton *>(step)->click();
    }
}

// Writes the worksheet as PDF through the export's file dialog, with a
// problem's text and a name typed as a teacher types them, and saves a
// picture of the dialog.
void ExportAs(veltrix::ui::GraphPanel *panel, const QString &base, bool english)
{
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, panel, [&] {
        auto *files = panel->findChild<QFileDialog *>(QStringLiteral("ExportWorksheetDlg"));
        if (!files || !files->isVisible())
            return;
        files->findChild<QPlainTextEdit *>(QStringLiteral("EditProblem"))
            ->setPlainText(english
                               ? QStringLiteral("A stone is dropped from a height.\nFind where "
                                                "it is after 1 s and how fast it lands.")
                               : QStringLiteral("石块从高处落下。\n求 1 s 后的位置和落地速度。"));
        files->findChild<QLineEdit *>(QStringLiteral("EditName"))
            ->setText(english ? QStringLiteral("Li Ming") : QStringLiteral("李明"));
        files->grab().save(base + QStringLiteral("-export.png"));
        if (QWidget *focus = files->focusWidget())
            focus->clearFocus();
        files->selectFile(base + QStringLiteral(".pdf"));
        QDialog *dialog = files;
        dialog->accept();
    });
    answer.start();
    veltrix::ui::Application::RunHandler([&] { panel->ExportWorksheetAs(); });
}

void GrabGraphs(const QString &out, const QStringList &only, veltrix::TFrmMain *main)
{
    // A press that faults is grabbed with its working; its box is not shown.
    veltrix::ui::Application::SetBoxHook([](const veltrix::ui::BoxRequest &) {});
    // A file of an earlier run is replaced.
    veltrix::ui::Application::SetQuestionHook([](const veltrix::ui::Question &) { return true; });
    for (const char *language : {"zh", "en"}) {
        if (QByteArray(language) == "en")
            main->MnuEnglishClick();
        for (const GraphSets &sets : kSets) {
            const QString name = QString::fromLatin1(sets.window);
            if (!only.isEmpty() && !only.contains(name))
                continue;
            auto *form = main->window()->findChild<veltrix::ui::Form *>(name);
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == name)
                    form = qobject_cast<veltrix::ui::Form *>(w);
            if (!form || !form->Graph())
                continue;
            form->show();
            if (!form->Graph()->Showing())
                form->Graph()->Toggle();
            // As the dialog first shows its picture, with its start values
            // (twice: the time's words lay the panel out again).
            QApplication::processEvents();
            QApplication::processEvents();
            form->grab().save(
                QStringLiteral("%1/%2-%3-start.png").arg(out, name, QLatin1String(language)));
            for (const auto &[set, steps] :
                 {std::pair{"given", sets.given}, std::pair{"ordinary", sets.ordinary},
                  std::pair{"degenerate", sets.degenerate}, std::pair{"extreme", sets.extreme},
                  std::pair{"crowded", sets.crowded}, std::pair{"solved", sets.solved}}) {
                if (steps.isEmpty())
                    continue;
                Run(form, steps);
                QApplication::processEvents();
                const QString base =
                    QStringLiteral("%1/%2-%3-%4").arg(out, name, QLatin1String(language), set);
                form->grab().save(base + QStringLiteral(".png"));
                // The ordinary set also at the least size the panel allows
                // and maximised.
                if (set == std::string_view("ordinary")) {
                    const QSize before = form->size();
                    form->resize(form->minimumSize());
                    SettleResize();
                    form->grab().save(base + QStringLiteral("-least.png"));
                    form->showMaximized();
                    SettleResize();
                    form->grab().save(base + QStringLiteral("-maximised.png"));
                    form->showNormal();
                    form->resize(before);
                    SettleResize();
                }
                if (set == std::string_view("ordinary"))
                    veltrix::ui::Application::RunHandler([&] {
                        using Format = veltrix::ui::WorksheetExport::Format;
                        veltrix::ui::GraphPanel *panel = form->Graph()->Panel();
                        ExportAs(panel, base, QByteArray(language) == "en");
                        panel->ExportWorksheet(base + QStringLiteral(".html"), Format::Html);
                        panel->ExportWorksheet(base + QStringLiteral(".txt"), Format::Text);
                    });
                // The time cursor at the middle and at the end of the motion too.
                auto *time = form->findChild<QSlider *>(QStringLiteral("TimeSlider"));
                if (!time || !time->isEnabled())
                    continue;
                for (int at : {time->maximum() / 2, time->maximum()}) {
                    time->setValue(at);
                    // Twice: the words' new lines lay the panel out again.
                    QApplication::processEvents();
                    QApplication::processEvents();
                    form->grab().save(QStringLiteral("%1/%2-%3-%4-t%5.png")
                                          .arg(out, name, QLatin1String(language), set)
                                          .arg(at));
                }
                time->setValue(0);
            }
            form->Graph()->Toggle();
            form->hide();
        }
    }
}

// The steps of a calculator's set by its name.
QStringList StepsOf(const char *window, QStringList GraphSets::*set)
{
    for (const GraphSets &sets : kSets)
        if (std::string_view(sets.window) == window)
            return sets.*set;
    return {};
}

void GrabLesson(const QString &out)
{
    veltrix::ui::Application::SetQuestionHook([](const veltrix::ui::Question &) { return true; });
    for (const char *language : {"zh", "en"}) {
        const bool english = QByteArray(language) == "en";
        QTemporaryDir settings;
        veltrix::Windows windows;
        windows.CreateAll(settings.filePath(QStringLiteral("grab.INI")));
        veltrix::Forms &f = windows.forms();
        f.FrmMain->show();
        if (english)
            f.FrmMain->MnuEnglishClick();
        veltrix::ui::SessionWork::Forget();
        const std::pair<veltrix::ui::Form *, QStringList> problems[] = {
            {f.FrmCalcAcc, StepsOf("FrmCalcAcc", &GraphSets::solved)},
            {f.FrmCalcFall, StepsOf("FrmCalcFall", &GraphSets::ordinary)},
            {f.FrmCalcThrow, StepsOf("FrmCalcThrow", &GraphSets::ordinary)},
        };
        for (const auto &[form, steps] : problems) {
            form->show();
            Run(form, steps);
            form->hide();
        }
        const QString base = QStringLiteral("%1/lesson-%2").arg(out, QLatin1String(language));
        veltrix::AllWork *work = f.FrmMain->Work();
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, f.FrmMain, [&] {
            auto *head = f.FrmMain->findChild<QDialog *>(QStringLiteral("PrintHeadDlg"));
            if (head && head->isVisible()) {
                head->findChild<QPlainTextEdit *>(QStringLiteral("EditProblem"))
                    ->setPlainText(english ? QStringLiteral("1. A car starts from rest…\n2. A "
                                                            "stone is dropped…\n3. A ball is "
                                                            "thrown at 60°…")
                                           : QStringLiteral("1. 汽车由静止出发……\n2. 石块从高处"
                                                            "落下……\n3. 以 60° 抛出小球……"));
                head->findChild<QLineEdit *>(QStringLiteral("EditName"))
                    ->setText(english ? QStringLiteral("Li Ming") : QStringLiteral("李明"));
                head->grab().save(base + QStringLiteral("-head.png"));
                head->accept();
                return;
            }
            auto *preview =
                f.FrmMain->findChild<QPrintPreviewDialog *>(QStringLiteral("PrintPreviewDlg"));
            if (!preview || !preview->isVisible())
                return;
            answer.stop();
            // Laid out and drawn at its size first.
            QTimer::singleShot(300, preview, [preview, base] {
                preview->grab().save(base + QStringLiteral("-preview.png"));
                preview->reject();
            });
        });
        answer.start();
        veltrix::ui::Application::RunHandler([&] {
            f.FrmMain->MnuPrintAllClick();
            const veltrix::UiLanguage lang =
                english ? veltrix::UiLanguage::English : veltrix::UiLanguage::Chinese;
            for (const char *suffix : {".pdf", ".html", ".txt"})
                work->Export(base + QLatin1String(suffix), lang);
        });
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    veltrix::ui::Application::Initialise();
    const bool graphs = argc > 1 && QByteArray(argv[1]) == "--graphs";
    const int first = graphs ? 2 : 1;
    const QString out = argc > first ? QString::fromLocal8Bit(argv[first]) : QStringLiteral(".");
    QStringList only;
    for (int i = first + 1; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);
    if (argc > 2 && QByteArray(argv[1]) == "--lesson") {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        GrabLesson(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    QDir().mkpath(out);
    QTemporaryDir settings;
    veltrix::Windows windows;
    windows.CreateAll(settings.filePath(QStringLiteral("grab.INI")));
    veltrix::TFrmMain *main = windows.forms().FrmMain;
    main->show();
    if (graphs) {
        // Boxes of faults are shown by the error display; none is expected.
        GrabGraphs(out, only, main);
        return 0;
    }
    for (const char *language : {"zh", "en"}) {
        if (QByteArray(language) == "en")
            main->MnuEnglishClick();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName().isEmpty() || (!only.isEmpty() && !only.contains(w->objectName())))
                continue;
            const bool wasVisible = w->isVisible();
            w->show();
            Settle();
            w->grab().save(QStringLiteral("%1/%2-%3.png")
                               .arg(out, w->objectName(), QString::fromLatin1(language)));
            if (!wasVisible)
                w->hide();
        }
        if (only.isEmpty() || only.contains(main->objectName())) {
            const QSize restored = main->size();
            main->resize(1280, 760);
            main->activateWindow();
            Settle();
            main->grab().save(
                QStringLiteral("%1/FrmMain-start-%2.png").arg(out, QString::fromLatin1(language)));
            // With the focus on a link, the look of a focused link.
            if (auto *link = main->findChild<QWidget *>(QStringLiteral("BtnHelpValues"))) {
                QWidget *focus = QApplication::focusWidget();
                link->setFocus(Qt::TabFocusReason);
                Settle();
                main->grab().save(QStringLiteral("%1/FrmMain-start-link-%2.png")
                                      .arg(out, QString::fromLatin1(language)));
                if (focus)
                    focus->setFocus(Qt::TabFocusReason);
            }
            main->resize(restored);
            Settle();
        }
        // The main window's menus, opened as the user opens them.
        for (QMenu *menu : main->findChildren<QMenu *>()) {
            if (!only.isEmpty() && !only.contains(menu->objectName()))
                continue;
            menu->popup(main->mapToGlobal(QPoint(0, 0)));
            QApplication::processEvents();
            menu->grab().save(QStringLiteral("%1/%2-%3.png")
                                  .arg(out, menu->objectName(), QString::fromLatin1(language)));
            menu->hide();
        }
    }
    const QDir help(QCoreApplication::applicationDirPath() + QStringLiteral("/help"));
    if ((only.isEmpty() || only.contains(QStringLiteral("FrmHelp"))) &&
        help.exists(QStringLiteral("index.html"))) {
        veltrix::ui::HelpWindow window(main);
        for (const char *page : {"index", "acc"}) {
            window.ShowPage(help.filePath(QStringLiteral("index.html")),
                            help.filePath(QString::fromLatin1(page) + QStringLiteral(".html")),
                            main);
            Settle();
            window.grab().save(QStringLiteral("%1/FrmHelp-%2.png").arg(out, QLatin1String(page)));
        }
    }
    return 0;
}
