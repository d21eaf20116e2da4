// The vertical upward throw dialog, driven through its controls: start
// values, the eight formulas, the faults and what stays stored after them,
// its look and its two languages.
#include "calc/frmcalcup.h"
#include "common/guitest.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace veltrix;
using veltrix::test::BoxRecorder;
using veltrix::test::Caption;
using veltrix::test::Click;
using veltrix::test::SetText;
using veltrix::test::SplitAssignment;
using veltrix::test::Text;

namespace {

// The boxes in their reading order, with their values.
constexpr test::ValueBox<TFrmCalcUp> kBoxes[] = {
    {"EditG", &TFrmCalcUp::G},     {"EditH", &TFrmCalcUp::H},         {"EditH0", &TFrmCalcUp::H0},
    {"EditT", &TFrmCalcUp::T},     {"EditTpeak", &TFrmCalcUp::Tpeak}, {"EditV0", &TFrmCalcUp::V0},
    {"EditVyt", &TFrmCalcUp::Vyt}, {"EditYt", &TFrmCalcUp::Yt},
};

// The formula buttons, one for each box in kBoxes. The picture check and the empty-box test loop
// over this list, so a button left out of it escapes both.
const char *kButtons[] = {"BtnCalcH0",  "BtnCalcV0",    "BtnCalcG",  "BtnCalcT",
                          "BtnCalcVyt", "BtnCalcTpeak", "BtnCalcYt", "BtnCalcH"};

// Texts come back in kBoxes order, so every list compared with this result has to follow G, H, H0,
// T, Tpeak, V0, Vyt, Yt.
QStringList AllTexts(QWidget *form)
{
    return test::Texts(form, kBoxes);
}

// Gives the number held in the form's member, found by the name of its box. It can differ from the
// text on screen: after a fault the box may show 3.50 or 1,5 while the member holds 3.5 or 1.
double Value(const TFrmCalcUp &form, const QString &edit)
{
    return test::ValueOf(form, kBoxes, edit);
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows for a test from the slot of the same
// name ending in _data. Every test builds its own form, so no stored value carries over from one
// test or row to the next.
class FrmCalcUpTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. The later tests rely on it, among them the check of the
    // message caption against the application title.
    void initTestCase() { ui::Application::Initialise(); }

    void firstShowing()
    {
        TFrmCalcUp form;
        QCOMPARE(AllTexts(&form), QStringList(8, QString())); // nothing written before showing
        form.show();
        // The extra parentheses keep the commas of the braced list from being taken as separate
        // macro arguments.
        QCOMPARE(AllTexts(&form), (QStringList{"9.8", "1", "1", "1", "1", "1", "1",
                                               "1"})); // G H H0 T Tpeak V0 Vyt Yt
        // Compared with == because QCOMPARE allows doubles a small relative difference; the start
        // value has to be exactly the double nearest to 9.8.
        QVERIFY(form.G == 9.8);
        QCOMPARE(form.objectName(), QStringLiteral("FrmCalcUp"));
        QCOMPARE(form.windowTitle(), QStringLiteral("计算上抛运动"));
        QCOMPARE(form.size(), QSize(384, 413));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(form.minimumSize(), form.maximumSize());
    }

    void layoutAndPictures()
    {
        TFrmCalcUp form;
        QCOMPARE(form.findChild<QWidget *>("GrpBox")->geometry(), QRect(0, 0, 377, 377));
        QCOMPARE(form.findChild<QWidget *>("BtnCalcTpeak")->geometry(), QRect(192, 256, 177, 25));
        QCOMPARE(form.findChild<QWidget *>("EditH")->geometry(), QRect(8, 344, 177, 20));
        // A box's label is measured and placed as the dialog first shows.
        form.show();
        // The box starts at row 344 and the gap is 3 pixels. QRect::bottom() gives the last row
        // inside the rectangle, one less than top plus height, hence the further 1: the label ends
        // at row 340.
        QCOMPARE(form.findChild<QWidget *>("EditHLabel")->geometry().bottom(), 344 - 3 - 1);
        QCOMPARE(form.findChild<QWidget *>("BtnEnglish")->geometry(), QRect(120, 384, 105, 25));
        QCOMPARE(form.findChild<QWidget *>("BtnClose")->geometry(), QRect(264, 384, 115, 25));

        // Icons are compared as images because QIcon and QPixmap have no comparison by content.
        // The null check comes first: with the picture missing from the resources, two null images
        // would compare equal and the loop below would prove nothing.
        const QImage triangle = QIcon(":/pictures/calc.png").pixmap(16).toImage();
        QVERIFY(!triangle.isNull());
        for (const char *name : kButtons)
            QCOMPARE(form.findChild<QPushButton *>(name)->icon().pixmap(16).toImage(), triangle);
        QCOMPARE(form.findChild<QPushButton *>("BtnChinese")->icon().pixmap(16).toImage(),
                 QIcon(":/pictures/cn.png").pixmap(16).toImage());
        QCOMPARE(form.findChild<QPushButton *>("BtnEnglish")->icon().pixmap(16).toImage(),
                 QIcon(":/pictures/en.png").pixmap(16).toImage());

        // The focus chain is a ring through all widgets of the window, including those that the
        // Tab key skips, so these are filtered out by their focus policy. The loop tests its end
        // condition last because it starts on the very widget that ends it.
        QStringList chain;
        QWidget *w = form.findChild<QWidget *>("EditH0");
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w->objectName() != "EditH0");
        QCOMPARE(chain,
                 (QStringList{"EditH0",    "BtnCalcH0", "EditV0",       "EditG",      "EditT",
                              "EditVyt",   "BtnCalcV0", "BtnCalcG",     "BtnCalcT",   "BtnCalcVyt",
                              "EditTpeak", "EditH",     "BtnCalcTpeak", "BtnCalcH",   "EditYt",
                              "BtnCalcYt", "BtnClose",  "BtnChinese",   "BtnEnglish", "BtnClear",
                              "BtnSolve",  "BtnGraph"}));
    }

