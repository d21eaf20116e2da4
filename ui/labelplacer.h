#pragma once

#include <QFontMetricsF>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace veltrix::ui {

// Places the labels of a picture one after another beside their points:
// each takes, of the places around its point (right above, left above,
// right below, left below, above, below; then the same one, two and three
// lines further out), each moved inside the bounds, the first that covers
// the fewest labels placed before and, after those, the least weight of
// points and lines to keep clear.
class LabelPlacer {
public:
    explicit LabelPlacer(QRectF bounds) : bounds_(bounds) {}

    // Points and lines that labels should leave visible; a label rather
    // covers several of weight 1 than one of a greater weight.
    void Avoid(QPointF point, int weight = 1) { points_.push_back({point, weight}); }
    void Avoid(QLineF line, int weight = 1) { lines_.push_back({line, weight}); }

    QRectF Place(QPointF anchor, QSizeF size);

    // A label wider than `width` breaks after its commas.
    static QString Fitted(const QString &label, const QFontMetricsF &metrics, double width);

private:
    int Cost(const QRectF &r) const;

    QRectF bounds_;
    std::vector<QRectF> placed_;
    struct WeightedPoint {
        QPointF point;
        int weight;
    };
    struct WeightedLine {
        QLineF line;
        int weight;
    };
    std::vector<WeightedPoint> points_;
    std::vector<WeightedLine> lines_;
};

} // namespace veltrix::ui
