#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace veltrix::ui {

// Places the labels of a picture one after another beside their points:
// each takes, of the places around its point (right above, left above, right
// below, left below, above, below), each moved inside the bounds, the first
// that covers the fewest labels placed before and, after those, the fewest
// points to keep clear.
class LabelPlacer {
public:
    explicit LabelPlacer(QRectF bounds) : bounds_(bounds) {}

    // Points that labels should leave visible; a label rather covers several
    // points of weight 1 than one of a greater weight.
    void Avoid(QPointF point, int weight = 1) { points_.push_back({point, weight}); }

    QRectF Place(QPointF anchor, QSizeF size);

private:
    int Cost(const QRectF &r) const;

    QRectF bounds_;
    std::vector<QRectF> placed_;
    struct Weighted {
        QPointF point;
        int weight;
    };
    std::vector<Weighted> points_;
};

} // namespace veltrix::ui
