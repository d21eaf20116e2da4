// The impulse and momentum dialog, driven through its controls: start values
// written at every showing, F*T = M*V solved for each quantity in extended
// precision, the momentum that follows only its own button, the faults and
// what they leave stored, and the captions.
#include "calc/frmcalcftmv.h"
#include "common/guitest.h"

#include <QTest>

using namespace veltrix;
using veltrix::test::BoxRecorder;
using veltrix::test::Caption;
using veltrix::test::Click;
using veltrix::test::SetText;
using veltrix::test::Text;

namespace {

const char *const kBoxes[] = {"EditF", "EditT", "EditM", "EditV", "EditP"};

QStringList Boxes(QWidget *form)
{
    return test::Texts(form, kBoxes);
}

void Type(QWidget *form, const QStringList &texts)
{
    for (int i = 0; i < 5; ++i)
        SetText(form, kBoxes[i], texts[i]);
}

QList<double> Values(const TFrmCalcFtMv &form)
{
    return {form.F, form.T, form.M, form.V, form.P};
}

} // namespace

class FrmCalcFtMvTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    void startsWithOnesWrittenAtShowing()
    {
        TFrmCalcFtMv form;
        QCOMPARE(form.size(), QSize(432, 268));
        QCOMPARE(form.windowTitle(), QStringLiteral("计算动量和冲量"));
        QCOMPARE(Boxes(&form), QStringList(5, "")); // the constructor writes no box
        QCOMPARE(Values(form), QList<double>(5, 1.0));
        for (const char *button : {"BtnCalcF", "BtnCalcT", "BtnCalcM", "BtnCalcV", "BtnCalcP",
                                   "BtnChinese", "BtnEnglish"})
            QVERIFY2(!form.findChild<QPushButton *>(button)->icon().isNull(), button);
        form.show();
        QCOMPARE(Boxes(&form), QStringList(5, "1"));
    }

    void buttons_data()
    {
        QTest::addColumn<QStringList>("typed"); // F, T, M, V, P box texts
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("boxes");    // F, T, M, V, P afterwards
        QTest::addColumn<QList<double>>("values"); // F, T, M, V, P members afterwards
        QTest::addColumn<QString>("error");

        const QStringList ones(5, "1");
        for (const char *button : {"BtnCalcF", "BtnCalcT", "BtnCalcM", "BtnCalcV", "BtnCalcP"})
            QTest::addRow("%s from ones", button)
                << ones << button << ones << QList<double>(5, 1.0) << "";
        QTest::newRow("F = M V / T")
            << QStringList{"9", "4", "2", "3", "1"} << "BtnCalcF"
            << QStringList{"1.5", "4", "2", "3", "1"} << QList<double>{1.5, 4, 2, 3, 1} << "";
        QTest::newRow("P = M V") << QStringList{"1.5", "4", "2", "3", "1"} << "BtnCalcP"
                                 << QStringList{"1.5", "4", "2", "3", "6"}
                                 << QList<double>{1.5, 4, 2, 3, 6} << "";
        QTest::newRow("V = F T / M leaves P")
            << QStringList{"10", "2", "4", "1", "7"} << "BtnCalcV"
            << QStringList{"10", "2", "4", "5", "7"} << QList<double>{10, 2, 4, 5, 7} << "";
        QTest::newRow("T = M V / F")
            << QStringList{"8", "1", "2", "6", "1"} << "BtnCalcT"
            << QStringList{"8", "1.5", "2", "6", "1"} << QList<double>{8, 1.5, 2, 6, 1} << "";
        QTest::newRow("M = F T / V") << QStringList{"3", "1", "1", "9", "1"} << "BtnCalcM"
                                     << QStringList{"3", "1", "0.333333333333333", "9", "1"}
                                     << QList<double>{3, 1, 1.0 / 3, 9, 1} << "";
        // The product is not rounded to double before the division.
        QTest::newRow("product beyond double")
            << QStringList{"1", "1e300", "1e300", "1e300", "1"} << "BtnCalcF"
            << QStringList{"1E300", "1E300", "1E300", "1E300", "1"}
            << QList<double>{1e300, 1e300, 1e300, 1e300, 1} << "";

        // Faults: no box changes, the computed value keeps the number parsed.
        QTest::newRow("T = 0") << QStringList{"2.50", "0", "3", "4", "5"} << "BtnCalcF"
                               << QStringList{"2.50", "0", "3", "4", "5"}
                               << QList<double>{2.5, 0, 3, 4, 5}
                               << "Floating point division by zero.";
        QTest::newRow("T = 0, M = 0")
            << QStringList{"2", "0", "0", "4", "5"} << "BtnCalcF"
            << QStringList{"2", "0", "0", "4", "5"} << QList<double>{2, 0, 0, 4, 5}
            << "Invalid floating point operation.";
        QTest::newRow("F = 0") << QStringList{"0", "2", "3", "4", "5"} << "BtnCalcT"
                               << QStringList{"0", "2", "3", "4", "5"}
                               << QList<double>{0, 2, 3, 4, 5}
                               << "Floating point division by zero.";
        QTest::newRow("V = 0") << QStringList{"1", "2", "3", "0", "5"} << "BtnCalcM"
                               << QStringList{"1", "2", "3", "0", "5"}
                               << QList<double>{1, 2, 3, 0, 5}
                               << "Floating point division by zero.";
        QTest::newRow("M = 0, F = 0")
            << QStringList{"0", "2", "0", "4", "5"} << "BtnCalcV"
            << QStringList{"0", "2", "0", "4", "5"} << QList<double>{0, 2, 0, 4, 5}
            << "Invalid floating point operation.";
        QTest::newRow("momentum overflows")
            << QStringList{"1", "1", "1e200", "1e200", "5"} << "BtnCalcP"
            << QStringList{"1", "1", "1e200", "1e200", "5"} << QList<double>{1, 1, 1e200, 1e200, 5}
            << "Floating point overflow.";
        QTest::newRow("quotient overflows")
            << QStringList{"1e300", "1e10", "1e-10", "1", "5"} << "BtnCalcV"
            << QStringList{"1e300", "1e10", "1e-10", "1", "5"}
            << QList<double>{1e300, 1e10, 1e-10, 1, 5} << "Floating point overflow.";
        QTest::newRow("bad mass") << QStringList{"6", "7", "x", "8", "9"} << "BtnCalcP"
                                  << QStringList{"6", "7", "x", "8", "9"}
                                  << QList<double>{6, 7, 1, 1, 1}
                                  << "'x' is not a valid floating point value.";
    }

    void buttons()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, button);
        QFETCH(QStringList, boxes);
        QFETCH(QList<double>, values);
        QFETCH(QString, error);

        TFrmCalcFtMv form;
        form.show();
        Type(&form, typed);
        BoxRecorder recorder;
        Click(&form, qPrintable(button));

        QCOMPARE(recorder.OnlyText(), error);
        QCOMPARE(recorder.boxes.size(), error.isEmpty() ? 0 : 1);
        QCOMPARE(Boxes(&form), boxes);
        QVERIFY(Values(form) == values); // exact

        // Reopening shows the stored values, typed text being discarded.
        Click(&form, "BtnClose");
        form.show();
        QStringList shown;
        for (double v : values)
            shown << QString::number(v, 'g', 15).toUpper().remove('+');
        QCOMPARE(Boxes(&form), shown);
    }

    void captions_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("texts"); // "Control=text"

        QTest::newRow("Chinese") << false << QStringList{"FrmCalcFtMv=计算动量与冲量",
                                                         "BtnEnglish=英文界面",
                                                         "BtnClose=关闭&Close",
                                                         "GrpBox=计算参数区",
                                                         "BtnCalcP=用M/V计算P",
                                                         "EditP=动量/冲量P(N*s)(kg*s/m):"};
        QTest::newRow("English") << true
                                 << QStringList{"FrmCalcFtMv=Compute momentum with blunt quantity",
                                                "BtnEnglish=English",
                                                "BtnClose=&Close",
                                                "GrpBox=Calculation parameter area",
                                                "BtnCalcP=use M/V Calc P",
                                                "EditP=Momentum/Blunt quantityP(N*s)(kg*s/m):"};
    }

    void captions()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, texts);

        TFrmCalcFtMv form;
        form.show();
        SetText(&form, "EditT", "typed");
        // Over the other language first, by the dialog's own buttons.
        Click(&form, english ? "BtnChinese" : "BtnEnglish");
        Click(&form, english ? "BtnEnglish" : "BtnChinese");
        for (const QString &pair : texts) {
            const qsizetype eq = pair.indexOf('=');
            const QByteArray control = pair.left(eq).toLatin1();
            const QString text = pair.mid(eq + 1);
            QCOMPARE(control == "FrmCalcFtMv" ? form.windowTitle() : Caption(&form, control), text);
        }
        QCOMPARE(Text(&form, "EditT"), QStringLiteral("typed"));
        QCOMPARE(form.T, 1.0);
    }
};

QTEST_MAIN(FrmCalcFtMvTest)
#include "frmcalcftmv_test.moc"
