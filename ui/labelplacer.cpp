#include "ui/labelplacer.h"

#include <algorithm>

namespace veltrix::ui {
namespace {

constexpr double kGap = 5;

} // namespace

bool LabelPlacer::Free(const QRectF &r) const
{
    if (!bounds_.contains(r))
        return false;
    for (const QRectF &other : placed_)
        if (other.intersects(r))
            return false;
    const QRectF core = r.adjusted(-2, -2, 2, 2);
    return std::none_of(points_.begin(), points_.end(),
                        [&](QPointF p) { return core.contains(p); });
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
    QRectF chosen;
    for (const QPointF &corner : corners) {
        const QRectF r(corner, size);
        if (Free(r)) {
            chosen = r;
            break;
        }
    }
    if (chosen.isNull()) {
        // Nothing free: the first place, pushed inside the bounds, below the
        // labels it would cover.
        chosen = QRectF(corners[0], size);
        for (const QRectF &other : placed_)
            if (other.intersects(chosen))
                chosen.moveTop(other.bottom() + 1);
        chosen.moveLeft(std::clamp(chosen.left(), bounds_.left(), bounds_.right() - w));
        chosen.moveTop(std::clamp(chosen.top(), bounds_.top(), bounds_.bottom() - h));
    }
    placed_.push_back(chosen);
    return chosen;
}

} // namespace veltrix::ui