    // Each row starts from G = 9.8 and 1 in the other seven boxes, types over some of them and
    // clicks one or more buttons. Entries have the form box=text.
    void buttons_data()
    {
        QTest::addColumn<QStringList>("typed");  // over the start values
        QTest::addColumn<QStringList>("clicks"); // in this order
        QTest::addColumn<QStringList>("shown");  // afterwards (no fault)
        QTest::addColumn<QStringList>("stored"); // values afterwards
        QTest::addColumn<QString>("error");

        // Yt - V0*T + G*T*T/2 = 1 - 1 + 4.9.
        QTest::newRow("H0 from the start") << QStringList{} << QStringList{"BtnCalcH0"}
                                           << QStringList{"EditH0=4.9"} << QStringList{} << "";
        // Vyt + G*T = 1 + 9.8.
        QTest::newRow("V0 from the start") << QStringList{} << QStringList{"BtnCalcV0"}
                                           << QStringList{"EditV0=10.8"} << QStringList{} << "";
        // (V0 - Vyt)/T = 0/1. A zero result is valid here and raises no fault; only a zero divisor
        // does, as the rows further down show.
        QTest::newRow("G from the start") << QStringList{} << QStringList{"BtnCalcG"}
                                          << QStringList{"EditG=0"} << QStringList{} << "";
        QTest::newRow("T from the start") << QStringList{} << QStringList{"BtnCalcT"}
                                          << QStringList{"EditT=0"} << QStringList{} << "";
        // V0 - G*T = 1 - 9.8.
        QTest::newRow("Vyt from the start") << QStringList{} << QStringList{"BtnCalcVyt"}
                                            << QStringList{"EditVyt=-8.8"} << QStringList{} << "";
        // V0/G = 1/9.8, shown with 15 significant digits.
        QTest::newRow("Tpeak from the start")
            << QStringList{} << QStringList{"BtnCalcTpeak"}
            << QStringList{"EditTpeak=0.102040816326531"} << QStringList{} << "";
        // H0 + V0*T - G*T*T/2 = 1 + 1 - 4.9.
        QTest::newRow("Yt from the start") << QStringList{} << QStringList{"BtnCalcYt"}
                                           << QStringList{"EditYt=-2.9"} << QStringList{} << "";
        // H0 + V0*V0/(2*G) = 1 + 1/19.6.
        QTest::newRow("H from the start")
            << QStringList{} << QStringList{"BtnCalcH"} << QStringList{"EditH=1.05102040816327"}
            << QStringList{} << "";

        // Up from the ground at 20 m/s and back down: top at 2 s and 20 m,
        // -20 m/s after 4 s, on the ground again.
        QTest::newRow("throw and landing")
            << QStringList{"EditH0=0", "EditV0=20", "EditG=10", "EditVyt=-20"}
            << QStringList{"BtnCalcTpeak", "BtnCalcH", "BtnCalcT", "BtnCalcYt"}
            << QStringList{"EditTpeak=2", "EditH=20", "EditT=4", "EditYt=0", "EditH0=0"}
            << QStringList{} << "";
        // 1 + 1*10 - 0.5*9.8*100 = 11 - 490. The error of 9.8 is still there but lies beyond the
        // 15 digits shown.
        QTest::newRow("after the landing") << QStringList{"EditT=10"} << QStringList{"BtnCalcYt"}
                                           << QStringList{"EditYt=-479"} << QStringList{} << "";
        // Held in extended precision, 0.5 * 9.8 * 10 * 10 keeps the error of
        // 9.8 (490.0000000000000355); in doubles the sum would come out as 1.
        QTest::newRow("inverse of Yt, extended")
            << QStringList{"EditYt=-479", "EditT=10", "EditH0=7"} << QStringList{"BtnCalcH0"}
            << QStringList{"EditH0=1.00000000000004"} << QStringList{} << "";
        // 480 + 10 - 490.0000000000000355 leaves only the error of 9.8. Arithmetic in doubles
        // would give a plain 0.
        QTest::newRow("Yt, extended")
            << QStringList{"EditH0=480", "EditT=10"} << QStringList{"BtnCalcYt"}
            << QStringList{"EditYt=-3.5527136788005E-14"} << QStringList{} << "";
        // V0*V0 is 1e600, far above the double limit of about 1.8e308, but dividing by 2e300
        // brings it back to 5e299. The row fails if the square is ever stored in a double on the
        // way.
        QTest::newRow("V0*V0 beyond double, H within")
            << QStringList{"EditV0=1e300", "EditG=1e300"} << QStringList{"BtnCalcH"}
            << QStringList{"EditH=5E299"} << QStringList{} << "";

        // Faults: the boxes keep their texts, the computed value the number
        // just read from its own box.
        QTest::newRow("T with G 0 and V0 = Vyt")
            << QStringList{"EditG=0", "EditT=3.50"} << QStringList{"BtnCalcT"} << QStringList{}
            << QStringList{"EditT=3.5", "EditG=0"} << "Invalid floating point operation.";
        // The numerator is 1 - (-2) = 3, so this is a nonzero number over zero, reported
        // differently from the 0/0 of the row before.
        QTest::newRow("T with G 0")
            << QStringList{"EditG=0", "EditT=3", "EditVyt=-2"} << QStringList{"BtnCalcT"}
            << QStringList{} << QStringList{"EditT=3"} << "Floating point division by zero.";
        QTest::newRow("Tpeak with G 0")
            << QStringList{"EditG=0", "EditTpeak=7"} << QStringList{"BtnCalcTpeak"} << QStringList{}
            << QStringList{"EditTpeak=7"} << "Floating point division by zero.";
        // 0/0 again. EditTpeak was not typed over, so its stored value is the start value 1.
        QTest::newRow("Tpeak with G 0 and V0 0")
            << QStringList{"EditG=0", "EditV0=0"} << QStringList{"BtnCalcTpeak"} << QStringList{}
            << QStringList{"EditTpeak=1"} << "Invalid floating point operation.";
        QTest::newRow("H with G 0")
            << QStringList{"EditG=0", "EditH=8"} << QStringList{"BtnCalcH"} << QStringList{}
            << QStringList{"EditH=8"} << "Floating point division by zero.";
        QTest::newRow("G with T 0 and V0 = Vyt")
            << QStringList{"EditT=0", "EditG=5"} << QStringList{"BtnCalcG"} << QStringList{}
            << QStringList{"EditG=5"} << "Invalid floating point operation.";
        QTest::newRow("G with T 0")
            << QStringList{"EditT=0", "EditV0=3"} << QStringList{"BtnCalcG"} << QStringList{}
            << QStringList{"EditG=9.8"} << "Floating point division by zero.";
        // Here G stays 9.8, so the quotient is about 5.1e598. Extended precision can hold it, but
        // the double member cannot, and the fault must come before H is overwritten.
        QTest::newRow("H beyond double")
            << QStringList{"EditV0=1e300", "EditH=2"} << QStringList{"BtnCalcH"} << QStringList{}
            << QStringList{"EditH=2"} << "Floating point overflow.";
        // G*T = 1e310 no longer fits a double, so V0 keeps the 1 read from its box.
        QTest::newRow("V0 beyond double")
            << QStringList{"EditG=1e300", "EditT=1e10"} << QStringList{"BtnCalcV0"} << QStringList{}
            << QStringList{"EditV0=1"} << "Floating point overflow.";
        // Read order G H H0 T Tpeak V0 Vyt Yt: the boxes before the bad one
        // are read, the rest keep their values.
        QTest::newRow("bad T") << QStringList{"EditG=2",   "EditH=3",     "EditH0=4",
                                              "EditT=1,5", "EditTpeak=6", "EditYt=8"}
                               << QStringList{"BtnCalcYt"} << QStringList{}
                               << QStringList{"EditG=2", "EditH=3",     "EditH0=4",
                                              "EditT=1", "EditTpeak=1", "EditYt=1"}
                               << "'1,5' is not a valid floating point value.";
    }

