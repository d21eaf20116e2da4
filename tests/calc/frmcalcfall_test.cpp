// The free-fall dialog, driven through its controls: the formulas, the
// square-root domain message and the NaN it leaves, the faults (what is
// stored, what stays typed) and the texts in both languages.
#include "calc/frmcalcfall.h"
#include "common/guitest.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <limits>

using namespace veltrix;
using veltrix::test::BoxRecorder;
using veltrix::test::Caption;
using veltrix::test::Click;
using veltrix::test::Same;
using veltrix::test::SetText;
using veltrix::test::TabOrder;
using veltrix::test::Text;

namespace {

// The boxes in the order of the window, top to bottom.
const char *const kBoxes[] = {"EditYt", "EditH0", "EditT", "EditG", "EditVt"};

QList<double> Values(const TFrmCalcFall &f)
{
    return {f.Yt, f.H0, f.T, f.G, f.Vt};
}

QStringList Texts(QWidget *form)
{
    return test::Texts(form, kBoxes);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum Box { NoBox, ErrorBox, DomainBox };

} // namespace

class FrmCalcFallTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    void firstShowingAndLayout()
    {
        TFrmCalcFall form;
        QCOMPARE(form.objectName(), QStringLiteral("FrmCalcFall"));
        QCOMPARE(form.size(), QSize(472, 288));
        QCOMPARE(form.windowTitle(), QStringLiteral("计算下落运动"));
        QCOMPARE(Text(&form, "EditG"), QString());

        form.show();

        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(Texts(&form), (QStringList{"1", "1", "1", "9.8", "1"}));
        QCOMPARE(form.G, 9.8);
        // The close button comes first in the tab order, then the group box.
        QCOMPARE(form.focusWidget()->objectName(), QStringLiteral("BtnClose"));
        QCOMPARE(TabOrder(&form),
                 (QStringList{"BtnClose", "EditYt", "EditH0", "EditT", "EditG", "EditVt",
                              "BtnCalcYt", "BtnCalcH0", "BtnCalcT", "BtnCalcG", "BtnCalcVt",
                              "BtnChinese", "BtnEnglish", "BtnClear", "BtnSolve", "BtnGraph"}));
        for (const char *name : {"BtnCalcYt", "BtnCalcH0", "BtnCalcT", "BtnCalcG", "BtnCalcVt",
                                 "BtnChinese", "BtnEnglish", "BtnClose"})
            QVERIFY2(!form.findChild<QPushButton *>(name)->icon().isNull(), name);
    }

