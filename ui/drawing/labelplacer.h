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
// each takes, of the places around its point (above and below to either
// side, straight above and below, left and right; first close by, then up to
// a few lines further out), each moved inside the bounds, the place that
// covers no label placed before and, of those, the fewest points and lines
// to keep clear by their weight, the nearest of equals. A label further from
// its point than kNear is joined to it by a leader line.
class LabelPlacer {
public:
    // The farthest a label stands from its point without a leader.
    static constexpr double kNear = 12;

    explicit LabelPlacer(QRectF bounds) : bounds_(bounds) {}

    // Points and lines that labels should leave visible; a label rather
    // covers several of weight 1 than one of a greater weight.
    void Avoid(QPointF point, int weight = 1) { points_.push_back({point, weight}); }
    void Avoid(QLineF line, int weight = 1) { lines_.push_back({line, weight}); }
    // A place another label holds already.
    void Take(QRectF place) { placed_.push_back(place); }

    // Places a label of that size by its point and keeps the place taken.
    QRectF Place(QPointF anchor, QSizeF size);
    // The place Place would give, and what covering it costs (0: nothing),
    // without taking it.
    struct Choice {
        QRectF place;
        int cost;
    };
    Choice Best(QPointF anchor, QSizeF size) const;

    // The distance from a point to the nearest point of a rectangle (0
    // inside it).
    static double Distance(QPointF point, const QRectF &r);
    // The leader of a label placed at `place` for the point `anchor`: from
    // the point to the nearest point of the label; null when the label stands
    // near enough without one.
    static QLineF Leader(QPointF anchor, const QRectF &place);

    // A label wider than `width` breaks after its commas.
    static QString Fitted(const QString &label, const QFontMetricsF &metrics, double width);

private:
    // What covering `r` costs: 1000 for each label placed, the weights of
    // the points and lines it covers.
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
