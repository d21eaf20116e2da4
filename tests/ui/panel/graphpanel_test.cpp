// The graph panels of the dialogs: the 图示/Graph toggle and the designed
// size, a redraw after a press and none after a fault, the button's caption
// and the formula tooltips in both languages, what screen readers hear, and
// saving the picture.
#include "calc/frmcalc3dforce.h"
#include "calc/frmcalcacc.h"
#include "calc/frmcalcdec.h"
#include "calc/frmcalcfall.h"
#include "calc/frmcalcforce.h"
#include "calc/frmcalcftmv.h"
#include "calc/frmcalcmvev.h"
#include "calc/frmcalcthrow.h"
#include "calc/frmcalcup.h"
#include "calc/frmftotal.h"
#include "common/calculators.h"
#include "common/guitest.h"
#include "core/forces/compositionpicture.h"
#include "core/work/working.h"
#include "ui/dialog/closebutton.h"
#include "ui/drawing/labelplacer.h"
#include "ui/panel/graphpanel.h"
#include "ui/panel/workinglist.h"
#include "ui/shell/announcer.h"
#include "ui/text/textarea.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace veltrix;
using veltrix::test::BoxRecorder;
using veltrix::test::Click;
using veltrix::test::SetText;

namespace {

QString Description(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Name(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// Every dialog with a panel, made fresh.
std::vector<std::unique_ptr<ui::Form>> GraphDialogs()
{
    std::vector<std::unique_ptr<ui::Form>> forms;
    forms.push_back(std::make_unique<TFrmCalcAcc>());
    forms.push_back(std::make_unique<TFrmCalcDec>());
    forms.push_back(std::make_unique<TFrmCalcFall>());
    forms.push_back(std::make_unique<TFrmCalcUp>());
    forms.push_back(std::make_unique<TFrmCalcThrow>());
    forms.push_back(std::make_unique<TFrmCalc3DForce>());
    forms.push_back(std::make_unique<TFrmFTotal>());
    forms.push_back(std::make_unique<TFrmCalcForce>());
    forms.push_back(std::make_unique<TFrmCalcMVEv>());
    forms.push_back(std::make_unique<TFrmCalcFtMv>());
    return forms;
}

} // namespace

class GraphPanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    // Hidden at first and made at the first showing. While it shows, the
    // dialog can be resized and maximised: the design keeps its controls'
    // places and sizes at the left and the panel takes the rest, the working
    // getting the height first; hidden, the dialog has its designed, fixed
    // size again, and shown again, the size the user gave it.
    void dialogsGrowWithThePanel()
    {
        for (const auto &form : GraphDialogs()) {
            const QString name = form->objectName();
            const QSize designed = form->size();
            auto *close = form->findChild<ui::CloseButton *>();
            const QRect closeAt = close->geometry();
            form->show();
            QVERIFY2(form->Graph() && !form->Graph()->Panel(), qPrintable(name));
            QCOMPARE(form->size(), designed);
            Click(form.get(), "BtnGraph");
            ui::GraphPanel *panel = form->Graph()->Panel();
            QVERIFY2(panel && panel->isVisible(), qPrintable(name));
            QCOMPARE(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            QCOMPARE(form->minimumSize(), form->Graph()->LeastSize());
            QVERIFY2(form->height() >= designed.height() && form->width() > designed.width(),
                     qPrintable(name));
            QCOMPARE(panel->geometry(),
                     QRect(designed.width(), 0, form->width() - designed.width(), form->height()));
            // The start values draw a picture; the force composition has
            // no report yet, and momentum and energy no values yet, and
            // they say so. The working is below the picture.
            QVERIFY2(
                (panel->PictureWidget() == panel->findChild<QWidget *>("GraphReason")) ==
                    (name == QStringLiteral("FrmFTotal") || name == QStringLiteral("FrmCalcMVEv")),
                qPrintable(name));
            QVERIFY(panel->Working()->isVisible());
            QVERIFY(panel->Working()->mapTo(panel, QPoint()).y() >
                    panel->PictureWidget()->mapTo(panel, QPoint()).y());
            // No caption of the panel cut, in either language.
            for (const UiLanguage language : {UiLanguage::English, UiLanguage::Chinese}) {
                form->Graph()->SetLanguage(language);
                QApplication::processEvents();
                for (const QAbstractButton *button : panel->findChildren<QAbstractButton *>())
                    QVERIFY2(!button->isVisible() || button->width() >= button->sizeHint().width(),
                             qPrintable(name + u' ' + button->text()));
                QCOMPARE(form->width(), designed.width() + panel->width());
            }
            const QSize first = form->size();
            // Larger: the panel grows, the design's controls stay; the
            // working takes the height up to its share, the picture the rest
            // (it had its least size or more before).
            const int workingBefore = panel->Working()->height();
            const int pictureBefore = panel->PictureWidget()->height();
            const QSize larger = form->size() + QSize(300, 200);
            form->resize(larger);
            QApplication::processEvents();
            QCOMPARE(form->size(), larger);
            QCOMPARE(close->geometry(), closeAt);
            QCOMPARE(panel->geometry(), QRect(designed.width(), 0,
                                              larger.width() - designed.width(), larger.height()));
            QVERIFY2(panel->Working()->height() > workingBefore, qPrintable(name));
            if (panel->PictureShown())
                QVERIFY2(panel->PictureWidget()->height() >= pictureBefore, qPrintable(name));
            // The size the user chose last comes back with the panel.
            const QSize chosen = (first - QSize(10, 10)).expandedTo(form->Graph()->LeastSize());
            form->resize(chosen);
            Click(form.get(), "BtnGraph");
            QVERIFY(panel->isHidden());
            QCOMPARE(form->size(), designed);
            QCOMPARE(form->minimumSize(), designed);
            QCOMPARE(form->maximumSize(), designed);
            QCOMPARE(close->geometry(), closeAt);
            Click(form.get(), "BtnGraph");
            QCOMPARE(form->size(), chosen);
            Click(form.get(), "BtnGraph");
        }
    }

    // The split between picture and working: the user's share is kept as
    // the panel grows, and the picture keeps its least size when it shrinks.
    void workingShareFollowsTheSplit()
    {
        TFrmCalcAcc form;
        form.show();
        Click(&form, "BtnGraph");
        ui::GraphPanel *panel = form.Graph()->Panel();
        auto *splitter = panel->findChild<QSplitter *>();
        QSplitterHandle *handle = splitter->handle(1);
        // The user drags the split a little up.
        const QPoint middle = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, middle);
        QTest::mouseMove(handle, middle - QPoint(0, 30));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, middle - QPoint(0, 30));
        const double share = panel->WorkingShare();
        QVERIFY(share > 0 && share < 1);
        form.resize(form.width(), form.height() + 400);
        QApplication::processEvents();
        const QList<int> sizes = splitter->sizes();
        QVERIFY2(std::abs(double(sizes[1]) / (sizes[0] + sizes[1]) - share) < 0.02,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(sizes[0]).arg(sizes[1]).arg(share)));
        // At the least size the picture still has its own.
        form.resize(form.minimumSize());
        QApplication::processEvents();
        QVERIFY(panel->PictureWidget()->height() >=
                panel->PictureWidget()->parentWidget()->minimumHeight() - 1);
    }

    // Where a window stands on a screen's room: no larger than the room
    // (never less than its least size), moved left and up onto it.
    void fitInRoom()
    {
        const QRect room(0, 0, 1024, 600);
        const QMargins frame(4, 28, 4, 4);
        const struct {
            QRect wished;
            QSize least;
            QRect fitted;
        } cases[] = {
            {{100, 50, 700, 500}, {300, 300}, {100, 50, 700, 500}},   // fits where it is
            {{600, 300, 700, 500}, {300, 300}, {324, 100, 700, 500}}, // moved left and up
            {{-50, -20, 700, 500}, {300, 300}, {0, 0, 700, 500}},     // moved onto it
            {{200, 100, 1400, 900}, {300, 300}, {0, 0, 1024, 600}},   // as large as the room
            {{200, 100, 1400, 900}, {500, 585}, {0, 0, 1024, 617}},   // never below its least
        };
        for (const auto &c : cases)
            QCOMPARE(ui::FitInRoom(c.wished, frame, c.least, room), c.fitted);
        // On a screen of 1024 × 600 every dialog with its panel lies on the
        // room, its designed controls (and its close row) wholly there.
        for (const auto &form : GraphDialogs()) {
            form->show();
            Click(form.get(), "BtnGraph");
            const QSize least = form->Graph()->LeastSize();
            QVERIFY2(least.width() <= 1024 && least.height() <= 600,
                     qPrintable(form->objectName() +
                                QStringLiteral(" %1x%2").arg(least.width()).arg(least.height())));
            const QRect fitted =
                ui::FitInRoom(QRect(QPoint(300, 200), form->size()), {}, least, room);
            QVERIFY2(room.contains(fitted), qPrintable(form->objectName()));
        }
    }

    // Above the working, the last press's results with their answers, in
    // the dialog's language; its accessible name is what screen readers
    // heard of the press, said once. A fault leaves the line its working
    // ended with; without figures' answers the values as the working gives
    // them; a Solve shows every value it found.
    void answerLine()
    {
        TFrmCalcAcc form;
        BoxRecorder boxes;
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Click(&form, "BtnGraph");
        const auto *answer = form.findChild<QLabel *>("AnswerLine");
        QVERIFY(answer && answer->isHidden());
        QStringList heard;
        const ui::Announcer::Hook previous =
            ui::Announcer::SetHook([&heard](QWidget *, const QString &text) { heard << text; });
        const auto restore = qScopeGuard([&previous] { ui::Announcer::SetHook(previous); });
        const auto press = [&form](const char *name) {
            auto *button = form.findChild<QPushButton *>(name);
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        };
        test::Enter(&form, QStringLiteral("EditA=2.0"));
        test::Enter(&form, QStringLiteral("EditT=3.0"));
        press("BtnCalcV");
        QVERIFY(answer->isVisible());
        QCOMPARE(answer->text(), QStringLiteral("V ≈ 7.0 m/s"));
        QCOMPARE(heard.size(), 1);
        QCOMPARE(Name(const_cast<QLabel *>(answer)), heard.last());
        QVERIFY2(heard.last().endsWith(QStringLiteral("= 7 m/s，约 7.0 m/s，2 位有效数字")),
                 qPrintable(heard.last()));
        QVERIFY(answer->font().pointSizeF() > form.font().pointSizeF() ||
                answer->font().pixelSize() > form.font().pixelSize());
        Click(&form, "BtnEnglish");
        QCOMPARE(answer->text(), QStringLiteral("V ≈ 7.0 m/s"));
        QVERIFY2(
            Name(const_cast<QLabel *>(answer)).endsWith(QStringLiteral("2 significant figures")),
            qPrintable(Name(const_cast<QLabel *>(answer))));
        // A Solve's values, each with its unit.
        Click(&form, "BtnClear");
        test::Enter(&form, QStringLiteral("EditV0=0"));
        test::Enter(&form, QStringLiteral("EditXt=402 m"));
        test::Enter(&form, QStringLiteral("EditA=26.0 m/s²"));
        press("BtnSolve");
        QVERIFY2(answer->text().contains(QStringLiteral("T ≈ 5.56 s")) &&
                     answer->text().contains(QStringLiteral(" · V ≈ 145 m/s")),
                 qPrintable(answer->text()));
        QCOMPARE(Name(const_cast<QLabel *>(answer)), heard.last());
        // A fault: the line the working ended with, nothing said.
        const qsizetype said = heard.size();
        test::Enter(&form, QStringLiteral("EditT=0"));
        press("BtnCalcA");
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY2(answer->text().endsWith(QStringLiteral("Floating point division by zero.")),
                 qPrintable(answer->text()));
        QCOMPARE(heard.size(), said);
        // The values alone where figures' answers are off.
        Working::SetFiguresAnswers(false);
        test::Enter(&form, QStringLiteral("EditT=3.0"));
        press("BtnCalcXt");
        Working::SetFiguresAnswers(true);
        QVERIFY2(answer->text().startsWith(QStringLiteral("Xt = ")) &&
                     answer->text().endsWith(QStringLiteral(" m")) &&
                     !answer->text().contains(u'≈'),
                 qPrintable(answer->text()));
    }

    // Opened near the right edge of the screen, the widened dialog moves
    // left to stay wholly on it, and back when the panel hides; opened with
    // room to spare, it stays put.
    void panelKeepsTheDialogOnScreen()
    {
        TFrmCalcAcc form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect room = form.screen()->availableGeometry();
        for (const int gap : {4, 2000}) {
            const int x = std::max(room.left(), room.right() - form.frameGeometry().width() - gap);
            form.move(x, room.top() + 10);
            const QPoint before = form.pos();
            Click(&form, "BtnGraph");
            QVERIFY2(room.contains(form.frameGeometry()) ||
                         form.frameGeometry().left() == room.left(),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(form.frameGeometry().x())
                                    .arg(form.frameGeometry().y())
                                    .arg(form.frameGeometry().width())
                                    .arg(form.frameGeometry().height())));
            QCOMPARE(form.pos().y(), before.y());
            QCOMPARE(form.pos().x() < before.x(), gap == 4);
            Click(&form, "BtnGraph");
            QCOMPARE(form.pos(), before);
        }
    }

    // A label takes a place beside its point that no line crosses (a force's
    // arrow up to the right, the axes), inside the bounds.
    void labelsKeepClearOfLines()
    {
        const QRectF bounds(0, 0, 200, 200);
        ui::LabelPlacer placer(bounds);
        const QPointF origin(100, 100);
        const QLineF lines[] = {{origin, {200, 0}}, {{0, 100}, {200, 100}}, {{100, 0}, {100, 200}}};
        for (const QLineF &line : lines)
            placer.Avoid(line, 3);
        const QRectF r = placer.Place(origin, QSizeF(60, 14));
        QVERIFY(bounds.contains(r));
        for (const QLineF &line : lines)
            for (int i = 0; i <= 100; ++i)
                QVERIFY2(!r.contains(line.pointAt(i / 100.0)),
                         qPrintable(QStringLiteral("%1,%2").arg(r.x()).arg(r.y())));
        // A second label keeps clear of the first.
        QVERIFY(!placer.Place(origin, QSizeF(60, 14)).intersects(r));
    }

    // The panel follows each press that succeeds and keeps its picture after
    // a fault; values with nothing to draw say why.
    void redrawAfterPressNotAfterFault()
    {
        TFrmCalcAcc form;
        BoxRecorder recorder;
        form.show();
        Click(&form, "BtnGraph");
        ui::GraphPanel *panel = form.Graph()->Panel();
        SetText(&form, "EditA", "2");
        SetText(&form, "EditT", "3");
        Click(&form, "BtnCalcV");
        const QString drawn = Description(panel);
        QVERIFY2(drawn.contains(QStringLiteral("T = 3，V = 7")) ||
                     drawn.contains(QStringLiteral("T = 3, V = 7")),
                 qPrintable(drawn));
        // A fault: the boxes are read, nothing is written, nothing is drawn.
        SetText(&form, "EditT", "0");
        SetText(&form, "EditV", "9");
        Click(&form, "BtnCalcA");
        QCOMPARE(recorder.OnlyText(), QStringLiteral("Floating point division by zero."));
        QCOMPARE(Description(panel), drawn);
        QVERIFY(panel->PictureWidget()->isVisible());
        // A bad number is a fault too.
        SetText(&form, "EditT", "abc");
        Click(&form, "BtnCalcV");
        QCOMPARE(Description(panel), drawn);
        // T = 0 computes, and there is nothing to draw.
        SetText(&form, "EditT", "0");
        Click(&form, "BtnCalcV");
        QCOMPARE(panel->PictureWidget()->objectName(), QStringLiteral("GraphReason"));
        QCOMPARE(Description(panel), QStringLiteral("无法绘图：运动时间 T 为 0。"));
        // Hidden, the panel is not drawn; shown again, it is.
        Click(&form, "BtnGraph");
        SetText(&form, "EditT", "1");
        Click(&form, "BtnCalcV");
        QCOMPARE(Description(panel), QStringLiteral("无法绘图：运动时间 T 为 0。"));
        Click(&form, "BtnGraph");
        QVERIFY(Description(panel).contains(QStringLiteral("T = 1")));
    }

    // The button's caption and the panel's texts follow both setters and the
    // dialog's own language buttons.
    void languages()
    {
        TFrmCalcThrow form;
        form.show();
        QCOMPARE(test::Caption(&form, "BtnGraph"), QStringLiteral("图示"));
        Click(&form, "BtnGraph");
        ui::GraphPanel *panel = form.Graph()->Panel();
        QCOMPARE(Name(panel), QStringLiteral("图示"));
        // The start values are no one's: the path is drawn, nothing is
        // marked or told.
        QVERIFY2(Description(panel).startsWith(QStringLiteral("抛射轨迹。 t = 0 s")),
                 qPrintable(Description(panel)));
        Click(&form, "BtnEnglish");
        QCOMPARE(test::Caption(&form, "BtnGraph"), QStringLiteral("Graph"));
        QCOMPARE(Name(panel), QStringLiteral("Graph"));
        QVERIFY2(Description(panel).startsWith(QStringLiteral("path of the throw. t = 0 s")),
                 qPrintable(Description(panel)));
        form.SetChineseCaptions();
        QCOMPARE(test::Caption(&form, "BtnGraph"), QStringLiteral("图示"));
        QCOMPARE(Name(panel), QStringLiteral("图示"));
        // The 3D force panel names the force and the angles, without the
        // start values.
        TFrmCalc3DForce force;
        force.show();
        force.SetEnglishCaptions();
        Click(&force, "BtnGraph");
        QCOMPARE(
            Description(force.Graph()->Panel()),
            QStringLiteral("the force F and its components (oblique view). F; Fx; Fy; Fz; AngleXY; "
                           "AngleXYZ."));
        QCOMPARE(force.Graph()->Panel()->PictureWidget()->objectName(),
                 QStringLiteral("GraphVectors"));
    }

    // Every calculate button of the nine dialogs has its formula as tooltip
    // and accessible description, the words in the interface language.
    void formulaTooltips()
    {
        struct Dialog {
            std::unique_ptr<QWidget> form;
            LanguageSwitch *language; // null: bilingual, never switched
        };
        std::vector<Dialog> dialogs;
        auto add = [&](auto *form, LanguageSwitch *language) {
            dialogs.push_back({std::unique_ptr<QWidget>(form), language});
        };
        auto *acc = new TFrmCalcAcc;
        add(acc, acc);
        auto *dec = new TFrmCalcDec;
        add(dec, dec);
        auto *fall = new TFrmCalcFall;
        add(fall, fall);
        auto *up = new TFrmCalcUp;
        add(up, up);
        auto *thr = new TFrmCalcThrow;
        add(thr, thr);
        auto *f3 = new TFrmCalc3DForce;
        add(f3, f3);
        auto *mvev = new TFrmCalcMVEv;
        add(mvev, mvev);
        auto *ftmv = new TFrmCalcFtMv;
        add(ftmv, ftmv);
        add(new TFrmCalcForce, nullptr);

        int buttons = 0;
        for (const Dialog &d : dialogs)
            for (int english = 0; english < 2; ++english) {
                if (d.language)
                    english ? d.language->SetEnglishCaptions() : d.language->SetChineseCaptions();
                const QString prefix = !d.language ? QStringLiteral("计算公式 Formula: ")
                                       : english   ? QStringLiteral("Formula: ")
                                                   : QStringLiteral("计算公式：");
                for (QPushButton *b : d.form->findChildren<QPushButton *>()) {
                    if (!b->objectName().startsWith(QStringLiteral("BtnCalc")))
                        continue;
                    buttons += english;
                    const QString tip = b->toolTip();
                    QVERIFY2(tip.startsWith(prefix) && tip.contains(QStringLiteral(" = ")),
                             qPrintable(b->objectName() + ": " + tip));
                    QCOMPARE(Description(b), tip);
                }
            }
        QCOMPARE(buttons, 6 + 5 + 5 + 8 + 12 + 10 + 4 + 5 + 3);

        const struct {
            QWidget *form;
            const char *button;
            QString english;
        } exact[] = {
            {acc, "BtnCalcV", "Formula: V = V0 + A·T"},
            {acc, "BtnCalcA", "Formula: A = (V − V0) / T;  V = V0 ⇒ A = 0"},
            {thr, "BtnCalcL", "Formula: L = V0²·sin 2A / G"},
            {fall, "BtnCalcT", "Formula: T = √(2·H0 / G)"},
            {dialogs.back().form.get(), "BtnCalcF", "计算公式 Formula: F = M·a"},
        };
        for (const auto &e : exact)
            QCOMPARE(e.form->findChild<QPushButton *>(e.button)->toolTip(), e.english);
        acc->SetChineseCaptions();
        QCOMPARE(acc->findChild<QPushButton *>("BtnCalcV")->toolTip(),
                 QStringLiteral("计算公式：V = V0 + A·T"));
    }

    // The force composition draws the forces of its last report, at most the
    // first 1000 of them with the count of the rest; a report that faults
    // leaves the picture as it was.
    void compositionPicture()
    {
        TFrmFTotal form;
        BoxRecorder recorder;
        form.show();
        Click(&form, "BtnEnglish");
        Click(&form, "BtnGraph");
        ui::GraphPanel *panel = form.Graph()->Panel();
        QString list;
        for (int i = 0; i < graph::kMaxDrawnForces + 5; ++i)
            list += QStringLiteral("%1,%2,%3\n").arg(i % 7 - 3).arg(i % 5 - 2).arg(i % 3 - 1);
        form.findChild<ui::TextArea *>("MemoInput")->SetText(list);
        Click(&form, "BtnCalc");
        QVERIFY(recorder.boxes.empty());
        QCOMPARE(panel->PictureWidget()->objectName(), QStringLiteral("GraphVectors"));
        const QString drawn = Description(panel);
        QVERIFY2(drawn.endsWith(
                     QStringLiteral("5 more forces are left out (only the first 1000 are drawn).")),
                 qPrintable(drawn));
        // Fz is 5 and Ftotal_xy 0: the angle faults after the sums.
        form.findChild<ui::TextArea *>("MemoInput")->SetText(QStringLiteral("0,0,5\n"));
        Click(&form, "BtnCalc");
        QCOMPARE(recorder.OnlyText(), QStringLiteral("Invalid floating point operation."));
        QCOMPARE(Description(panel), drawn);
        // Drawn again, the picture still shows that list with its resultant,
        // not the sums the faulted report left.
        Click(&form, "BtnGraph");
        Click(&form, "BtnGraph");
        QCOMPARE(Description(panel), drawn);
    }

    // The picture is saved as PNG or SVG through the atomic save, with the
    // text files' messages; the SVG names faces that exist here. The menu
    // copies the picture as an image; the save dialog offers each kind with
    // its pattern once, and all files.
    void savePictureAndCopyIt()
    {
        TFrmCalcFall form;
        form.show();
        Click(&form, "BtnGraph");
        ui::GraphPanel *panel = form.Graph()->Panel();
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("fall.png"));
        const QString svg = dir.filePath(QStringLiteral("fall.SVG"));
        panel->SavePicture(png);
        panel->SavePicture(svg);
        QVERIFY(FileBytes(png).startsWith("\x89PNG\r\n\x1a\n"));
        const QByteArray svgText = FileBytes(svg);
        QVERIFY(svgText.contains("<svg"));
        QVERIFY(svgText.contains("font-family=\""));
        QVERIFY(!svgText.contains("宋体"));
        const QByteArray family = QFontInfo(panel->font()).family().toUtf8();
        QVERIFY2(svgText.contains("font-family=\"&apos;" + family + "&apos;") ||
                     svgText.contains("font-family=\"'" + family + "'"),
                 svgText.mid(svgText.indexOf("font-family"), 120).constData());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
        const QString missing = dir.filePath(QStringLiteral("no/such/folder/x.png"));
        try {
            panel->SavePicture(missing);
            QFAIL("saved into a missing folder");
        } catch (const FileError &e) {
            QCOMPARE(QString::fromStdString(e.what()),
                     QStringLiteral("Cannot create file ") + QDir::toNativeSeparators(missing));
        }

        QApplication::clipboard()->clear();
        QStringList offered;
        QTimer::singleShot(0, panel, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    offered << action->objectName() + (action->isEnabled() ? "" : " (off)");
            menu->setActiveAction(menu->findChild<QAction *>("MnuCopyPicture"));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QWidget *picture = panel->PictureWidget();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                picture->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(panel, &click);
        QCOMPARE(offered,
                 (QStringList{"MnuSavePicture", "MnuCopyPicture", "MnuCopyWorking (off)",
                              "MnuCopyAllWorking (off)", "MnuSuccessfulOnly",
                              "MnuClearWorking (off)", "MnuExportWorksheet", "MnuPrintWorksheet"}));
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), picture->size() * picture->devicePixelRatio());

        QStringList filters;
        QTimer::singleShot(0, panel, [&] {
            auto *dialog = panel->findChild<QFileDialog *>("SavePictureDlg");
            QVERIFY(dialog);
            filters = dialog->nameFilters();
            dialog->reject();
        });
        panel->SavePictureAs();
        QCOMPARE(filters, (QStringList{"PNG图片PNG Picture (*.png)", "SVG图片SVG Picture (*.svg)",
                                       "所有文件All Files (*)"}));
    }
};

QTEST_MAIN(GraphPanelTest)
#include "graphpanel_test.moc"