    void buttons_data()
    {
        QTest::addColumn<QStringList>("in"); // Yt, H0, T, G, Vt typed
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("out");      // the boxes afterwards
        QTest::addColumn<QList<double>>("values"); // Yt, H0, T, G, Vt afterwards ({} = unchecked)
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("message");

        const QStringList start = {"1", "1", "1", "9.8", "1"};
        auto ok = [](const char *name, QStringList in, const char *button, QStringList out,
                     QList<double> values) {
            QTest::newRow(name) << in << button << out << values << int(NoBox) << QString();
        };
        auto fails = [](const char *name, QStringList in, const char *button, QList<double> values,
                        QString error) {
            QTest::newRow(name) << in << button << in << values << int(ErrorBox) << error;
        };
        auto domain = [](const char *name, QStringList in, const char *button, QStringList out,
                         QList<double> values) {
            QTest::newRow(name) << in << button << out << values << int(DomainBox)
                                << QStringLiteral("sqrt: DOMAIN error");
        };

        ok("start: Yt", start, "BtnCalcYt", {"-3.9", "1", "1", "9.8", "1"}, {});
        ok("start: H0", start, "BtnCalcH0", {"1", "5.9", "1", "9.8", "1"}, {});
        ok("start: T", start, "BtnCalcT", {"1", "1", "0.451753951452626", "9.8", "1"}, {});
        ok("start: G", start, "BtnCalcG", {"1", "1", "1", "2", "1"}, {1, 1, 1, 2, 1});
        ok("start: Vt", start, "BtnCalcVt", {"1", "1", "1", "9.8", "-4.42718872423573"}, {});

        ok("Yt below the ground", {"0", "1", "10", "9.8", "1"}, "BtnCalcYt",
           {"-489", "1", "10", "9.8", "1"}, {});
        ok("H0 inverts Yt", {"-3", "0", "2", "10", "0"}, "BtnCalcH0", {"-3", "17", "2", "10", "0"},
           {-3, 17, 2, 10, 0});
        ok("T", {"0", "20", "0", "10", "0"}, "BtnCalcT", {"0", "20", "2", "10", "0"},
           {0, 20, 2, 10, 0});
        ok("Vt", {"0", "20", "0", "10", "0"}, "BtnCalcVt", {"0", "20", "0", "10", "-20"},
           {0, 20, 0, 10, -20});
        ok("T from H0 = 0", {"1", "0", "5", "9.8", "1"}, "BtnCalcT", {"1", "0", "0", "9.8", "1"},
           {1, 0, 0, 9.8, 1});
        ok("Vt from H0 = 0", {"1", "0", "5", "9.8", "1"}, "BtnCalcVt", {"1", "0", "5", "9.8", "0"},
           {1, 0, 5, 9.8, 0});
        // At the landing time H0 - G·T²/2 is what the rounding of G·T² leaves:
        // the 80-bit type's, wherever long double is wider.
        ok("Yt at the landing", {"1", "20", "2.0203050891044216", "9.8", "1"}, "BtnCalcYt",
           {"-4.18588774753204E-15", "20", "2.02030508910442", "9.8", "1"}, {});
        // T * T is 1e-400, below a double but not below the formula.
        ok("tiny intermediate", {"0", "1e-300", "1e-200", "0", "0"}, "BtnCalcG",
           {"0", "1E-300", "1E-200", "2E100", "0"}, {0, 1e-300, 1e-200, 2e100, 0});

        domain("T from negative H0", {"1", "-1", "5", "9.8", "1"}, "BtnCalcT",
               {"1", "-1", "NAN", "9.8", "1"}, {1, -1, kNaN, 9.8, 1});
        domain("Vt from negative H0", {"1", "-1", "5", "9.8", "1"}, "BtnCalcVt",
               {"1", "-1", "5", "9.8", "NAN"}, {1, -1, 5, 9.8, kNaN});

        fails("T with G = 0", {"1", "1", "3.50", "0", "1"}, "BtnCalcT", {1, 1, 3.5, 0, 1},
              "Floating point division by zero.");
        fails("T with G = H0 = 0", {"1", "0", "3.50", "0", "1"}, "BtnCalcT", {1, 0, 3.5, 0, 1},
              "Invalid floating point operation.");
        fails("G with T = 0", {"1", "1", "0", "9.8", "1"}, "BtnCalcG", {1, 1, 0, 9.8, 1},
              "Floating point division by zero.");
        fails("G with T = H0 = 0", {"1", "0", "0", "9.8", "1"}, "BtnCalcG", {1, 0, 0, 9.8, 1},
              "Invalid floating point operation.");
        fails("G beyond a double", {"1", "1e300", "1e-10", "5", "1"}, "BtnCalcG",
              {1, 1e300, 1e-10, 5, 1}, "Floating point overflow.");
        // Boxes are read G, H0, T, Vt, Yt: an empty Yt stops after all others.
        for (const char *button : {"BtnCalcYt", "BtnCalcH0", "BtnCalcT", "BtnCalcG", "BtnCalcVt"})
            fails(qPrintable(QStringLiteral("empty Yt: %1").arg(button)), {"", "2", "3", "4", "5"},
                  button, {1, 2, 3, 4, 5}, "'' is not a valid floating point value.");
        fails("letters in H0", {"7", "x", "3", "4", "5"}, "BtnCalcVt", {1, 1, 1, 4, 1},
              "'x' is not a valid floating point value.");
    }

