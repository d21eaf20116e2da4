#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
QT_END_NAMESPACE

namespace veltrix::ui {

// The labels of a chart's marked points. Each stands on a light ground
// beside its point, inside the plot area, clear of the other labels, the
// marks, the curve, the arrow and the time cursor's line at the start;
// one that has to stand further off is joined to its point by a thin line.
// A label of several values that finds no clear place near its point on one
// line takes a line for each, where that finds a clearer or nearer one.
// They are placed again whenever the chart lays out its plot area. They lie
// over the curve and the cursor. It lives as long as its chart.
class ChartLabels : public QObject {
    Q_OBJECT
public:
    // `curve` is the series the chart's axes belong to; with `timeAcross`
    // the cursor's line stands at the start of the time axis at first.
    ChartLabels(QChart *chart, QLineSeries *curve, bool timeAcross, const QFont &font);

    // A label at a point given in the values of the chart's axes.
    void Add(QPointF at, const QString &text, const QColor &colour);
    // A line the labels keep clear of, besides the curve (an arrow).
    void AvoidSeries(QLineSeries *series) { avoid_.push_back(series); }

    // Each label as placed now, in the chart's coordinates: its point, its
    // place, and whether a leader joins them.
    struct Placed {
        QPointF point;
        QRectF place;
        bool leader;
    };
    std::vector<Placed> Placement() const;

private:
    void Place();

    struct Label {
        QPointF at;
        QString text;
        QGraphicsRectItem *ground;
        QGraphicsSimpleTextItem *item;
        QGraphicsLineItem *leader;
    };
    // Shows the text on the label's ground.
    static void SetText(const Label &label, const QString &text);

    QChart *chart_;
    QLineSeries *curve_;
    bool timeAcross_;
    QFont font_;
    std::vector<QLineSeries *> avoid_;
    std::vector<Label> labels_;
};

} // namespace veltrix::ui
