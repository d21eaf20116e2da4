#pragma once

#include "core/pictures/graph.h"

#include <QObject>
#include <QPointF>

#include <functional>

QT_BEGIN_NAMESPACE
class QAbstractSeries;
class QChart;
class QGraphicsEllipseItem;
class QGraphicsLineItem;
QT_END_NAMESPACE

namespace veltrix::ui {

// The moment over one chart: on a plot against time a line across the plot
// area at the moment's time and a dot where it meets the curve; on a path a
// dot at the body's place. Its items lie over the chart, which is never drawn
// again for them: moving them repaints only the strips they leave and enter.
// It lives as long as its chart.
class ChartCursor : public QObject {
    Q_OBJECT
public:
    using ToValue = std::function<QPointF(graph::Point)>;

    // `toValue` places a point of the plot in the values of the chart's axes;
    // `series` is the curve the axes belong to.
    ChartCursor(QChart *chart, QAbstractSeries *series, bool timeAcross, ToValue toValue);

    void MoveTo(graph::Point point);
    void Hide();
    // While quiet, it is not drawn, wherever it stands.
    void SetQuiet(bool quiet);

private:
    void Place();

    QChart *chart_;
    QAbstractSeries *series_;
    bool timeAcross_;
    ToValue toValue_;
    QGraphicsLineItem *line_;
    QGraphicsEllipseItem *dot_;
    graph::Point at_;
    bool shown_ = false;
    bool quiet_ = false;
};

} // namespace veltrix::ui
