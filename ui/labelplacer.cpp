#include "ui/labelplacer.h"

#include <algorithm>

namespace veltrix::ui {
namespace {

constexpr double kGap = 5;

} // namespace

int LabelPlacer::Cost(const QRectF &r) const
{
    int cost = 0;
    for (const QRectF &other : placed_)
        cost += other.intersects(r) ? 1000 : 0;
    const QRectF core = r.adjusted(-2, -2, 2, 2);
    for (const Weighted &p : points_)
        cost += core.contains(p.point) ? p.weight : 0;
    return cost;
}

QRectF LabelPlacer::Place(QPointF anchor, QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    const QPointF corners[] = {
        {anchor.x() + kGap, anchor.y() - kGap - h},  {anchor.x() - kGap - w, anchor.y() - kGap - h},
        {anchor.x() + kGap, anchor.y() + kGap},      {anchor.x() - kGap - w, anchor.y() + kGap},
        {anchor.x() - w / 2, anchor.y() - kGap - h}, {anchor.x() - w / 2, anchor.y() + kGap},
    };
    // The first place of least cost, moved inside the bounds.
    QRectF chosen;
    int least = 0;
    for (const QPointF &corner : corners) {
        QRectF r(corner, size);
        r.moveLeft(
            std::clamp(r.left(), bounds_.left(), std::max(bounds_.left(), bounds_.right() - w)));
        r.moveTop(
            std::clamp(r.top(), bounds_.top(), std::max(bounds_.top(), bounds_.bottom() - h)));
        const int cost = Cost(r);
        if (chosen.isNull() || cost < least) {
            chosen = r;
            least = cost;
        }
        if (cost == 0)
            break;
    }
    placed_.push_back(chosen);
    return chosen;
}

} // namespace veltrix::ui
