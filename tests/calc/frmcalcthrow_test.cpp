// The inclined throw dialog, driven through its controls: start values, the
// twelve formulas with their rounding points, the silent NaN of sine and
// cosine for huge angles, the faults and what stays stored after them, its
// look and its two languages.
#include "calc/frmcalcthrow.h"
#include "common/guitest.h"
#include "core/work/workinglog.h"
#include "ui/panel/graphtoggle.h"

#include <QPushButton>
#include <QTest>

#include <numbers>

using namespace veltrix;
using veltrix::test::BoxRecorder;
using veltrix::test::Caption;
using veltrix::test::Click;
using veltrix::test::SetText;
using veltrix::test::SplitAssignment;
using veltrix::test::Text;
using veltrix::test::TypeAssignments;

namespace {

// The boxes in their reading order, with their values.
constexpr test::ValueBox<TFrmCalcThrow> kBoxes[] = {
    {"EditA", &TFrmCalcThrow::A},     {"EditADegree", &TFrmCalcThrow::ADegree},
    {"EditH", &TFrmCalcThrow::H},     {"EditL", &TFrmCalcThrow::L},
    {"EditT", &TFrmCalcThrow::T},     {"EditTpeak", &TFrmCalcThrow::Tpeak},
    {"EditV0", &TFrmCalcThrow::V0},   {"EditVy0", &TFrmCalcThrow::Vy0},
    {"EditVyt", &TFrmCalcThrow::Vyt}, {"EditXt", &TFrmCalcThrow::Xt},
    {"EditVx0", &TFrmCalcThrow::Vx0}, {"EditG", &TFrmCalcThrow::G},
};

const char *kButtons[] = {"BtnCalcV0",  "BtnCalcADegree", "BtnCalcA",   "BtnCalcT",
                          "BtnCalcG",   "BtnCalcVx0",     "BtnCalcVy0", "BtnCalcXt",
                          "BtnCalcVyt", "BtnCalcTpeak",   "BtnCalcH",   "BtnCalcL"};

QStringList AllTexts(QWidget *form)
{
    return test::Texts(form, kBoxes);
}

double Value(const TFrmCalcThrow &form, const QString &edit)
{
    return test::ValueOf(form, kBoxes, edit);
}

QStringList Newest(const TFrmCalcThrow &form)
{
    const auto &entries = form.Graph()->Log().Entries();
    return entries.empty() ? QStringList() : entries.front().Lines(form.Graph()->Language());
}

} // namespace

class FrmCalcThrowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    void firstShowing()
    {
        TFrmCalcThrow form;
        QCOMPARE(AllTexts(&form), QStringList(12, QString())); // nothing written before showing
        form.show();
        // A ADegree H L T Tpeak V0 Vy0 Vyt Xt Vx0 G
        QCOMPARE(AllTexts(&form), (QStringList{"0.785398163397448", "45", "1", "1", "1", "1", "1",
                                               "1", "1", "1", "1", "9.8"}));
        QVERIFY(form.A == std::numbers::pi / 4);
        QVERIFY(form.G == 9.8);
        QCOMPARE(form.objectName(), QStringLiteral("FrmCalcThrow"));
        QCOMPARE(form.windowTitle(), QStringLiteral("计算斜抛运动"));
        QCOMPARE(form.size(), QSize(423, 576));
        QCOMPARE(form.minimumSize(), form.maximumSize());
    }

    void layoutAndPictures()
    {
        TFrmCalcThrow form;
        QCOMPARE(form.findChild<QWidget *>("GrpBox")->geometry(), QRect(0, 0, 417, 537));
        // The group's controls keep their places relative to one another;
        // where the title's font is taller than the design's line they stand
        // lower together, below the title.
        const int down = form.findChild<QWidget *>("EditL")->y() - 472;
        QVERIFY2(down >= 0 && down <= 12, qPrintable(QString::number(down)));
        QCOMPARE(form.findChild<QWidget *>("EditL")->geometry(), QRect(8, 472 + down, 161, 20));
        QCOMPARE(form.findChild<QWidget *>("BtnCalcG")->geometry(),
                 QRect(176, 192 + down, 233, 25));
        QCOMPARE(form.findChild<QWidget *>("BtnChinese")->geometry(), QRect(8, 544, 121, 25));
        QCOMPARE(form.findChild<QWidget *>("BtnClose")->geometry(), QRect(288, 544, 131, 25));

        for (const char *name : kButtons)
            QVERIFY2(form.findChild<QPushButton *>(name)->icon().isNull(), name);
        QCOMPARE(form.findChild<QPushButton *>("BtnChinese")->icon().pixmap(16).toImage(),
                 QIcon(":/pictures/cn.png").pixmap(16).toImage());
        QCOMPARE(form.findChild<QPushButton *>("BtnEnglish")->icon().pixmap(16).toImage(),
                 QIcon(":/pictures/en.png").pixmap(16).toImage());

        QStringList chain;
        QWidget *w = form.findChild<QWidget *>("EditV0");
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w->objectName() != "EditV0");
        QCOMPARE(chain, (QStringList{"EditV0",    "EditADegree",    "EditA",        "EditT",
                                     "EditVx0",   "EditVy0",        "EditXt",       "EditVyt",
                                     "EditTpeak", "EditH",          "EditL",        "BtnCalcV0",
                                     "BtnCalcA",  "BtnCalcT",       "BtnCalcVx0",   "BtnCalcVy0",
                                     "BtnCalcXt", "BtnCalcVyt",     "BtnCalcTpeak", "BtnCalcH",
                                     "BtnCalcL",  "BtnCalcADegree", "EditG",        "BtnCalcG",
                                     "BtnClose",  "BtnChinese",     "BtnEnglish",   "BtnClear",
                                     "BtnSolve",  "BtnGraph"}));
    }

    void buttons_data()
    {
        QTest::addColumn<QStringList>("typed");  // over the start values
        QTest::addColumn<QStringList>("clicks"); // in this order
        QTest::addColumn<QStringList>("shown");  // afterwards (no fault)
        QTest::addColumn<QStringList>("stored"); // values afterwards
        QTest::addColumn<QString>("error");

        const QStringList none;
        auto start = [&](const char *name, const char *button, const char *shown) {
            QTest::newRow(name) << none << QStringList{button} << QStringList{shown} << none << "";
        };
        start("V0 from the start", "BtnCalcV0", "EditV0=1.4142135623731");
        start("ADegree from the start", "BtnCalcADegree", "EditADegree=45");
        start("A from the start", "BtnCalcA", "EditA=0.785398163397448");
        start("T from the start", "BtnCalcT", "EditT=0.204081632653061");
        start("G from the start", "BtnCalcG", "EditG=2");
        start("Vx0 from the start", "BtnCalcVx0", "EditVx0=0.707106781186548");
        start("Vy0 from the start", "BtnCalcVy0", "EditVy0=0.707106781186547");
        start("Xt from the start", "BtnCalcXt", "EditXt=1");
        start("Vyt from the start", "BtnCalcVyt", "EditVyt=-8.8");
        // Every button reads A back from its box: 0.785398163397448, a little
        // below pi/4, so these differ from sin(pi/4) in the last digit.
        start("Tpeak from the start", "BtnCalcTpeak", "EditTpeak=0.0721537531823007");
        // The sine squared stays below one half (1/19.6 would show ...327).
        start("H from the start", "BtnCalcH", "EditH=0.0255102040816326");
        start("L from the start", "BtnCalcL", "EditL=0.102040816326531");

        QTest::newRow("30 degrees: L and H")
            << QStringList{"EditV0=10", "EditADegree=30"}
            << QStringList{"BtnCalcA", "BtnCalcL", "BtnCalcH"}
            << QStringList{"EditA=0.523598775598299", "EditL=8.83699391616774",
                           "EditH=1.27551020408163"}
            << none << "";
        // Vx0 and T enter Xt as their box texts show them, to 15 digits.
        QTest::newRow("30 degrees: components, flight time, distance")
            << QStringList{"EditV0=10", "EditADegree=30"}
            << QStringList{"BtnCalcA", "BtnCalcVx0", "BtnCalcVy0", "BtnCalcT", "BtnCalcXt"}
            << QStringList{"EditVx0=8.66025403784439", "EditVy0=5", "EditT=1.02040816326531",
                           "EditXt=8.83699391616778"}
            << none << "";
        // The angle box typed last is the one used; A is written to match
        // degrees typed later, degrees are left as they are.
        QTest::newRow("degrees typed last are used")
            << QStringList{"EditADegree=30"} << QStringList{"BtnCalcVx0"}
            << QStringList{"EditVx0=0.866025403784439", "EditADegree=30", "EditA=0.523598775598299"}
            << QStringList{"EditA=0.5235987755982988"} << "";
        QTest::newRow("radians typed last are used")
            << QStringList{"EditADegree=30", "EditA=1"} << QStringList{"BtnCalcVy0"}
            << QStringList{"EditVy0=0.841470984807897", "EditADegree=30", "EditA=1"} << none << "";
        QTest::newRow("degrees: every angle button")
            << QStringList{"EditV0=10", "EditG=10", "EditADegree=30"}
            << QStringList{"BtnCalcVy0", "BtnCalcTpeak", "BtnCalcH", "BtnCalcL"}
            << QStringList{"EditVy0=5", "EditTpeak=0.5", "EditH=1.25", "EditL=8.66025403784439"}
            << none << "";
        // Exact degrees: straight up, no horizontal speed and no range.
        QTest::newRow("90 degrees")
            << QStringList{"EditV0=20", "EditADegree=90"} << QStringList{"BtnCalcVx0", "BtnCalcL"}
            << QStringList{"EditVx0=0", "EditL=0", "EditA=1.5707963267949"}
            << QStringList{"EditVx0=0", "EditL=0"} << "";
        QTest::newRow("V0*V0 beyond double, H within")
            << QStringList{"EditV0=1e200", "EditG=1e300"} << QStringList{"BtnCalcH"}
            << QStringList{"EditH=2.5E99"} << none << "";
        QTest::newRow("negative G") << QStringList{"EditG=-9.8"} << QStringList{"BtnCalcT"}
                                    << QStringList{"EditT=-0.204081632653061"} << none << "";

        // Sine and cosine give NaN without a message from 2^53 on; L takes
        // the sine of 2A, so it reaches the limit at half the angle.
        for (const char *button :
             {"BtnCalcVx0", "BtnCalcVy0", "BtnCalcTpeak", "BtnCalcH", "BtnCalcL"}) {
            const QString box = QString::fromLatin1(button).replace("BtnCalc", "Edit");
            QTest::newRow(qPrintable(QStringLiteral("A 1E16, %1").arg(button)))
                << QStringList{"EditA=1E16"} << QStringList{button}
                << QStringList{box + "=NAN", "EditA=1E16"} << none << "";
        }
        QTest::newRow("A 5E15, Vx0") << QStringList{"EditA=5E15"} << QStringList{"BtnCalcVx0"}
                                     << QStringList{"EditVx0=-0.432337716297638"} << none << "";
        QTest::newRow("A 5E15, Tpeak")
            << QStringList{"EditA=5E15"} << QStringList{"BtnCalcTpeak"}
            << QStringList{"EditTpeak=-0.0920114041350597"} << none << "";
        QTest::newRow("A 5E15, L") << QStringList{"EditA=5E15"} << QStringList{"BtnCalcL"}
                                   << QStringList{"EditL=NAN"} << none << "";

        // Faults: the boxes keep their texts, the computed value the number
        // just read from its own box.
        QTest::newRow("T with G 0")
            << QStringList{"EditG=0", "EditT=3.50"} << QStringList{"BtnCalcT"} << none
            << QStringList{"EditT=3.5", "EditG=0"} << "Floating point division by zero.";
        QTest::newRow("T with G 0 and Vy0 0")
            << QStringList{"EditG=0", "EditVy0=0"} << QStringList{"BtnCalcT"} << none
            << QStringList{"EditT=1"} << "Invalid floating point operation.";
        QTest::newRow("G with T 0")
            << QStringList{"EditT=0", "EditG=5"} << QStringList{"BtnCalcG"} << none
            << QStringList{"EditG=5"} << "Floating point division by zero.";
        QTest::newRow("Tpeak with G 0")
            << QStringList{"EditG=0", "EditTpeak=6"} << QStringList{"BtnCalcTpeak"} << none
            << QStringList{"EditTpeak=6"} << "Floating point division by zero.";
        QTest::newRow("Tpeak with G 0 and A 0")
            << QStringList{"EditG=0", "EditA=0"} << QStringList{"BtnCalcTpeak"} << none
            << QStringList{"EditTpeak=1"} << "Invalid floating point operation.";
        QTest::newRow("H with G 0")
            << QStringList{"EditG=0", "EditH=7"} << QStringList{"BtnCalcH"} << none
            << QStringList{"EditH=7"} << "Floating point division by zero.";
        QTest::newRow("L with G 0")
            << QStringList{"EditG=0", "EditL=4"} << QStringList{"BtnCalcL"} << none
            << QStringList{"EditL=4"} << "Floating point division by zero.";
        QTest::newRow("L with G 0 and V0 0")
            << QStringList{"EditG=0", "EditV0=0", "EditL=4"} << QStringList{"BtnCalcL"} << none
            << QStringList{"EditL=4"} << "Invalid floating point operation.";
        QTest::newRow("V0 beyond double")
            << QStringList{"EditVx0=1e200", "EditV0=3"} << QStringList{"BtnCalcV0"} << none
            << QStringList{"EditV0=3"} << "Floating point overflow.";
        QTest::newRow("L beyond double")
            << QStringList{"EditV0=1e300", "EditL=2"} << QStringList{"BtnCalcL"} << none
            << QStringList{"EditL=2"} << "Floating point overflow.";
        // Read order A ADegree H L T Tpeak V0 Vy0 Vyt Xt Vx0 G: the boxes
        // before the bad one are read, the rest keep their values.
        QTest::newRow("bad V0") << QStringList{"EditA=2",    "EditADegree=3", "EditH=4",
                                               "EditL=5",    "EditT=6",       "EditTpeak=7",
                                               "EditV0=1 0", "EditVy0=8",     "EditG=9"}
                                << QStringList{"BtnCalcXt"} << none
                                << QStringList{"EditA=2",  "EditADegree=3", "EditH=4",
                                               "EditL=5",  "EditT=6",       "EditTpeak=7",
                                               "EditV0=1", "EditVy0=1",     "EditG=9.8"}
                                << "'1 0' is not a valid floating point value.";
        QTest::newRow("bad Vx0") << QStringList{"EditXt=3", "EditVx0=+-1", "EditG=5"}
                                 << QStringList{"BtnCalcT"} << none
                                 << QStringList{"EditXt=3", "EditVx0=1", "EditG=9.8"}
                                 << "'+-1' is not a valid floating point value.";
    }

    void buttons()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, stored);
        QFETCH(QString, error);

        TFrmCalcThrow form;
        form.WriteEdits();
        BoxRecorder recorder;
        TypeAssignments(&form, typed);
        const QStringList before = AllTexts(&form);
        for (const QString &button : clicks)
            Click(&form, qPrintable(button));

        QCOMPARE(recorder.OnlyText(), error);
        if (!error.isEmpty()) {
            QCOMPARE(recorder.boxes.front().caption, ui::Application::Title());
            QCOMPARE(recorder.boxes.front().icon, ui::BoxIcon::Critical);
            QCOMPARE(AllTexts(&form), before);
        }
        for (const QString &pair : shown)
            QCOMPARE(Text(&form, SplitAssignment(pair).first), SplitAssignment(pair).second);
        for (const QString &pair : stored)
            QCOMPARE(Value(form, SplitAssignment(pair).first),
                     SplitAssignment(pair).second.toDouble());
    }

    // The throw distance is the distance Xt covered in the whole flight time:
    // the same number but for the last digit or two, as Xt is built from the
    // 15-digit texts of Vx0 and T.
    void throwDistanceIsTheFlightDistance()
    {
        TFrmCalcThrow form;
        form.WriteEdits();
        TypeAssignments(&form, {"EditV0=10", "EditADegree=30", "EditG=9.8"});
        for (const char *button :
             {"BtnCalcA", "BtnCalcL", "BtnCalcVx0", "BtnCalcVy0", "BtnCalcT", "BtnCalcXt"})
            Click(&form, button);
        QVERIFY2(qAbs(form.L - 8.83699) < 1e-5, qPrintable(Text(&form, "EditL")));
        QVERIFY2(qAbs(form.L - form.Xt) < 1e-13 * form.L, qPrintable(Text(&form, "EditXt")));
    }

    // The angle the learner typed last is used, and the working says which:
    // 30° typed into ADegree (A written to match), then 1 rad into A.
    void angleTypedLastIsUsed()
    {
        TFrmCalcThrow form;
        form.show();
        TypeAssignments(&form, {"EditV0=10.0", "EditG=9.80", "EditADegree=30.0"});
        Click(&form, "BtnCalcL");
        QCOMPARE(Text(&form, "EditA"), QStringLiteral("0.523598775598299"));
        QCOMPARE(
            Newest(form),
            (QStringList{"由 V0、A 和 G 求射程 L",
                         "L = V0²·sin 2A / G = 10.0² × sin(2 × 30.0°) / 9.80 = 8.83699391616774 "
                         "≈ 8.84 m (3 位有效数字)",
                         "ADegree (30) 与 A (0.785398163397448) 不一致，本次使用 ADegree，"
                         "并据此改写 A"}));
        Click(&form, "BtnCalcVx0"); // the boxes agree now: no note
        QCOMPARE(Newest(form).size(), 2);
        TypeAssignments(&form, {"EditA=1"});
        Click(&form, "BtnCalcL");
        form.SetEnglishCaptions();
        QCOMPARE(Newest(form).last(),
                 QStringLiteral("ADegree (30) and A (1) differ; this press used A"));
        QCOMPARE(Text(&form, "EditL"), QStringLiteral("9.27854517169063"));
        QCOMPARE(Text(&form, "EditADegree"), QStringLiteral("30"));
    }

    // A throw straight up typed in degrees: the components and the range are
    // exactly 0, and the working writes them ≈ 0 to the givens' resolution.
    void exactDegrees()
    {
        TFrmCalcThrow form;
        form.show();
        TypeAssignments(&form, {"EditV0=20", "EditG=9.8", "EditADegree=90"});
        for (const char *button : {"BtnCalcVx0", "BtnCalcVy0", "BtnCalcL"})
            Click(&form, button);
        QCOMPARE(form.Vx0, 0.0);
        QCOMPARE(form.Vy0, 20.0);
        QCOMPARE(form.L, 0.0);
        QCOMPARE(Newest(form).at(1), QStringLiteral("L = V0²·sin 2A / G = 20² × sin(2 × 90°) / 9.8 "
                                                    "= 0 ≈ 0 m (精确到 10 m)"));
        Click(&form, "BtnCalcVx0");
        QCOMPARE(Newest(form).at(1),
                 QStringLiteral("Vx0 = V0·cos A = 20 × cos(90°) = 0 ≈ 0 m/s (精确到 1 m/s)"));
    }

    // Every button reads all twelve boxes first: an empty EditL stops each of
    // them after A, ADegree and H have been read.
    void emptyLBoxStopsEveryButton()
    {
        for (const char *button : kButtons) {
            TFrmCalcThrow form;
            form.WriteEdits();
            BoxRecorder recorder;
            TypeAssignments(&form, {"EditA=2", "EditADegree=3", "EditH=4", "EditL=", "EditT=5"});
            const QStringList before = AllTexts(&form);
            Click(&form, button);
            QCOMPARE(recorder.OnlyText(),
                     QStringLiteral("'' is not a valid floating point value."));
            QCOMPARE(AllTexts(&form), before);
            QCOMPARE(form.A, 2.0);
            QCOMPARE(form.ADegree, 3.0);
            QCOMPARE(form.H, 4.0);
            QCOMPARE(form.L, 1.0);
            QCOMPARE(form.T, 1.0);
        }
    }

    void typedTextIsGoneAfterReopening()
    {
        TFrmCalcThrow form;
        form.show();
        SetText(&form, "EditT", "abc");
        Click(&form, "BtnClose");
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        form.show();
        QCOMPARE(Text(&form, "EditT"), QStringLiteral("1"));
    }

    void captions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        auto row = [](const char *control, const char *chinese, const char *english) {
            QTest::newRow(control) << control << QString::fromUtf8(chinese) << english;
        };
        row("FrmCalcThrow", "计算斜抛运动", "Compute inclined throw sport");
        row("GrpBox", "计算参数区", "Calculation parameter area");
        row("EditV0", "初速度V0(m/s):", "Beginning speedV0(m/s):");
        row("EditADegree", "抛射角度ADegre(角度):", "Throw Angle ADegree(Degree):");
        row("EditA", "抛射角度A(rad):", "Throw Angle  A(rad):");
        row("EditT", "运动时间T(s):", "Sport timeT(s):");
        row("EditG", "重力加速度G(m/s^2):", "Gravity acceleration G(m/s^2):");
        row("EditVx0", "X轴初速度Vx0(m/s):", "X Beginning speed Vx0(m/s):");
        row("EditVy0", "Y轴初速度Vy0(m/s):", "Y Beginning speed Vy0(m/s):");
        row("EditXt", "X轴运动距离Xt(m):", "X sport distance Xt(m):");
        row("EditVyt", "Y轴运动速度Vyt(m/s):", "Y sport distance Vyt(m/s):");
        row("EditTpeak", "到达巅峰时间Tpeak(s):", "Max Height time Tpeak(s):");
        row("EditH", "最大高度H(m):", "Max Height H(m):");
        row("EditL", "抛射水平距离L(m):", "Thow X distance L(m):");
        row("BtnCalcV0", "用Vx0/Vy0计算V0", "use Vx0/Vy0 calc V0");
        row("BtnCalcADegree", "用A计算ADegree", "use A calc ADegree");
        row("BtnCalcA", "用ADegree计算A", "use ADegree calc A");
        row("BtnCalcT", "用Vy0/G计算T", "use Vy0/G calc T");
        row("BtnCalcG", "用T/Vy0计算G", "use T/Vy0 calc G");
        row("BtnCalcVx0", "用V0/A计算Vx0", "use V0/A calc Vx0");
        row("BtnCalcVy0", "用V0/A计算Vy0", "use V0/A calc Vy0");
        row("BtnCalcXt", "用Vx0/T计算Xt", "use Vx0/T calc Xt");
        row("BtnCalcVyt", "用Vy0/G/T计算Vyt", "use Vy0/G/T calc Vyt");
        row("BtnCalcTpeak", "用V0/A/G计算Tpeak", "use V0/A/G calc Tpeak");
        row("BtnCalcH", "用V0/A/G计算H", "use V0/A/G calc H");
        row("BtnCalcL", "用V0/A/G计算L", "use V0/A/G calc L");
        row("BtnChinese", "中文界面", "Chinese");
        row("BtnEnglish", "英文界面", "English");
        row("BtnClose", "关闭&Close", "&Close");
    }

    // The texts the window is built with are the Chinese ones except BtnCalcT's small g; the
    // language buttons switch this dialog only and never touch the boxes.
    void captions()
    {
        QFETCH(QString, control);
        QFETCH(QString, chinese);
        QFETCH(QString, english);

        TFrmCalcThrow form;
        auto text = [&] {
            return control == form.objectName() ? form.windowTitle()
                                                : Caption(&form, qPrintable(control));
        };
        QCOMPARE(text(), control == "BtnCalcT" ? QStringLiteral("用Vy0/g计算T") : chinese);
        form.WriteEdits();
        SetText(&form, "EditV0", "typed");
        const QStringList boxes = AllTexts(&form);
        Click(&form, "BtnEnglish");
        QCOMPARE(text(), english);
        form.SetChineseCaptions();
        QCOMPARE(text(), chinese);
        form.SetEnglishCaptions();
        Click(&form, "BtnChinese");
        QCOMPARE(text(), chinese);
        QCOMPARE(AllTexts(&form), boxes);
    }
};

QTEST_MAIN(FrmCalcThrowTest)
#include "frmcalcthrow_test.moc"
