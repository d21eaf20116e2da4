// The force, mass and acceleration dialog, driven through its controls: the
// number text, the fault semantics (what is stored, what is rewritten, the
// message) and the dialog's fixed behaviour.
#include "calc/frmcalcforce.h"
#include "common/guitest.h"

#include <QKeyEvent>
#include <QTest>
#include <QTimer>

using namespace veltrix;
using veltrix::test::BoxRecorder;
using veltrix::test::Click;
using veltrix::test::SetText;
using veltrix::test::Text;

class FrmCalcForceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    void startsWithOnes()
    {
        TFrmCalcForce form;
        QCOMPARE(form.objectName(), QStringLiteral("FrmCalcForce"));
        QCOMPARE(Text(&form, "EditF"), QStringLiteral("1"));
        QCOMPARE(Text(&form, "EditM"), QStringLiteral("1"));
        QCOMPARE(Text(&form, "EditA"), QStringLiteral("1"));
        QCOMPARE(form.size(), QSize(438, 216));
        QCOMPARE(form.windowTitle(), QStringLiteral("力的简单计算Force Simple Calc"));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("boxes");    // F, M, A texts afterwards
        QTest::addColumn<QList<double>>("values"); // F, M, A members afterwards
        QTest::addColumn<QString>("error");

        QTest::newRow("A from F and M")
            << "10"
            << "4"
            << " 7 "
            << "BtnCalcA" << QStringList{"10", "4", "2.5"} << QList<double>{10, 4, 2.5} << "";
        QTest::newRow("a third") << "1"
                                 << "3"
                                 << "0"
                                 << "BtnCalcA" << QStringList{"1", "3", "0.333333333333333"}
                                 << QList<double>{1, 3, 1.0 / 3} << "";
        QTest::newRow("F from M and A")
            << "0"
            << "1.5e2"
            << "-2"
            << "BtnCalcF" << QStringList{"-300", "150", "-2"} << QList<double>{-300, 150, -2} << "";
        QTest::newRow("division by zero")
            << "5"
            << "7.50"
            << "0"
            << "BtnCalcM" << QStringList{"5", "7.50", "0"} << QList<double>{5, 7.5, 0}
            << "Floating point division by zero.";
        QTest::newRow("zero by zero")
            << "0"
            << "2"
            << "0"
            << "BtnCalcM" << QStringList{"0", "2", "0"} << QList<double>{0, 2, 0}
            << "Invalid floating point operation.";
        QTest::newRow("product overflow")
            << "3"
            << "1e300"
            << "1e300"
            << "BtnCalcF" << QStringList{"3", "1e300", "1e300"} << QList<double>{3, 1e300, 1e300}
            << "Floating point overflow.";
        QTest::newRow("quotient overflow")
            << "1e300"
            << "1e-300"
            << "9"
            << "BtnCalcA" << QStringList{"1e300", "1e-300", "9"} << QList<double>{1e300, 1e-300, 9}
            << "Floating point overflow.";
        // Boxes are read A, M, F: A is stored before the bad M stops the read.
        QTest::newRow("letter in M")
            << "8"
            << "x"
            << "4"
            << "BtnCalcF" << QStringList{"8", "x", "4"} << QList<double>{1, 1, 4}
            << "'x' is not a valid floating point value.";
        QTest::newRow("empty box")
            << ""
            << "2"
            << "3"
            << "BtnCalcF" << QStringList{"", "2", "3"} << QList<double>{1, 2, 3}
            << "'' is not a valid floating point value.";
        QTest::newRow("1e999 overflows on store")
            << "2"
            << "2"
            << "1e999"
            << "BtnCalcF" << QStringList{"2", "2", "1e999"} << QList<double>{1, 1, 1}
            << "Floating point overflow.";
        QTest::newRow("1e1000 is no number")
            << "2"
            << "2"
            << "1e1000"
            << "BtnCalcF" << QStringList{"2", "2", "1e1000"} << QList<double>{1, 1, 1}
            << "'1e1000' is not a valid floating point value.";
        QTest::newRow("tab is not a blank")
            << "\t2"
            << "2"
            << "2"
            << "BtnCalcA" << QStringList{"\t2", "2", "2"} << QList<double>{1, 2, 2}
            << "'\t2' is not a valid floating point value.";
        QTest::newRow("minus zero and tiny")
            << "-."
            << "1E-400"
            << "5"
            << "BtnCalcF" << QStringList{"0", "0", "5"} << QList<double>{0, 0, 5} << "";
    }

    void buttons()
    {
        QFETCH(QString, f);
        QFETCH(QString, m);
        QFETCH(QString, a);
        QFETCH(QString, button);
        QFETCH(QStringList, boxes);
        QFETCH(QList<double>, values);
        QFETCH(QString, error);

        TFrmCalcForce form;
        BoxRecorder recorder;
        SetText(&form, "EditF", f);
        SetText(&form, "EditM", m);
        SetText(&form, "EditA", a);
        Click(&form, qPrintable(button));

        QCOMPARE(recorder.boxes.size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty()) {
            QCOMPARE(recorder.boxes.front().text, error);
            QCOMPARE(recorder.boxes.front().caption, ui::Application::Title());
            QCOMPARE(recorder.boxes.front().icon, ui::BoxIcon::Critical);
        }
        QCOMPARE((QStringList{Text(&form, "EditF"), Text(&form, "EditM"), Text(&form, "EditA")}),
                 boxes);
        QCOMPARE(form.F, values[0]);
        QCOMPARE(form.M, values[1]);
        QCOMPARE(form.A, values[2]);
    }

    void faultLeavesTheEnvironmentSound()
    {
        TFrmCalcForce form;
        BoxRecorder recorder;
        SetText(&form, "EditA", "0");
        Click(&form, "BtnCalcM");
        SetText(&form, "EditA", "2");
        Click(&form, "BtnCalcM");
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(Text(&form, "EditM"), QStringLiteral("0.5"));
    }

    void typedTextSurvivesReopening()
    {
        TFrmCalcForce form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(form.focusWidget());
        QCOMPARE(form.focusWidget()->objectName(), QStringLiteral("EditF"));
        SetText(&form, "EditM", "abc");
        Click(&form, "BitBtn4");
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        form.show();
        QCOMPARE(Text(&form, "EditM"), QStringLiteral("abc"));
    }

    void escapeAndEnterDoNotClose()
    {
        TFrmCalcForce form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::keyClick(&form, Qt::Key_Escape);
        QTest::keyClick(form.findChild<QWidget *>("EditF"), Qt::Key_Return);
        QVERIFY(form.isVisible());
    }
};

QTEST_MAIN(FrmCalcForceTest)
#include "frmcalcforce_test.moc"
