// The pictures of the calculators of one body in their panels: drawn from
// the values of the last press, described to screen readers in the panel's
// language, and in the worksheet as the other pictures are.
#include "calc/frmcalcforce.h"
#include "calc/frmcalcftmv.h"
#include "calc/frmcalcmvev.h"
#include "common/guitest.h"
#include "ui/panel/graphpanel.h"

#include <QAccessible>
#include <QTest>

#include <functional>
#include <memory>

using namespace veltrix;
using veltrix::test::Click;
using veltrix::test::TypeAssignments;

namespace {

// The interface is used without a check, so w must be a widget that has an accessible interface.
QString Description(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

} // namespace

class BodyPanelsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first row, so the application is set up before a form is
    // made.
    void initTestCase() { ui::Application::Initialise(); }

    void drawnDescribedAndOnTheWorksheet_data()
    {
        QTest::addColumn<std::function<std::unique_ptr<ui::Form>()>>("make");
        // A step with "=" types a value into the named box, and one without names a button to
        // click. They run in order, so the press comes last.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("before"); // described before the steps (no start values)
        QTest::addColumn<QString>("after");  // and after, in English
        using Make = std::function<std::unique_ptr<ui::Form>()>;
        // 3 · (-2) = -6, and the minus sign is what the text tells as "to the left". Make gives
        // the lambda the column's exact type, which QFETCH needs.
        QTest::newRow("F = M·a") << Make([] { return std::make_unique<TFrmCalcForce>(); })
                                 << QStringList{"EditM=3", "EditA=-2", "BtnCalcF"}
                                 << "力 F，加速度 a。"
                                 << "the force F = -6 N (to the left)";
        // No values before the first press: the boxes' "1" is no press's.
        QTest::newRow("momentum and energy")
            << Make([] { return std::make_unique<TFrmCalcMVEv>(); })
            << QStringList{"EditM=2", "EditV=3", "BtnCalcP"} << "还没有计算"
            << "momentum P = 6 N·s, kinetic energy Ev = 9 J";
        // Both products are 6: M·V = 2 · 3, and F·T = 1.5 · 4 with F = 6 / 4.
        QTest::newRow("impulse") << Make([] { return std::make_unique<TFrmCalcFtMv>(); })
                                 << QStringList{"EditM=2", "EditV=3", "EditT=4", "BtnCalcF"}
                                 << "冲量 F·T；动量 p = M·V。"
                                 << "the impulse F·T = 6 N·s; the momentum p = M·V = 6 N·s";
    }
    void drawnDescribedAndOnTheWorksheet()
    {
        QFETCH(std::function<std::unique_ptr<ui::Form>()>, make);
        QFETCH(QStringList, steps);
        QFETCH(QString, before);
        QFETCH(QString, after);
        std::unique_ptr<ui::Form> form = make();
        form->show();
        // The panel is made at its first showing, so Panel() is asked for only after this click.
        Click(form.get(), "BtnGraph");
        ui::GraphPanel *panel = form->Graph()->Panel();
        QVERIFY2(Description(panel).contains(before), qPrintable(Description(panel)));
        // The switch comes after the check of the Chinese text and before the steps, as the text
        // after them is expected in English.
        if (auto *force = qobject_cast<TFrmCalcForce *>(form.get()))
            force->SetWorkingLanguage(UiLanguage::English);
        else
            Click(form.get(), "BtnEnglish");
        for (const QString &step : steps) {
            if (step.contains(u'='))
                TypeAssignments(form.get(), {step});
            else
                Click(form.get(), qPrintable(step));
        }
        // Asked for anew, because the picture widget can change with a press: momentum and energy
        // show a reason until they have values.
        QCOMPARE(panel->PictureWidget()->objectName(), QStringLiteral("GraphVectors"));
        QVERIFY2(Description(panel).contains(after), qPrintable(Description(panel)));
        QVERIFY(panel->MakeWorksheet().picture);
        QVERIFY(panel->PictureSvg().contains("<path"));
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output is included below it.
QTEST_MAIN(BodyPanelsTest)
#include "bodypanels_test.moc"
