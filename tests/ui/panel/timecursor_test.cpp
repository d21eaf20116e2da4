// The time under a motion's graphs: the slider's keys and what screen
// readers hear, Play to the end and again from 0, the timer stopped when the
// panel hides or the dialog closes, a redraw that keeps the time, a fault
// that keeps it, and motions with nothing to play; the force composition's
// steps through its forces.
#include "calc/frmcalcacc.h"
#include "calc/frmcalcthrow.h"
#include "calc/frmftotal.h"
#include "common/guitest.h"
#include "ui/panel/graphpanel.h"
#include "ui/panel/timebar.h"
#include "ui/panel/timeslider.h"
#include "ui/text/textarea.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace veltrix;
using veltrix::test::BoxRecorder;
using veltrix::test::Click;
using veltrix::test::SetText;

namespace {

QString Accessible(QWidget *w, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(w)->text(text);
}

// The accelerated motion A = 2, V0 = 1, T = 3, X0 = 4 with its panel open.
struct AccPanel {
    TFrmCalcAcc form;
    ui::GraphPanel *panel = nullptr;
    ui::TimeSlider *slider = nullptr;
    QPushButton *play = nullptr;

    AccPanel()
    {
        form.show();
        SetText(&form, "EditA", "2");
        SetText(&form, "EditV0", "1");
        SetText(&form, "EditT", "3");
        SetText(&form, "EditX0", "4");
        Click(&form, "BtnCalcXt");
        Click(&form, "BtnGraph");
        panel = form.Graph()->Panel();
        slider = panel->findChild<ui::TimeSlider *>("TimeSlider");
        play = panel->findChild<QPushButton *>("BtnPlay");
    }
    QString Words() const { return Accessible(slider, QAccessible::Value); }
};

} // namespace

class TimeCursorTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    // Left/Right a twentieth, Page Up/Down a fifth, Home/End; the moment is
    // the slider's value for screen readers, beside it and at the end of the
    // panel's description, in the interface language.
    void keysAndWords()
    {
        AccPanel p;
        QVERIFY(p.slider && p.play);
        QCOMPARE(Accessible(p.slider, QAccessible::Name), QStringLiteral("时间 t"));
        QCOMPARE(p.Words(), QStringLiteral("t = 0 s：V = 1 m/s，x = 4 m"));
        p.slider->setFocus();
        const struct {
            Qt::Key key;
            const char *words;
        } steps[] = {
            {Qt::Key_Left, "t = 0 s：V = 1 m/s，x = 4 m"},
            {Qt::Key_Right, "t = 0.15 s：V = 1.3 m/s，x = 4.1725 m"},
            {Qt::Key_PageUp, "t = 0.75 s：V = 2.5 m/s，x = 5.3125 m"},
            {Qt::Key_End, "t = 3 s：V = 7 m/s，x = 16 m"},
            {Qt::Key_Right, "t = 3 s：V = 7 m/s，x = 16 m"},
            {Qt::Key_PageDown, "t = 2.4 s：V = 5.8 m/s，x = 12.16 m"},
            {Qt::Key_Home, "t = 0 s：V = 1 m/s，x = 4 m"},
        };
        for (const auto &step : steps) {
            QTest::keyClick(p.slider, step.key);
            QCOMPARE(p.Words(), QString::fromUtf8(step.words));
            QCOMPARE(p.panel->findChild<QLabel *>("TimeWords")->text(), p.Words());
            QVERIFY(Accessible(p.panel, QAccessible::Description).endsWith(p.Words()));
        }
        QTest::keyClick(p.slider, Qt::Key_End);
        p.form.SetEnglishCaptions();
        QCOMPARE(p.Words(), QStringLiteral("t = 3 s: V = 7 m/s, x = 16 m"));
        QCOMPARE(Accessible(p.slider, QAccessible::Name), QStringLiteral("Time t"));
        QCOMPARE(p.play->text(), QStringLiteral("Play"));

        // Space plays and pauses; Escape and Enter close nothing.
        QTest::keyClick(p.slider, Qt::Key_Space);
        ui::TimeBar *bar = p.panel->Time();
        QVERIFY(bar->Playing());
        QCOMPARE(p.play->text(), QStringLiteral("Pause"));
        QTest::keyClick(p.slider, Qt::Key_Space);
        QVERIFY(!bar->Playing());
        QCOMPARE(p.play->text(), QStringLiteral("Play"));
        QTest::keyClick(p.slider, Qt::Key_Escape);
        QTest::keyClick(p.slider, Qt::Key_Return);
        QVERIFY(p.form.isVisible());
        // The new controls come last in the tab order.
        const QStringList order = test::TabOrder(&p.form);
        QCOMPARE(order.mid(order.indexOf(QStringLiteral("BtnGraph")) + 1).filter(u"Time"),
                 QStringList{QStringLiteral("TimeSlider")});
        QCOMPARE(order.last(), QStringLiteral("BtnPlay"));
    }

    // A motion of 1 s plays in real time to its end and stops; pressed again
    // it starts from 0. No timer runs while paused, hidden or closed.
    void playStopsAtTheEndAndWhenHidden()
    {
        AccPanel p;
        SetText(&p.form, "EditT", "1");
        Click(&p.form, "BtnCalcV");
        ui::TimeBar *bar = p.panel->Time();
        QCOMPARE(p.panel->findChild<QLabel *>("TimeRate")->text(), QStringLiteral("×1"));
        Click(p.panel, "BtnPlay");
        QVERIFY(bar->Playing());
        QTRY_VERIFY_WITH_TIMEOUT(!bar->Playing(), 10000);
        QCOMPARE(p.slider->value(), p.slider->maximum());
        QCOMPARE(p.Words(), QStringLiteral("t = 1 s：V = 3 m/s，x = 6 m"));
        Click(p.panel, "BtnPlay");
        QVERIFY(bar->Playing());
        QVERIFY(p.slider->value() < p.slider->maximum() / 2);

        Click(&p.form, "BtnGraph"); // the panel hides
        QVERIFY(!bar->Playing());
        Click(&p.form, "BtnGraph");
        Click(p.panel, "BtnPlay");
        QVERIFY(bar->Playing());
        p.form.close();
        QVERIFY(!bar->Playing());
    }

    // A press keeps the time where it still lies in the motion, else moves
    // to the end; a fault keeps picture and time; with nothing to draw the
    // slider and Play are disabled and say why.
    void valuesChangeWhileShown()
    {
        BoxRecorder recorder;
        AccPanel p;
        p.slider->setValue(p.slider->maximum() / 2);
        QCOMPARE(p.Words(), QStringLiteral("t = 1.5 s：V = 4 m/s，x = 7.75 m"));
        SetText(&p.form, "EditT", "6");
        Click(&p.form, "BtnCalcV");
        QCOMPARE(p.Words(), QStringLiteral("t = 1.5 s：V = 4 m/s，x = 7.75 m"));
        QCOMPARE(p.slider->value(), p.slider->maximum() / 4);
        SetText(&p.form, "EditT", "1");
        Click(&p.form, "BtnCalcV");
        QCOMPARE(p.Words(), QStringLiteral("t = 1 s：V = 3 m/s，x = 6 m"));
        QCOMPARE(p.slider->value(), p.slider->maximum());

        p.slider->setValue(p.slider->maximum() / 2);
        const QString before = p.Words();
        SetText(&p.form, "EditT", "abc");
        Click(&p.form, "BtnCalcV");
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(p.Words(), before);
        QCOMPARE(p.slider->value(), p.slider->maximum() / 2);

        SetText(&p.form, "EditT", "0");
        Click(&p.form, "BtnCalcV");
        QVERIFY(!p.slider->isEnabled());
        QVERIFY(!p.play->isEnabled());
        QCOMPARE(p.Words(), QStringLiteral("无法绘图：运动时间 T 为 0。"));
        QCOMPARE(Accessible(p.panel, QAccessible::Description),
                 QStringLiteral("无法绘图：运动时间 T 为 0。"));
        SetText(&p.form, "EditT", "2");
        Click(&p.form, "BtnCalcV");
        QVERIFY(p.slider->isEnabled() && p.play->isEnabled());
    }

    // The inclined throw says its four quantities and plays its flight of
    // 0.14 s at a twentieth of real time.
    void throwWordsAndRate()
    {
        TFrmCalcThrow form;
        form.show();
        Click(&form, "BtnGraph");
        ui::GraphPanel *panel = form.Graph()->Panel();
        QCOMPARE(panel->findChild<QLabel *>("TimeRate")->text(), QStringLiteral("×0.05"));
        const QString words =
            Accessible(panel->findChild<QWidget *>("TimeSlider"), QAccessible::Value);
        QVERIFY2(words.startsWith(QStringLiteral("t = 0 s：x = 0 m，y = 0 m，Vx = ")) &&
                     words.contains(QStringLiteral("，Vy = ")),
                 qPrintable(words));
    }

    // The force composition steps through its forces one by one, from the
    // origin or head to tail, saying each with the sum so far.
    void forcesStepByStep()
    {
        TFrmFTotal form;
        form.show();
        form.findChild<ui::TextArea *>("MemoInput")
            ->SetText(QStringLiteral("3,0,1\n0,4,-2\n-1,-1,0.5\n"));
        Click(&form, "BtnCalc");
        Click(&form, "BtnGraph");
        ui::GraphPanel *panel = form.Graph()->Panel();
        auto *slider = panel->findChild<ui::TimeSlider *>("TimeSlider");
        QVERIFY(slider->isEnabled());
        // Forces are stepped through, not played.
        const auto *play = panel->findChild<QPushButton *>("BtnPlay");
        QVERIFY(!play || !play->isVisible());
        QCOMPARE(Accessible(slider, QAccessible::Value),
                 QStringLiteral("第 1 个力（共 3 个）：(3, 0, 1)，至此合力 (3, 0, 1)"));
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(Accessible(slider, QAccessible::Value),
                 QStringLiteral("第 2 个力（共 3 个）：(0, 4, -2)，至此合力 (3, 4, -1)"));
        auto *headToTail = panel->findChild<QCheckBox *>("ChkHeadToTail");
        QCOMPARE(headToTail->text(), QStringLiteral("首尾相接"));
        headToTail->click();
        QVERIFY(Accessible(panel, QAccessible::Description).startsWith(QStringLiteral("首尾相接")));
        form.SetEnglishCaptions();
        QCOMPARE(Accessible(slider, QAccessible::Value),
                 QStringLiteral("force 2 of 3: (0, 4, -2), sum so far (3, 4, -1)"));
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(Accessible(slider, QAccessible::Value),
                 QStringLiteral("force 3 of 3: (-1, -1, 0.5), sum so far (2, 3, -0.5)"));
        // No forces: nothing to step through.
        Click(&form, "BtnClearInput");
        Click(&form, "BtnCalc");
        QVERIFY(!slider->isEnabled());
        QCOMPARE(panel->findChild<QLabel *>("TimeWords")->text(),
                 QStringLiteral("Nothing to draw: the list holds no force."));
    }
};

QTEST_MAIN(TimeCursorTest)
#include "timecursor_test.moc"
