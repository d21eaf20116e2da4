#include "ui/drawing/chartaxes.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace veltrix::ui {
namespace {

// How far an axis runs beyond its first and last tick, as a share of it.
constexpr double kPad = 0.04;
// The room Qt Charts leaves around a tick's label (its padding on both
// sides, and a margin).
constexpr double kLabelRoom = 10;
// A plot area smaller than this is not yet laid out at its size.
constexpr double kLeastPlot = 60;
// Room above a mark for its label: a line and the gaps around it.
constexpr double kLabelGaps = 14;
// Where one unit is as long on both axes, the plot area takes the shape of
// the ranges, but keeps at least this share of the room each way; beyond
// that the range is widened.
constexpr double kLeastShare = 0.25;
// Units that differ by less than this share are the same.
constexpr double kSameUnit = 1e-6;
// A change of the plot area smaller than this, in pixels, is none.
constexpr double kSettled = 1.5;

// Whether the labels of the ticks kept (every `every`-th from 0) fit side by
// side in `pixels`, as Qt Charts lays them out: a share of the axis each
// (one more than the ticks), the padding on both sides taken off.
bool Fits(const graph::Axis &axis, int every, bool across, double pixels,
          const QFontMetricsF &metrics)
{
    if (axis.ticks.size() < 2)
        return true;
    const double step = axis.ticks[1].value - axis.ticks[0].value;
    int kept = 0;
    double widest = 0;
    for (const graph::Tick &tick : axis.ticks)
        if (std::lround(tick.value / step) % every == 0) {
            ++kept;
            widest = std::max(widest, metrics.horizontalAdvance(tick.label));
        }
    const double each = across ? widest : metrics.height();
    return (kept + 1) * (each + kLabelRoom) <= pixels;
}

// Fewer ticks when their labels would not fit side by side.
void FitTicks(graph::Axis &axis, double pixels, bool across, QChar separator,
              const QFontMetricsF &metrics)
{
    for (int steps = 5; steps > 1 && !Fits(axis, 1, across, pixels, metrics); --steps)
        graph::MakeAxis(axis.title, axis.min, axis.max, separator, axis, steps - 1);
}

// The part of `room` in which one unit is as long on both axes over the
// plot's ranges: as wide or as high as the room, but at least kLeastShare of
// it the other way, and at least `leastWidth` wide (as far as the room goes).
QSizeF EqualArea(const graph::Plot &plot, QSizeF room, double leastWidth)
{
    const double xRange = plot.x.max - plot.x.min;
    const double yRange = plot.y.max - plot.y.min;
    const double pixels = std::min(room.width() / xRange, room.height() / yRange);
    const double least = std::max(room.width() * kLeastShare, std::min(leastWidth, room.width()));
    return {std::max(xRange * pixels, least),
            std::max(yRange * pixels, room.height() * kLeastShare)};
}

// Widens one range, away from its lower end, so that one unit is as long on
// both axes of a plot area of that size; ranges of its shape already stay
// (rounding would otherwise add a tick).
void EqualScale(graph::Plot &plot, QSizeF area, QChar separator)
{
    const double xUnit = (plot.x.max - plot.x.min) / area.width();
    const double yUnit = (plot.y.max - plot.y.min) / area.height();
    if (std::fabs(xUnit - yUnit) <= std::max(xUnit, yUnit) * kSameUnit)
        return;
    if (xUnit > yUnit)
        graph::MakeAxis(plot.y.title, plot.y.min, plot.y.min + xUnit * area.height(), separator,
                        plot.y);
    else
        graph::MakeAxis(plot.x.title, plot.x.min, plot.x.min + yUnit * area.width(), separator,
                        plot.x);
}

// Raises the top of the plot so that a label fits above its highest mark.
void Headroom(graph::Plot &plot, double up, QChar separator, const QFontMetricsF &metrics)
{
    const double need = (metrics.height() + kLabelGaps) / std::max(up, 1.0) *
                        (plot.y.max - plot.y.min) * (1 + 2 * kPad);
    double top = plot.y.max;
    for (const graph::Mark &mark : plot.marks)
        top = std::max(top, mark.at.y + need);
    if (plot.arrow.size() > 1 && !plot.arrowLabel.isEmpty())
        top = std::max(top, plot.arrow[1].y + need);
    if (top > plot.y.max)
        graph::MakeAxis(plot.y.title, plot.y.min, top, separator, plot.y);
}

// The title of an axis `room` pixels long: one line when it fits, else
// broken before its unit, so that it is not cut short.
QString AxisTitle(const QString &title, const QFont &font, double room)
{
    const qsizetype unit = title.lastIndexOf(QStringLiteral(" ("));
    if (QFontMetricsF(font).horizontalAdvance(title) <= room || unit <= 0)
        return title;
    return title.left(unit).toHtmlEscaped() + QStringLiteral("<br>") +
           title.mid(unit + 1).toHtmlEscaped();
}

// Puts the labels of every `every`-th tick on the axis.
void SetTicks(QCategoryAxis *made, const graph::Axis &axis, int every)
{
    for (const QString &label : made->categoriesLabels())
        made->remove(label);
    const AxisScale scale{axis.min, axis.max - axis.min};
    const double step = axis.ticks.size() > 1 ? axis.ticks[1].value - axis.ticks[0].value : 1.0;
    for (const graph::Tick &tick : axis.ticks)
        if (every == 1 || std::lround(tick.value / step) % every == 0)
            made->append(tick.label, scale(tick.value));
    made->setRange(-kPad, 1 + kPad);
}

QCategoryAxis *MakeAxis(const graph::Axis &axis, const QFont &font, double room)
{
    auto *made = new QCategoryAxis;
    made->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    made->setStartValue(0);
    SetTicks(made, axis, 1);
    made->setLabelsFont(font);
    QFont title = font;
    title.setBold(true);
    made->setTitleFont(title);
    made->setTitleText(AxisTitle(axis.title, title, room));
    return made;
}

} // namespace

