#pragma once

#include "core/pictures/graph.h"

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QRectF>
#include <QSizeF>

QT_BEGIN_NAMESPACE
class QCategoryAxis;
class QChart;
QT_END_NAMESPACE

namespace veltrix::ui {

// Places values of one axis inside the chart's 0..1.
struct AxisScale {
    double min;
    double width;
    double operator()(double v) const { return (v - min) / width; }
};

// The two axes of a chart: each runs over 0..1 inside the chart (a little
// beyond at its ends, so that marks there are whole) and carries the labels
// of the ticks the core chose. Whenever the chart lays out its plot area,
// tick labels are dropped (keeping every second, fifth, tenth, ...) until
// those left fit beside one another there, so that none is cut short.
class ChartAxes : public QObject {
    Q_OBJECT
public:
    // Readies the plot's axes for a chart whose plot area is about `room`
    // pixels: room above the highest mark for its label, one unit as long
    // on both axes where the plot asks for it (the plot area then taking the
    // ranges' shape, so that they stay fitted to what is drawn), and as many
    // ticks as fit. Such a plot area stays at least `leastWidth` wide, so
    // that the chart's title above it is not cut short.
    static void Fit(graph::Plot &plot, QSizeF room, QChar separator, const QFont &font,
                    double leastWidth = 0);

    // Adds the axes of a plot readied by Fit to the chart; `room` is as
    // given to Fit, and so is `leastWidth`.
    ChartAxes(QChart *chart, const graph::Plot &plot, QSizeF room, const QFont &font,
              double leastWidth = 0);

    QCategoryAxis *X() const { return x_; }
    QCategoryAxis *Y() const { return y_; }
    AxisScale XScale() const { return {xAxis_.min, xAxis_.max - xAxis_.min}; }
    AxisScale YScale() const { return {yAxis_.min, yAxis_.max - yAxis_.min}; }

private:
    void FitToPlotArea(const QRectF &area);
    // Sets the margins that give the plot area the ranges' shape; false
    // where it has it already.
    bool KeepEqualScale(const QRectF &area);

    graph::Axis xAxis_;
    graph::Axis yAxis_;
    QFont font_;
    double leastWidth_;
    QCategoryAxis *x_;
    QCategoryAxis *y_;
    // Every how many ticks a label is kept. Fewer labels on the left make
    // the plot area wider only, so laying the chart out again settles.
    int xEvery_ = 1;
    int yEvery_ = 1;
    // The chart of a plot with one unit as long on both axes, else null; its
    // own margins and what they gained.
    QChart *chart_;
    QMargins margins_;
    QSizeF extra_;
};

} // namespace veltrix::ui
