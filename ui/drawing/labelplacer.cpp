/*
 * Picks places for labels by trial: Best makes rings of candidate places round a point, Cost
 * prices each against what Avoid, Take and Place have recorded, and the cheapest wins, the nearer
 * one on a tie. The order of calls matters: what is to be avoided has to be recorded before a
 * label is placed, and a label placed is an obstacle to those after it. Best itself records
 * nothing, so its caller has to Take the place it uses.
 */
#include "ui/drawing/labelplacer.h"

#include <algorithm>
#include <cmath>

namespace veltrix::ui {
namespace {

constexpr double kGap = 5;
// A mark is drawn as a dot of this radius round its point: a label keeps
// clear of all of it.
constexpr double kMarkRadius = 4;
// Places are tried at this many distances from the point, half a line apart.
constexpr int kRings = 12;

// Whether the segment passes through the rectangle.
bool Crosses(const QLineF &line, const QRectF &r)
{
    // An end inside covers a segment that lies wholly within the rectangle and meets no edge; the
    // edges below catch one that passes through with both ends outside.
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

int LabelPlacer::Cost(const QRectF &r) const
{
    int cost = 0;
    for (const QRectF &other : placed_)
        cost += other.intersects(r) ? 1000 : 0;
    const QRectF clear = r.adjusted(-kMarkRadius, -kMarkRadius, kMarkRadius, kMarkRadius);
    for (const WeightedPoint &p : points_)
        cost += clear.contains(p.point) ? p.weight : 0;
    const QRectF core = r.adjusted(-2, -2, 2, 2);
    for (const WeightedLine &l : lines_)
        cost += Crosses(l.line, core) ? l.weight : 0;
    return cost;
}

double LabelPlacer::Distance(QPointF point, const QRectF &r)
{
    // Between the two sides both differences are negative and 0 wins. A point 6 to the left of the
    // rectangle and 8 above it is 10 away.
    const double dx = std::max({r.left() - point.x(), 0.0, point.x() - r.right()});
    const double dy = std::max({r.top() - point.y(), 0.0, point.y() - r.bottom()});
    return std::hypot(dx, dy);
}

QLineF LabelPlacer::Leader(QPointF anchor, const QRectF &place)
{
    if (Distance(anchor, place) <= kNear)
        return {};
    const QPointF nearest(std::clamp(anchor.x(), place.left(), place.right()),
                          std::clamp(anchor.y(), place.top(), place.bottom()));
    return {anchor, nearest};
}

QRectF LabelPlacer::Place(QPointF anchor, QSizeF size)
{
    const QRectF chosen = Best(anchor, size).place;
    placed_.push_back(chosen);
    return chosen;
}

LabelPlacer::Choice LabelPlacer::Best(QPointF anchor, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    QRectF chosen;
    int least = 0;
    double nearest = 0;
    for (int ring = 0; ring < kRings; ++ring) {
        // For a label 16 high the gaps are 5, 13, 21 and so on up to 93.
        const double gap = kGap + ring * h / 2;
        const QPointF corners[] = {
            {anchor.x() + gap, anchor.y() - gap - h},
            {anchor.x() - gap - w, anchor.y() - gap - h},
            {anchor.x() + gap, anchor.y() + gap},
            {anchor.x() - gap - w, anchor.y() + gap},
            {anchor.x() - w / 2, anchor.y() - gap - h},
            {anchor.x() - w / 2, anchor.y() + gap},
            {anchor.x() + gap, anchor.y() - h / 2},
            {anchor.x() - gap - w, anchor.y() - h / 2},
        };
        for (const QPointF &corner : corners) {
            QRectF r(corner, size);
            // In bounds from 0 to 100, a label 30 wide that would start at 90 is moved to 70. The
            // inner max keeps the clamp's limits in order when the label is larger than the
            // bounds; it then starts at their left or top edge.
            r.moveLeft(std::clamp(r.left(), bounds_.left(),
                                  std::max(bounds_.left(), bounds_.right() - w)));
            r.moveTop(
                std::clamp(r.top(), bounds_.top(), std::max(bounds_.top(), bounds_.bottom() - h)));
            const int cost = Cost(r);
            const double distance = Distance(anchor, r);
            if (chosen.isNull() || cost < least || (cost == least && distance < nearest)) {
                chosen = r;
                least = cost;
                nearest = distance;
            }
        }
        // Further out only while every place here covers something.
        if (least == 0)
            break;
    }
    return {chosen, least};
}

QString LabelPlacer::Fitted(const QString &label, const QFontMetricsF &metrics, double width)
{
    if (metrics.horizontalAdvance(label) <= width)
        return label;
    QString broken = label;
    // Each comma followed by a space breaks, so "a, b, c" takes three lines; a label without one
    // stays as wide as it is.
    broken.replace(QStringLiteral(", "), QStringLiteral(",\n"));
    return broken;
}

} // namespace veltrix::ui
