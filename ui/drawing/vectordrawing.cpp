#include "ui/drawing/vectordrawing.h"

#include "ui/drawing/labelplacer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace veltrix::ui {
namespace {

using graph::Shape;

constexpr double kHeadLength = 9;
constexpr double kHeadSpread = 0.4; // radians either side of the shaft
// Pixels left for labels beside a view (at most; a tenth of a narrow view)
// and above and below it.
constexpr double kMargin = 45;
constexpr double kMarginShare = 0.1;

// How much a label rather leaves a line of each role visible.
int Weight(Shape::Role role)
{
    switch (role) {
    case Shape::Role::Force:
    case Shape::Role::Resultant:
    case Shape::Role::Velocity:
        return 4;
    case Shape::Role::Axis:
    case Shape::Role::Angle:
    case Shape::Role::Body:
        return 3;
    case Shape::Role::Component:
        return 2;
    case Shape::Role::Guide:
    case Shape::Role::Impulse:
        return 1;
    }
    return 1;
}

QPen PenFor(Shape::Role role, std::size_t forceCount)
{
    switch (role) {
    case Shape::Role::Axis:
        return QPen(QColor(90, 90, 90), 1);
    case Shape::Role::Component:
        // Many forces of a list are drawn lighter so the resultant stands out.
        return QPen(QColor(0, 90, 180, forceCount > 50 ? 90 : 255), forceCount > 50 ? 1 : 2);
    case Shape::Role::Force:
    case Shape::Role::Resultant:
        return QPen(QColor(200, 30, 30), 3);
    case Shape::Role::Guide:
        return QPen(QColor(120, 120, 120), 1, Qt::DashLine);
    case Shape::Role::Angle:
        return QPen(QColor(0, 140, 60), 2);
    case Shape::Role::Velocity:
        return QPen(QColor(0, 140, 60), 3);
    case Shape::Role::Body:
        return QPen(QColor(60, 60, 60), 1.5);
    case Shape::Role::Impulse:
        return QPen(QColor(160, 20, 20), 1);
    }
    return QPen();
}

// The inside of an area.
QColor FillFor(Shape::Role role)
{
    return role == Shape::Role::Impulse ? QColor(200, 30, 30, 45) : QColor(205, 210, 220);
}

void DrawHead(QPainter &painter, QPointF from, QPointF to)
{
    const QPointF d = to - from;
    if (std::hypot(d.x(), d.y()) < 1)
        return;
    const double angle = std::atan2(d.y(), d.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - QPointF(std::cos(angle - kHeadSpread), std::sin(angle - kHeadSpread)) *
                         kHeadLength);
    head.lineTo(to - QPointF(std::cos(angle + kHeadSpread), std::sin(angle + kHeadSpread)) *
                         kHeadLength);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

} // namespace

VectorDrawing::VectorDrawing(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void VectorDrawing::Show(graph::VectorPicture picture)
{
    picture_ = std::move(picture);
    update();
}

void VectorDrawing::SetHighlight(int shape)
{
    if (shape == highlight_)
        return;
    highlight_ = shape;
    update();
}

void VectorDrawing::SetHighlightQuiet(bool quiet)
{
    quiet_ = quiet;
    update();
}

void VectorDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF area = rect();
    if (!picture_.note.isEmpty()) {
        const QRectF noteArea(4, height() - 2.5 * fontMetrics().height(), width() - 8,
                              2.5 * fontMetrics().height());
        painter.drawText(noteArea, Qt::AlignCenter | Qt::TextWordWrap, picture_.note);
        area.setBottom(noteArea.top());
    }
    const std::size_t count = picture_.views.size();
    if (count == 0)
        return;
    const bool sideBySide = area.width() > area.height();
    for (std::size_t i = 0; i < count; ++i) {
        QRectF cell = area;
        if (sideBySide) {
            cell.setWidth(area.width() / double(count));
            cell.moveLeft(area.left() + cell.width() * double(i));
        } else {
            cell.setHeight(area.height() / double(count));
            cell.moveTop(area.top() + cell.height() * double(i));
        }
        DrawView(painter, picture_.views[i], cell);
    }
}

void VectorDrawing::DrawView(QPainter &painter, const graph::View &view, QRectF area) const
{
    QFont titleFont = font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    const double titleHeight = QFontMetricsF(titleFont).height() + 4;
    painter.drawText(QRectF(area.left(), area.top() + 2, area.width(), titleHeight),
                     Qt::AlignHCenter | Qt::AlignTop, view.title);
    painter.setFont(font());
    area.setTop(area.top() + titleHeight);

    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    std::size_t forces = 0;
    for (const Shape &s : view.shapes) {
        forces += s.role == Shape::Role::Component;
        for (const graph::Point &p : s.points) {
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
    }
    const double margin = std::min(kMargin, area.width() * kMarginShare);
    const QRectF inner = area.adjusted(margin, kMargin / 3, -margin, -kMargin / 3);
    const double scale = std::min(inner.width() / std::max(xmax - xmin, 1e-9),
                                  inner.height() / std::max(ymax - ymin, 1e-9));
    const QPointF centre = inner.center();
    const double cx = (xmin + xmax) / 2;
    const double cy = (ymin + ymax) / 2;
    auto at = [&](graph::Point p) {
        return QPointF(centre.x() + (p.x - cx) * scale, centre.y() - (p.y - cy) * scale);
    };

    const QFontMetricsF metrics(font());
    LabelPlacer placer(area);
    // Labels leave every line visible, the forces and the axes most, and
    // the places of the texts free.
    for (const Shape &s : view.shapes) {
        for (std::size_t i = 1; i < s.points.size(); ++i)
            placer.Avoid(QLineF(at(s.points[i - 1]), at(s.points[i])), Weight(s.role));
        if (s.kind == Shape::Kind::Area && s.points.size() > 2)
            placer.Avoid(QLineF(at(s.points.back()), at(s.points.front())), Weight(s.role));
    }
    auto textPlace = [&](const Shape &s) {
        QRectF r = metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop, s.label);
        r.moveCenter(at(s.points.front()));
        return r;
    };
    for (const Shape &s : view.shapes)
        if (s.kind == Shape::Kind::Text && !s.points.empty())
            placer.Take(textPlace(s));
    // A shape's line, with its head for an arrow; returns the line.
    auto draw = [&](const Shape &s) {
        QPolygonF line;
        for (const graph::Point &p : s.points)
            line << at(p);
        if (s.kind == Shape::Kind::Area) {
            painter.setBrush(FillFor(s.role));
            painter.drawPolygon(line);
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.drawPolyline(line);
        }
        if (s.kind == Shape::Kind::Arrow && line.size() >= 2)
            DrawHead(painter, line[line.size() - 2], line.back());
        return line;
    };
    for (const Shape &s : view.shapes) {
        if (s.points.empty() || s.kind == Shape::Kind::Text)
            continue;
        painter.setPen(PenFor(s.role, forces));
        draw(s);
    }
    for (const Shape &s : view.shapes)
        if (s.kind == Shape::Kind::Text && !s.points.empty()) {
            painter.setPen(PenFor(s.role, 0).color());
            painter.drawText(textPlace(s), Qt::AlignCenter | Qt::TextDontClip, s.label);
        }
    // The marked shape over the others, its tip as a dot.
    if (!quiet_ && highlight_ >= 0 && std::size_t(highlight_) < view.shapes.size() &&
        !view.shapes[std::size_t(highlight_)].points.empty()) {
        const QColor colour(230, 120, 0);
        painter.setPen(QPen(colour, 3));
        const QPolygonF line = draw(view.shapes[std::size_t(highlight_)]);
        painter.setBrush(colour);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawEllipse(line.back(), 5, 5);
        painter.setBrush(Qt::NoBrush);
    }
    // The labels last, over every line: an arc's beside its middle, the
    // others beside their last point.
    for (const Shape &s : view.shapes) {
        if (s.label.isEmpty() || s.points.empty() || s.kind == Shape::Kind::Text)
            continue;
        const QPointF anchor =
            at(s.role == Shape::Role::Angle ? s.points[s.points.size() / 2] : s.points.back());
        const QString label = LabelPlacer::Fitted(s.label, metrics, area.width() - 4);
        const QRectF r = placer.Place(
            anchor,
            metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop, label).size() + QSizeF(2, 0));
        const QColor colour = PenFor(s.role, 0).color();
        if (const QLineF leader = LabelPlacer::Leader(anchor, r); !leader.isNull()) {
            painter.setPen(QPen(colour, 1));
            painter.drawLine(leader);
        }
        // On a light ground, so the lines under it do not cut the text.
        painter.fillRect(r.adjusted(-1, 0, 1, 0), QColor(255, 255, 255, 210));
        painter.setPen(colour);
        painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, label);
    }
}

} // namespace veltrix::ui
