/*
 * Draws one moment over a chart as a dot and, where time runs across, a vertical line. MoveTo,
 * Hide and SetQuiet record state and then call Place, the one spot where the items are shown and
 * moved. The plot area's change signal calls it too, since the same point then maps to other
 * pixels.
 */
#include "ui/drawing/chartcursor.h"

#include <QBrush>
#include <QChart>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QPen>

#include <cmath>

namespace veltrix::ui {
namespace {

const QColor kCursorColour(230, 120, 0);
// A ring, so that a mark the moment reaches stays in sight inside it.
constexpr double kDotRadius = 7;

} // namespace

ChartCursor::ChartCursor(QChart *chart, QAbstractSeries *series, bool timeAcross, ToValue toValue)
    : QObject(chart), chart_(chart), series_(series), timeAcross_(timeAcross),
      toValue_(std::move(toValue)), line_(new QGraphicsLineItem(chart)),
      dot_(
          new QGraphicsEllipseItem(-kDotRadius, -kDotRadius, 2 * kDotRadius, 2 * kDotRadius, chart))
{
    QPen pen(kCursorColour, 1.5);
    pen.setCosmetic(true);
    line_->setPen(pen);
    dot_->setPen(QPen(kCursorColour, 2.5));
    dot_->setBrush(Qt::NoBrush);
    // Over the curve and the marks, under the labels.
    line_->setZValue(8);
    dot_->setZValue(9);
    line_->hide();
    dot_->hide();
    connect(chart, &QChart::plotAreaChanged, this, &ChartCursor::Place);
}

void ChartCursor::MoveTo(graph::Point point)
{
    at_ = point;
    // A point without finite coordinates has no place on the chart, so it hides the cursor as Hide
    // does.
    shown_ = std::isfinite(point.x) && std::isfinite(point.y);
    Place();
}

void ChartCursor::Hide()
{
    shown_ = false;
    Place();
}

void ChartCursor::SetQuiet(bool quiet)
{
    quiet_ = quiet;
    Place();
}

void ChartCursor::Place()
{
    if (!shown_ || quiet_) {
        line_->hide();
        dot_->hide();
        return;
    }
    const QRectF area = chart_->plotArea();
    const QPointF at = chart_->mapToPosition(toValue_(at_), series_);
    if (timeAcross_) {
        line_->setLine(at.x(), area.top(), at.x(), area.bottom());
        line_->show();
    }
    // The ellipse's rectangle is centred on its own origin, so this position is its middle.
    dot_->setPos(at);
    dot_->show();
}

} // namespace veltrix::ui
