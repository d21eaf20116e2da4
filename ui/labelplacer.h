#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace veltrix::ui {

// Places the labels of a picture one after another beside their points:
// each takes the first of the places around its point (right above, left
// above, right below, left below, above, below) that lies inside the bounds
// and covers no label placed before; when none does, the first that lies
// inside the bounds, moved inside them if need be.
class LabelPlacer {
public:
    explicit LabelPlacer(QRectF bounds) : bounds_(bounds) {}

    // Points that labels should leave visible.
    void Avoid(QPointF point) { points_.push_back(point); }

    QRectF Place(QPointF anchor, QSizeF size);

private:
    bool Free(const QRectF &r) const;

    QRectF bounds_;
    std::vector<QRectF> placed_;
    std::vector<QPointF> points_;
};

} // namespace veltrix::ui
