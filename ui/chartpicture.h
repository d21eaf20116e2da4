#pragma once

#include "core/graph.h"

#include <QWidget>

#include <vector>

QT_BEGIN_NAMESPACE
class QChartView;
class QGridLayout;
QT_END_NAMESPACE

namespace veltrix::ui {

// Function graphs drawn with Qt Charts: one chart per plot, side by side
// when the widget is wider than tall, else one above the other. Each axis
// runs over 0..1 inside the chart and carries the labels the core chose, so
// numbers of any magnitude are drawn alike.
class ChartPicture : public QWidget {
    Q_OBJECT
public:
    explicit ChartPicture(QWidget *parent = nullptr);

    // Replaces what is drawn; the graph has no reason.
    void Show(const graph::Graph &graph, QChar separator);

private:
    QGridLayout *layout_;
    std::vector<QChartView *> views_;
};

} // namespace veltrix::ui
