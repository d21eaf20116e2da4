#include "core/pictures/graph.h"

#include "core/pictures/picturenumber.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace veltrix::graph {
namespace {

// A range narrower than this share of its values is one value: it gets a
// range around it.
constexpr double kOneValueShare = 1e-12;
// Labels of kPictureFigures figures tell ticks apart down to about a tenth of
// this share of the value; a narrower range is widened to it.
constexpr double kFinestShare = 1e-4;
// Share of a step that is too small to see.
constexpr double kHair = 1e-9;

} // namespace

QString Number(double value, QChar separator)
{
    return PictureNumber(value, separator);
}

QString Assignment(const char *name, double value, QChar separator)
{
    return QString::fromLatin1(name) + QStringLiteral(" = ") + Number(value, separator);
}

bool MakeAxis(const QString &title, double lo, double hi, QChar separator, Axis &axis, int steps)
{
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return false;
    if (lo > hi)
        std::swap(lo, hi);
    // A single value gets a range around it; values too close for their
    // labels to differ, the narrowest range whose labels do.
    const double magnitude = std::max(std::fabs(lo), std::fabs(hi));
    const double finest = magnitude * kFinestShare;
    if (hi - lo <= magnitude * kOneValueShare) {
        const double middle = lo / 2 + hi / 2;
        const double half = magnitude > 0 ? magnitude / 2 : 1;
        lo = middle - half;
        hi = middle + half;
    } else if (hi - lo < finest) {
        const double middle = lo / 2 + hi / 2;
        lo = middle - finest / 2;
        hi = middle + finest / 2;
    }
    const double width = hi - lo;
    if (!std::isfinite(width) || !std::isfinite(lo) || !std::isfinite(hi))
        return false;
    const double raw = width / std::max(steps, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // The nice steps around the raw one: the first not below it, and the one
    // before, finer.
    const double nice[] = {power * 0.5, power, power * 2, power * 5, power * 10};
    std::size_t coarse = 1;
    while (coarse + 1 < std::size(nice) && nice[coarse] < raw)
        ++coarse;
    // A value a hair beyond a tick (a landing height of -1E-15) counts as on it.
    auto firstTick = [&](double s) { return std::floor(lo / s + kHair); };
    auto lastTick = [&](double s) { return std::ceil(hi / s - kHair); };
    double step = nice[coarse];
    // The finer step where the coarse one leaves more of the axis empty (0 to
    // 0.15 for a path 0.102 long) and its ticks are not too many; a range
    // that the coarse step takes beyond the doubles stays refused.
    const double finer = nice[coarse - 1];
    const double finerSteps = lastTick(finer) - firstTick(finer);
    const double coarseWidth = (lastTick(step) - firstTick(step)) * step;
    if (std::isfinite(coarseWidth) && finerSteps <= 2 * std::max(steps, 1) &&
        finerSteps * finer < coarseWidth)
        step = finer;
    const double first = firstTick(step);
    const double last = lastTick(step);
    const double min = first * step;
    const double max = last * step;
    // The rounded range must have a width too: a chart places its values by
    // their share of it.
    if (!std::isfinite(min) || !std::isfinite(max) || !(min < max) || !std::isfinite(max - min))
        return false;
    Axis made;
    made.title = title;
    made.min = min;
    made.max = max;
    const std::size_t most = 2 * std::size_t(std::max(steps, 1)) + 2;
    for (double k = first; k <= last && made.ticks.size() < most; ++k) {
        double value = k * step;
        if (value == 0)
            value = 0; // no "-0"
        QString label = Number(value, separator);
        if (made.ticks.empty() || made.ticks.back().label != label)
            made.ticks.push_back({value, std::move(label)});
    }
    axis = std::move(made);
    return true;
}

QString ReasonText(Reason reason, UiLanguage language, const char *name)
{
    const QString what = QString::fromLatin1(name ? name : "");
    QString text;
    switch (reason) {
    case Reason::NotFinite:
        text = Text(language, "%1 不是有限的数。", "%1 is not a finite number.").arg(what);
        break;
    case Reason::TimeZero:
        text = Text(language, "运动时间 T 为 0。", "the time T is 0.");
        break;
    case Reason::TimeNegative:
        text = Text(language, "运动时间 T 小于 0。", "the time T is below 0.");
        break;
    case Reason::GravityNotAbove0:
        text = Text(language, "重力加速度 G 不大于 0，物体不会落下。",
                    "the gravity G is not above 0, so the body does not come down.");
        break;
    case Reason::NeverLands:
        text = Text(language, "物体永远不会到达地面。", "the body never reaches the ground.");
        break;
    case Reason::NoFall:
        text = Text(language, "初始高度 H0 不高于地面，物体没有下落。",
                    "the start height H0 is not above the ground, so there is no fall.");
        break;
    case Reason::NoFlight:
        text = Text(language, "物体没有离开地面。", "the body does not leave the ground.");
        break;
    case Reason::TooLarge:
        text = Text(language, "数值超出了能绘制的范围。",
                    "the numbers are beyond the range that can be drawn.");
        break;
    case Reason::ZeroForce:
        text = Text(language, "力为 0，没有方向。", "the force is 0 and has no direction.");
        break;
    case Reason::NoForces:
        text = Text(language, "力的列表中没有力。", "the list holds no force.");
        break;
    case Reason::NoMotion:
        text = Text(language, "力和加速度都为 0，没有方向。",
                    "the force and the acceleration are 0 and have no direction.");
        break;
    case Reason::ZeroImpulse:
        text = Text(language, "冲量 F·T 为 0，矩形没有面积。",
                    "the impulse F·T is 0, so the rectangle has no area.");
        break;
    case Reason::NotComputed:
        text = Text(language, "还没有计算，请按一个计算按钮。",
                    "nothing is computed yet; press a calculate button.");
        break;
    }
    return Text(language, "无法绘图：", "Nothing to draw: ") + text;
}

const char *FirstNotFinite(std::initializer_list<NamedValue> values)
{
    for (const NamedValue &v : values)
        if (!std::isfinite(v.value))
            return v.name;
    return nullptr;
}

namespace {

struct Bounds {
    static constexpr double kInf = std::numeric_limits<double>::infinity();
    double xmin = kInf, xmax = -kInf, ymin = kInf, ymax = -kInf;
    void Add(Point p)
    {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
};

bool FitAxes(Plot &plot, QChar separator)
{
    Bounds b;
    for (const Point &p : plot.curve)
        b.Add(p);
    for (const Mark &m : plot.marks)
        b.Add(m.at);
    for (const Point &p : plot.arrow)
        b.Add(p);
    // Every value must be finite: min and max do not see NaN.
    for (const Point &p : plot.curve)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    return MakeAxis(plot.x.title, b.xmin, b.xmax, separator, plot.x) &&
           MakeAxis(plot.y.title, b.ymin, b.ymax, separator, plot.y);
}

QString Describe(const std::vector<Plot> &plots, const QStringList &notes, UiLanguage language)
{
    const QString listSeparator = Text(language, "；", "; ");
    QStringList titles;
    QStringList marks;
    for (const Plot &plot : plots) {
        titles << plot.title;
        for (const Mark &m : plot.marks)
            marks << m.label;
        if (!plot.arrowLabel.isEmpty())
            marks << plot.arrowLabel;
    }
    // Nothing known to mark (the start values): the titles alone.
    QString text = titles.join(Text(language, "，", ", "));
    if (!marks.isEmpty())
        text += Text(language, "。标记点：", ". Marked points: ") + marks.join(listSeparator);
    text += Text(language, "。", ".");
    for (const QString &note : notes)
        text += Text(language, "", " ") + note;
    return text;
}

} // namespace

Graph MakeGraph(const std::function<std::vector<Plot>(QStringList &notes)> &make,
                UiLanguage language, QChar separator)
{
    Graph graph;
    try {
        graph.plots = make(graph.notes);
    } catch (const ArithmeticError &) {
        return NothingToDraw(Reason::TooLarge, language);
    }
    for (Plot &plot : graph.plots)
        if (!FitAxes(plot, separator))
            return NothingToDraw(Reason::TooLarge, language);
    graph.description = Describe(graph.plots, graph.notes, language);
    return graph;
}

Graph NothingToDraw(Reason reason, UiLanguage language, const char *name)
{
    Graph graph;
    graph.reason = ReasonText(reason, language, name);
    graph.description = graph.reason;
    return graph;
}

} // namespace veltrix::graph