    void buttons()
    {
        QFETCH(QStringList, in);
        QFETCH(QString, button);
        QFETCH(QStringList, out);
        QFETCH(QList<double>, values);
        QFETCH(int, box);
        QFETCH(QString, message);

        TFrmCalcFall form;
        BoxRecorder recorder;
        for (int i = 0; i < 5; ++i)
            SetText(&form, kBoxes[i], in[i]);
        Click(&form, qPrintable(button));

        QCOMPARE(recorder.boxes.size(), box == NoBox ? 0 : 1);
        if (box != NoBox) {
            QCOMPARE(recorder.boxes.front().text, message);
            // The domain message is captioned with the executable's file name.
            QCOMPARE(recorder.boxes.front().caption,
                     box == DomainBox
                         ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                         : ui::Application::Title());
            QCOMPARE(recorder.boxes.front().icon, ui::BoxIcon::Critical);
        }
        QCOMPARE(Texts(&form), out);
        if (!values.isEmpty())
            for (int i = 0; i < 5; ++i)
                QVERIFY2(Same(Values(form)[i], values[i]), kBoxes[i]);
    }

    // The NAN written after a domain message is no number for the next
    // calculation, until it is retyped.
    void nanBlocksUntilRetyped()
    {
        TFrmCalcFall form;
        BoxRecorder recorder;
        form.show();
        SetText(&form, "EditH0", "-1");
        Click(&form, "BtnCalcVt");
        Click(&form, "BtnCalcYt");
        QCOMPARE(recorder.boxes.size(), 2);
        QCOMPARE(recorder.boxes.back().text,
                 QStringLiteral("'NAN' is not a valid floating point value."));
        SetText(&form, "EditVt", "0");
        Click(&form, "BtnCalcYt");
        QCOMPARE(recorder.boxes.size(), 2);
        QCOMPARE(Texts(&form), (QStringList{"-5.9", "-1", "1", "9.8", "0"}));
    }

    void badTextThenReopen()
    {
        TFrmCalcFall form;
        BoxRecorder recorder;
        form.show();
        SetText(&form, "EditG", "10");
        SetText(&form, "EditH0", "20");
        SetText(&form, "EditT", "abc");
        SetText(&form, "EditYt", "9");
        Click(&form, "BtnCalcT");
        QCOMPARE(recorder.OnlyText(), QStringLiteral("'abc' is not a valid floating point value."));
        Click(&form, "BtnClose");
        QVERIFY(!form.isVisible());
        form.show();
        QCOMPARE(Texts(&form), (QStringList{"1", "20", "1", "10", "1"}));
    }

    void captions()
    {
        const char *const controls[] = {"GrpBox",     "EditYt",   "EditH0",    "EditT",
                                        "EditG",      "EditVt",   "BtnCalcYt", "BtnCalcH0",
                                        "BtnCalcT",   "BtnCalcG", "BtnCalcVt", "BtnChinese",
                                        "BtnEnglish", "BtnClose"};
        const QStringList english = {"Compute whereabouts sport",
                                     "Calculation parameter area",
                                     "Current Fall distance Yt(m):",
                                     "Beginning whereabouts height H0(m):",
                                     "Fall Time T(s):",
                                     "Gravity acceleration g(m/s^2):",
                                     "Current speed Vt(m/s)：",
                                     "use H0/g/T calc Yt",
                                     "use Yt/g/T calc H0",
                                     "use H0/g calc T",
                                     "use T/H0 calc g",
                                     "use H0/g calc Vt",
                                     "Chinese",
                                     "English",
                                     "&Close"};
        TFrmCalcFall form;
        form.show();
        auto captions = [&] {
            QStringList texts{form.windowTitle()};
            for (const char *c : controls)
                texts << Caption(&form, c);
            return texts;
        };
        const QStringList original = captions();
        QCOMPARE(original.mid(4, 3),
                 (QStringList{"下落时间T(s):", "当前重力加速度g(m/s^2):", "当前速度Vt(m/s)："}));
        QCOMPARE(original.mid(11, 4),
                 (QStringList{"用H0/g计算Vt", "中文界面", "英文界面", "关闭&Close"}));

        SetText(&form, "EditVt", "typed");
        Click(&form, "BtnEnglish");
        QCOMPARE(captions(), english);
        Click(&form, "BtnChinese");
        QCOMPARE(captions(), original);
        form.SetEnglishCaptions();
        QCOMPARE(captions(), english);
        form.SetChineseCaptions();
        QCOMPARE(captions(), original);
        QCOMPARE(Text(&form, "EditVt"), QStringLiteral("typed"));
        QCOMPARE(Values(form), (QList<double>{1, 1, 1, 9.8, 1}));
    }
};

QTEST_MAIN(FrmCalcFallTest)
#include "frmcalcfall_test.moc"
