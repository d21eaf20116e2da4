// The labels of the charts at the dialogs' own sizes, with values whose
// labels crowd one another: each by its mark (or joined to it by a leader),
// inside the plot area, over no other label, mark, curve, arrow or the time
// cursor's first place; no tick label cut short.
#include "calc/frmcalcacc.h"
#include "calc/frmcalcfall.h"
#include "calc/frmcalcthrow.h"
#include "calc/frmcalcup.h"
#include "common/guitest.h"
#include "ui/drawing/chartlabels.h"
#include "ui/drawing/labelplacer.h"
#include "ui/panel/graphpanel.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTest>

#include <functional>
#include <memory>

using namespace veltrix;
using veltrix::test::Click;
using veltrix::test::TypeAssignments;

namespace {

using Make = std::function<std::unique_ptr<ui::Form>()>;

// The dialog after the steps ("EditX=text" types, "BtnX" presses), its
// panel shown at the size it first has.
template <typename F> Make Dialog(const QStringList &steps)
{
    return [steps] {
        auto form = std::make_unique<F>();
        form->show();
        for (const QString &step : steps) {
            if (step.contains(u'='))
                TypeAssignments(form.get(), {step});
            else
                Click(form.get(), qPrintable(step));
        }
        Click(form.get(), "BtnGraph");
        // At the size the panel first has where the screen has room for it
        // (the tests' screen is smaller), drawn again once resized.
        form->resize(form->Graph()->FirstSize());
        QTest::qWait(400);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return std::unique_ptr<ui::Form>(std::move(form));
    };
}

// The segments of a series, in the chart's coordinates.
std::vector<QLineF> Segments(QChart *chart, QLineSeries *series)
{
    std::vector<QLineF> segments;
    const QList<QPointF> points = series->points();
    for (qsizetype i = 1; i < points.size(); ++i)
        segments.emplace_back(chart->mapToPosition(points[i - 1], series),
                              chart->mapToPosition(points[i], series));
    return segments;
}

bool Crosses(const QLineF &line, const QRectF &r)
{
    if (r.contains(line.p1()) || r.contains(line.p2()))
        return true;
    const QLineF edges[] = {{r.topLeft(), r.topRight()},
                            {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()},
                            {r.bottomLeft(), r.topLeft()}};
    for (const QLineF &edge : edges)
        if (line.intersects(edge) == QLineF::BoundedIntersection)
            return true;
    return false;
}

} // namespace

class ChartLabelsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Application::Initialise(); }

    // A label keeps clear of the whole dot of a mark (radius 4), not only of
    // its centre: here the nearest place, above the point, ends 3 px short
    // of another mark's centre.
    void labelsKeepClearOfWholeMarks()
    {
        ui::LabelPlacer placer(QRectF(0, 0, 400, 300));
        const QPointF anchor(100, 150);
        const QSizeF size(60, 18);
        const QPointF other(anchor.x(), anchor.y() - 5 - size.height() - 3);
        placer.Avoid(other, 100);
        const QRectF place = placer.Place(anchor, size);
        QVERIFY(!place.adjusted(-4, -4, 4, 4).contains(other));
    }

    void crowdedLabelsReadAtAGlance_data()
    {
        QTest::addColumn<Make>("make");
        // Tpeak, H, T and Yt all at the top, in fifteen digits.
        QTest::newRow("vertical throw to its top")
            << Dialog<TFrmCalcUp>({"EditH0=0", "EditV0=20", "EditG=9.8", "BtnCalcTpeak", "BtnCalcH",
                                   "EditT=2.04081632653061", "BtnCalcYt"});
        // Boxes typed off the curve: three notes take the chart's height.
        QTest::newRow("vertical throw, boxes off the curve") << Dialog<TFrmCalcUp>(
            {"EditTpeak=1.5", "EditH=2", "EditT=1.5", "EditYt=2", "BtnCalcVyt"});
        // The launch arrow's label, the top, and T at the landing with L.
        QTest::newRow("inclined throw to its landing") << Dialog<TFrmCalcThrow>(
            {"EditV0=20", "EditADegree=30", "BtnCalcA", "BtnCalcVx0", "BtnCalcVy0",
             "EditT=2.04081632653061", "BtnCalcXt", "BtnCalcH", "BtnCalcL"});
        QTest::newRow("steep throw") << Dialog<TFrmCalcThrow>(
            {"EditV0=10", "EditADegree=80", "BtnCalcA", "BtnCalcVx0", "BtnCalcVy0", "EditT=1",
             "BtnCalcXt", "BtnCalcH", "BtnCalcL"});
        QTest::newRow("free fall, T at the landing") << Dialog<TFrmCalcFall>(
            {"EditH0=20", "EditG=9.8", "BtnCalcT", "BtnCalcYt", "BtnCalcVt"});
        QTest::newRow("accelerated, long numbers")
            << Dialog<TFrmCalcAcc>({"EditA=-0.000123456789", "EditV0=123456.789",
                                    "EditT=98765.4321", "BtnCalcV", "BtnCalcXt"});
    }
    void crowdedLabelsReadAtAGlance()
    {
        QFETCH(Make, make);
        const std::unique_ptr<ui::Form> form = make();
        const auto views = form->Graph()->Panel()->findChildren<QChartView *>();
        int charts = 0;
        for (QChartView *view : views) {
            if (view->isHidden())
                continue;
            ++charts;
            QChart *chart = view->chart();
            const QRectF area = chart->plotArea();
            // The curve first, then the arrow of a throw; the marks.
            std::vector<QLineF> lines;
            std::vector<QPointF> marks;
            bool first = true;
            for (QAbstractSeries *series : chart->series()) {
                if (auto *dots = qobject_cast<QScatterSeries *>(series)) {
                    for (const QPointF &p : dots->points())
                        marks.push_back(chart->mapToPosition(p, dots));
                } else if (auto *line = qobject_cast<QLineSeries *>(series)) {
                    const std::vector<QLineF> segments = Segments(chart, line);
                    lines.insert(lines.end(), segments.begin(), segments.end());
                    // The cursor's first place: the start of the time.
                    if (first && !segments.empty() && form->objectName() != u"FrmCalcThrow") {
                        const double x = segments.front().p1().x();
                        lines.emplace_back(x, area.top(), x, area.bottom());
                    }
                    first = false;
                }
            }
            const auto labels = chart->findChildren<ui::ChartLabels *>();
            QCOMPARE(labels.size(), 1);
            const std::vector<ui::ChartLabels::Placed> placed = labels.front()->Placement();
            QVERIFY(!placed.empty());
            for (std::size_t i = 0; i < placed.size(); ++i) {
                const QRectF r = placed[i].place;
                const QString where = QStringLiteral("label %1 at %2,%3 %4x%5")
                                          .arg(i)
                                          .arg(r.x())
                                          .arg(r.y())
                                          .arg(r.width())
                                          .arg(r.height());
                QVERIFY2(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r), qPrintable(where));
                const double distance = ui::LabelPlacer::Distance(placed[i].point, r);
                QVERIFY2(distance <= ui::LabelPlacer::kNear || placed[i].leader, qPrintable(where));
                QVERIFY2(distance <= 4 * r.height(), qPrintable(where));
                for (std::size_t j = 0; j < i; ++j)
                    QVERIFY2(!placed[j].place.intersects(r), qPrintable(where));
                const QRectF inside = r.adjusted(1, 1, -1, -1);
                for (const QLineF &line : lines)
                    QVERIFY2(!Crosses(line, inside), qPrintable(where));
                for (const QPointF &mark : marks)
                    QVERIFY2(!r.adjusted(-3, -3, 3, 3).contains(mark), qPrintable(where));
            }
            // Qt Charts cuts a tick label that has no room short with dots.
            int ticks = 0;
            for (QGraphicsItem *item : chart->scene()->items()) {
                const auto *text = dynamic_cast<QGraphicsTextItem *>(item);
                if (!text || !text->isVisible() || !chart->isAncestorOf(text))
                    continue;
                ++ticks;
                QVERIFY2(!text->toPlainText().contains(QStringLiteral("...")) &&
                             !text->toPlainText().contains(QChar(0x2026)),
                         qPrintable(text->toPlainText()));
            }
            QVERIFY(ticks >= 4);
        }
        QVERIFY(charts > 0);
    }
};

QTEST_MAIN(ChartLabelsTest)
#include "chartlabels_test.moc"
