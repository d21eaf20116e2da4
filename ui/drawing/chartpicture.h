#pragma once

#include "core/motion/moment.h"
#include "core/pictures/graph.h"

#include <QWidget>

#include <functional>
#include <vector>

QT_BEGIN_NAMESPACE
class QChartView;
class QChart;
class QGridLayout;
class QLabel;
class QLineSeries;
QT_END_NAMESPACE

namespace veltrix::ui {

class ChartCursor;
class ChartLabels;

// Function graphs drawn with Qt Charts: one chart per plot, side by side
// when the widget is wider than tall, else one above the other. Each axis
// runs over 0..1 inside the chart and carries the labels the core chose, so
// numbers of any magnitude are drawn alike. The graph's notes stand in a
// line below the charts.
class ChartPicture : public QWidget {
    Q_OBJECT
public:
    explicit ChartPicture(QWidget *parent = nullptr);

    // Replaces what is drawn; the graph has no reason.
    void Show(const graph::Graph &graph, QChar separator);
    // Draws the moment of the motion over the charts drawn now, moving only
    // its cursor (an invalid moment hides it).
    void ShowMoment(const graph::Moment &moment, const graph::Motion &motion);
    // Leaves the moment out of the charts (a picture written before the
    // user moved the time), or draws it again.
    void SetMomentQuiet(bool quiet);

    // A chart as drawn: its curve, and where a point of its plot lies in the
    // values of its axes.
    struct Drawn {
        QChart *chart = nullptr;
        QLineSeries *curve = nullptr;
        std::function<QPointF(graph::Point)> toValue;
        ChartCursor *cursor = nullptr; // made at the first moment
        ChartLabels *labels = nullptr;
    };

private:
    QGridLayout *layout_;
    QLabel *notes_;
    std::vector<QChartView *> views_;
    std::vector<Drawn> drawn_;
    bool quiet_ = false;
};

} // namespace veltrix::ui