void ChartAxes::Fit(graph::Plot &plot, QSizeF room, QChar separator, const QFont &font,
                    double leastWidth)
{
    const QFontMetricsF metrics(font);
    Headroom(plot, room.height(), separator, metrics);
    // A path keeps its ranges and takes a plot area of its shape; only a
    // shape far from the room's widens a range (a flat throw gets some height).
    if (plot.equalScale) {
        // The labels need their room in the smaller plot area.
        Headroom(plot, EqualArea(plot, room, leastWidth).height(), separator, metrics);
        const QSizeF area = EqualArea(plot, room, leastWidth);
        EqualScale(plot, area, separator);
        room = area;
    }
    FitTicks(plot.x, room.width(), true, separator, metrics);
    FitTicks(plot.y, room.height(), false, separator, metrics);
}

ChartAxes::ChartAxes(QChart *chart, const graph::Plot &plot, QSizeF room, const QFont &font,
                     double leastWidth)
    : QObject(chart), xAxis_(plot.x), yAxis_(plot.y), font_(font), leastWidth_(leastWidth),
      x_(MakeAxis(plot.x, font, room.width())), y_(MakeAxis(plot.y, font, room.height())),
      chart_(plot.equalScale ? chart : nullptr), margins_(chart->margins())
{
    chart->addAxis(x_, Qt::AlignBottom);
    chart->addAxis(y_, Qt::AlignLeft);
    connect(chart, &QChart::plotAreaChanged, this, &ChartAxes::FitToPlotArea);
}

// The chart's margins grow by what the plot area has beyond the ranges'
// shape, split evenly on both sides: the path is centred in its view.
bool ChartAxes::KeepEqualScale(const QRectF &area)
{
    const QSizeF room(area.width() + extra_.width(), area.height() + extra_.height());
    graph::Plot ranges;
    ranges.x = xAxis_;
    ranges.y = yAxis_;
    const QSizeF fitted = EqualArea(ranges, room, leastWidth_);
    const QSizeF extra = room - fitted;
    if (std::fabs(extra.width() - extra_.width()) < kSettled &&
        std::fabs(extra.height() - extra_.height()) < kSettled)
        return false;
    extra_ = extra;
    const int across = int(std::lround(extra.width()));
    const int up = int(std::lround(extra.height()));
    chart_->setMargins(margins_ + QMargins(across / 2, up / 2, across - across / 2, up - up / 2));
    return true;
}

void ChartAxes::FitToPlotArea(const QRectF &area)
{
    // Before the chart has its size (Qt lays it out at a small default size
    // first), there is nothing to fit.
    if (area.width() < kLeastPlot || area.height() < kLeastPlot)
        return;
    // New margins lay the chart out again, and it comes back here.
    if (chart_ && KeepEqualScale(area))
        return;
    const QFontMetricsF metrics(font_);
    auto every = [&](const graph::Axis &axis, bool across, double pixels) {
        for (const int each : {1, 2, 5, 10, 20, 50})
            if (Fits(axis, each, across, pixels, metrics))
                return each;
        return 100;
    };
    const int x = every(xAxis_, true, area.width());
    const int y = every(yAxis_, false, area.height());
    if (x != xEvery_) {
        xEvery_ = x;
        SetTicks(x_, xAxis_, x);
    }
    if (y != yEvery_) {
        yEvery_ = y;
        SetTicks(y_, yAxis_, y);
    }
}

} // namespace veltrix::ui