    // Runs once for each row above: type, click, then check the message, the texts and the stored
    // numbers.
    void buttons()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, stored);
        QFETCH(QString, error);

        TFrmCalcUp form;
        // The form is never shown here, and its boxes are empty until then, so the start values
        // are written by hand.
        form.WriteEdits();
        BoxRecorder recorder;
        for (const QString &pair : typed)
            SetText(&form, SplitAssignment(pair).first, SplitAssignment(pair).second);
        // Taken after the typing and before the clicks, so that a fault can be checked to leave
        // the typed texts exactly as they were.
        const QStringList before = AllTexts(&form);
        for (const QString &button : clicks)
            Click(&form, qPrintable(button));

        // A failed QCOMPARE leaves the function, so front() below is reached only once a recorded
        // text has matched the expected error.
        QCOMPARE(recorder.OnlyText(), error);
        if (!error.isEmpty()) {
            QCOMPARE(recorder.boxes.front().caption, ui::Application::Title());
            QCOMPARE(recorder.boxes.front().icon, ui::BoxIcon::Critical);
            QCOMPARE(AllTexts(&form), before);
        }
        // Texts are compared character by character, which also fixes the number format, such as
        // 5E299 with a capital E and no plus sign.
        for (const QString &pair : shown)
            QCOMPARE(Text(&form, SplitAssignment(pair).first), SplitAssignment(pair).second);
        for (const QString &pair : stored)
            QCOMPARE(Value(form, SplitAssignment(pair).first),
                     SplitAssignment(pair).second.toDouble());
    }

    // Every button reads all eight boxes first: an empty last box stops each
    // of them after the other seven have been read.
    void emptyLastBoxStopsEveryButton()
    {
        // A fresh form for each button, since the check on Yt needs its start value 1 and the
        // earlier round has already stored seven new numbers.
        for (const char *button : kButtons) {
            TFrmCalcUp form;
            form.WriteEdits();
            BoxRecorder recorder;
            // In kBoxes order: G = 2, H = 3, H0 = 4, T = 5, Tpeak = 6, V0 = 7, Vyt = 8, and Yt
            // empty.
            const QStringList typed{"2", "3", "4", "5", "6", "7", "8", ""};
            for (int i = 0; i < 8; ++i)
                SetText(&form, kBoxes[i].edit, typed[i]);
            Click(&form, button);
            QCOMPARE(recorder.OnlyText(),
                     QStringLiteral("'' is not a valid floating point value."));
            QCOMPARE(AllTexts(&form), typed);
            // The members hold the typed numbers and no formula result. BtnCalcH, for example,
            // would have made H = 4 + 49/4 = 16.25, but H stays 3.
            for (int i = 0; i < 7; ++i)
                QCOMPARE(form.*kBoxes[i].value, typed[i].toDouble());
            QCOMPARE(form.Yt, 1.0);
        }
    }

    // No formula button is clicked, so "abc" is never read and T stays 1. Showing the dialog again
    // writes the stored values over whatever was typed.
    void typedTextIsGoneAfterReopening()
    {
        TFrmCalcUp form;
        form.show();
        SetText(&form, "EditT", "abc");
        Click(&form, "BtnClose");
        QVERIFY(!form.isVisible());
        // result() returns an int and QCOMPARE needs both sides to have the same type, hence the
        // cast.
        QCOMPARE(form.result(), int(QDialog::Rejected));
        form.show();
        QCOMPARE(Text(&form, "EditT"), QStringLiteral("1"));
    }

    // For a box, the expected text is that of its label, not its content; the form's own name
    // stands for the window title.
    void captions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("title") << "FrmCalcUp"
                               << "计算上抛运动"
                               << "Compute to up throw sport";
        QTest::newRow("group") << "GrpBox"
                               << "计算参数区"
                               << "Calculation parameter area";
        QTest::newRow("H0") << "EditH0"
                            << "初始高度H0(m):"
                            << "The beginning height H0(m):";
        QTest::newRow("V0") << "EditV0"
                            << "初始速度V0(m/s):"
                            << "Beginning Speed V0(m/s):";
        QTest::newRow("G") << "EditG"
                           << "重力加速度G(m/s^2):"
                           << "Gravity acceleration G(m/s^2):";
        QTest::newRow("T") << "EditT"
                           << "运动时间T(s):"
                           << "Sport Time T(s):";
        QTest::newRow("Vyt") << "EditVyt"
                             << "当前速度Vyt(m/s):"
                             << "Current speed Vyt(m/s):";
        QTest::newRow("Tpeak") << "EditTpeak"
                               << "最大高度的时间Tpeak(s):"
                               << "Max Height Time Tpeak(s):";
        QTest::newRow("Yt") << "EditYt"
                            << "当前高度Yt(m):"
                            << "Current Height Yt(m):";
        QTest::newRow("H") << "EditH"
                           << "最大高度H(m):"
                           << "The biggest height H(m):";
        QTest::newRow("calc H0") << "BtnCalcH0"
                                 << "用Yt/V0/T/G计算H0"
                                 << "use Yt/V0/T/G calc H0";
        QTest::newRow("calc V0") << "BtnCalcV0"
                                 << "用G/T/Vyt计算V0"
                                 << "use G/T/Vyt calc V0";
        QTest::newRow("calc G") << "BtnCalcG"
                                << "用Vyt/V0/T计算G"
                                << "use Vyt/V0/T calc G";
        QTest::newRow("calc T") << "BtnCalcT"
                                << "用Vyt/V0/G计算T"
                                << "use Vyt/V0/G calc T";
        QTest::newRow("calc Vyt") << "BtnCalcVyt"
                                  << "用V0/G/T计算Vyt"
                                  << "use V0/G/T calc Vyt";
        QTest::newRow("calc Tpeak") << "BtnCalcTpeak"
                                    << "用V0/G计算Tpeak"
                                    << "use V0/G calc Tpeak";
        QTest::newRow("calc Yt") << "BtnCalcYt"
                                 << "用H0/V0/T/G计算Yt"
                                 << "use H0/V0/T/G calc Yt";
        QTest::newRow("calc H") << "BtnCalcH"
                                << "用H0/V0/G计算H"
                                << "use H0/V0/G calc H";
        QTest::newRow("Chinese") << "BtnChinese"
                                 << "中文界面"
                                 << "Chinese";
        QTest::newRow("English") << "BtnEnglish"
                                 << "英文界面"
                                 << "English";
        // The ampersand belongs to the expected text. Qt turns it into the shortcut Alt+C, which
        // therefore works in both languages.
        QTest::newRow("close") << "BtnClose"
                               << "关闭&Close"
                               << "&Close";
    }

    // The texts the window is built with are the Chinese ones; the language buttons switch
    // this dialog only and never touch the boxes.
    void captions()
    {
        QFETCH(QString, control);
        QFETCH(QString, chinese);
        QFETCH(QString, english);

        TFrmCalcUp form;
        // A lambda, so that each check reads the caption afresh after a switch. The title needs
        // its own branch because it belongs to the form itself and not to a control on it.
        auto text = [&] {
            return control == form.objectName() ? form.windowTitle()
                                                : Caption(&form, qPrintable(control));
        };
        QCOMPARE(text(), chinese);
        form.WriteEdits();
        // A text that is no number shows that switching the language neither reads the boxes nor
        // writes the stored values back into them.
        SetText(&form, "EditV0", "typed");
        // Buttons and direct calls alternate, so both ways of switching are tried in both
        // directions, each starting from the other language.
        Click(&form, "BtnEnglish");
        QCOMPARE(text(), english);
        form.SetChineseCaptions();
        QCOMPARE(text(), chinese);
        form.SetEnglishCaptions();
        Click(&form, "BtnChinese");
        QCOMPARE(text(), chinese);
        QCOMPARE(AllTexts(&form), (QStringList{"9.8", "1", "1", "1", "1", "typed", "1", "1"}));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FrmCalcUpTest)
#include "frmcalcup_test.moc"
