// The pictures of the calculators mark what the learner gave and what a
// press computed: boxes still holding their start value get no mark, label or
// note; an angle typed in degrees is labelled in degrees; the path's axes fit
// the throw.
#include "calc/frmcalc3dforce.h"
#include "calc/frmcalcacc.h"
#include "calc/frmcalcthrow.h"
#include "common/guitest.h"
#include "ui/panel/graphpanel.h"
#include "ui/panel/graphtoggle.h"

#include <QAccessible>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QTest>

#include <algorithm>

using namespace veltrix;
using veltrix::test::Click;
using veltrix::test::TypeAssignments;

namespace {

// The panel's description of its picture, without the moment's words after
// it ("t = 0 s: …").
QString Description(ui::Form &form)
{
    const QString said = QAccessible::queryAccessibleInterface(form.Graph()->Panel())
                             ->text(QAccessible::Description);
    const qsizetype moment = said.indexOf(QStringLiteral(" t = "));
    return moment < 0 ? said : said.first(moment);
}

// The largest tick label of a chart's axis.
double AxisEnd(ui::Form &form, Qt::Orientation orientation)
{
    auto *view = form.Graph()->Panel()->findChild<QChartView *>(QStringLiteral("Chart1"));
    const auto axes = view->chart()->axes(orientation);
    auto *axis = qobject_cast<QCategoryAxis *>(axes.value(0));
    double end = 0;
    for (const QString &label : axis->categoriesLabels())
        end = std::max(end, label.toDouble());
    return end;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    // A and T typed, V0 and X0 left at their start values, V and then Xt
    // computed: only the computed boxes are marked, and the start value of
    // Xt (1, not on the curve) is no "does not agree" note.
    void startValuesAreNotMarked()
    {
        TFrmCalcAcc form;
        form.show();
        Click(&form, "BtnEnglish");
        Click(&form, "BtnGraph");
        QCOMPARE(Description(form), QStringLiteral("velocity–time, position–time."));
        TypeAssignments(&form, {"EditA=2", "EditT=3"});
        Click(&form, "BtnCalcV");
        QCOMPARE(Description(form),
                 QStringLiteral("velocity–time, position–time. Marked points: T = 3, V = 7."));
        Click(&form, "BtnCalcXt");
        QCOMPARE(Description(form), QStringLiteral("velocity–time, position–time. Marked points: "
                                                   "T = 3, V = 7; T = 3, Xt = 13."));
        // After Clear nothing is known; Solve finds the rest from the givens.
        Click(&form, "BtnClear");
        TypeAssignments(&form, {"EditV0=0", "EditXt=402 m", "EditA=26.0 m/s²"});
        Click(&form, "BtnSolve");
        QVERIFY2(Description(form).contains(QStringLiteral("Xt = 402")) &&
                     Description(form).contains(QStringLiteral(", V = 144.582")),
                 qPrintable(Description(form)));
        QVERIFY(!Description(form).contains(QStringLiteral("does not agree")));
    }

    // 30° typed in degrees is labelled "30°"; the path's axes reach about as
    // far as the 35 m throw and its 5 m height (no empty half).
    void degreesAndAxesOfTheThrow()
    {
        TFrmCalcThrow form;
        form.show();
        Click(&form, "BtnEnglish");
        Click(&form, "BtnGraph");
        TypeAssignments(&form, {"EditV0=20", "EditADegree=30"});
        Click(&form, "BtnCalcA");
        Click(&form, "BtnCalcL");
        const QString drawn = Description(form);
        QVERIFY2(drawn.contains(QStringLiteral("L = 35.348")) &&
                     drawn.contains(QStringLiteral("V0 = 20, A = 30°")) &&
                     !drawn.contains(QStringLiteral("H = ")) &&
                     !drawn.contains(QStringLiteral("does not agree")),
                 qPrintable(drawn));
        QCOMPARE(AxisEnd(form, Qt::Horizontal), 40.0);
        QVERIFY2(AxisEnd(form, Qt::Vertical) <= 10,
                 qPrintable(QString::number(AxisEnd(form, Qt::Vertical))));

        // An angle Solve found from a range is labelled in degrees too; typed
        // in radians, in radians.
        Click(&form, "BtnClear");
        TypeAssignments(&form, {"EditV0=20", "EditL=35.348"});
        Click(&form, "BtnSolve");
        QVERIFY2(Description(form).contains(QStringLiteral("V0 = 20, A = 30")) &&
                     Description(form).contains(QStringLiteral("°")),
                 qPrintable(Description(form)));
        TypeAssignments(&form, {"EditA=0.5"});
        Click(&form, "BtnCalcL");
        QVERIFY2(Description(form).contains(QStringLiteral("V0 = 20, A = 0.5,")) ||
                     Description(form).contains(QStringLiteral("V0 = 20, A = 0.5.")),
                 qPrintable(Description(form)));

        // The force's angles typed in degrees, the rest found by Solve.
        TFrmCalc3DForce force;
        force.show();
        force.SetEnglishCaptions();
        Click(&force, "BtnGraph");
        Click(&force, "BtnClear");
        TypeAssignments(&force,
                        {"EditTotalF=10 N", "EditAngleXYDegree=30", "EditAngleXYZDegree=20"});
        Click(&force, "BtnSolve");
        QVERIFY2(Description(force).contains(QStringLiteral("AngleXY = 30°; AngleXYZ = 20°.")),
                 qPrintable(Description(force)));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
