#include "core/headtotail.h"

#include "core/ext.h"

#include <algorithm>
#include <cmath>

namespace veltrix::graph {
namespace {

constexpr double kAxisLength = 1.15;

QString Triple(const Force &f, QChar separator)
{
    return QStringLiteral("(%1, %2, %3)")
        .arg(Number(f.x, separator), Number(f.y, separator), Number(f.z, separator));
}

// One plane of the picture; the vertical axis is Z in the XZ plane, else Y.
View Plane(const ForceSteps &steps, const Resultant &sums, double scale, bool xz,
           UiLanguage language, QChar separator)
{
    using R = Shape::Role;
    using K = Shape::Kind;
    auto up = [xz](const Force &f) { return xz ? f.z : f.y; };
    View view;
    view.title = xz ? Text(language, "XZ 平面（首尾相接）", "XZ plane (head to tail)")
                    : Text(language, "XY 平面（首尾相接）", "XY plane (head to tail)");
    const double l = kAxisLength;
    view.shapes.push_back({K::Arrow, R::Axis, {{-l, 0}, {l, 0}}, QStringLiteral("X")});
    view.shapes.push_back(
        {K::Arrow, R::Axis, {{0, -l}, {0, l}}, xz ? QStringLiteral("Z") : QStringLiteral("Y")});
    Point tail{0, 0};
    for (const Force &sum : steps.sums) {
        const Point head{sum.x / scale, up(sum) / scale};
        view.shapes.push_back({K::Arrow, R::Component, {tail, head}, QString()});
        tail = head;
    }
    const double vertical = xz ? sums.Fz : sums.Fy;
    view.shapes.push_back({K::Arrow,
                           R::Resultant,
                           {{0, 0}, {sums.Fx / scale, vertical / scale}},
                           Assignment("Fx", sums.Fx, separator) + QStringLiteral(", ") +
                               Assignment(xz ? "Fz" : "Fy", vertical, separator)});
    return view;
}

} // namespace

ForceSteps StepsOf(const ForceSample &list)
{
    ForceSteps steps;
    steps.forces = list.drawn;
    steps.sums.reserve(list.drawn.size());
    Force sum;
    for (const Force &f : list.drawn) {
        sum.x = Store(Ext(f.x) + Ext(sum.x));
        sum.y = Store(Ext(f.y) + Ext(sum.y));
        sum.z = Store(Ext(f.z) + Ext(sum.z));
        steps.sums.push_back(sum);
    }
    return steps;
}

VectorPicture HeadToTailPicture(const ForceSample &list, const Resultant &sums, UiLanguage language,
                                QChar separator)
{
    if (list.drawn.empty())
        return NoPicture(Reason::NoForces, language);
    if (const char *bad = FirstNotFinite({{"Fx", sums.Fx}, {"Fy", sums.Fy}, {"Fz", sums.Fz}}))
        return NoPicture(Reason::NotFinite, language, bad);
    ForceSteps steps;
    try {
        steps = StepsOf(list);
    } catch (const ArithmeticError &) {
        return NoPicture(Reason::TooLarge, language);
    }
    // One unit is the largest reach of the polygon from the origin.
    double scale = std::max({std::fabs(sums.Fx), std::fabs(sums.Fy), std::fabs(sums.Fz)});
    for (const Force &s : steps.sums) {
        if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.z))
            return NoPicture(Reason::TooLarge, language);
        scale = std::max({scale, std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    }
    if (scale == 0)
        return NoPicture(Reason::ZeroForce, language);

    VectorPicture picture = CompositionPicture(list, sums, language, separator);
    picture.views = {Plane(steps, sums, scale, false, language, separator),
                     Plane(steps, sums, scale, true, language, separator)};
    picture.description = Text(language, "首尾相接：", "Head to tail: ") + picture.description;
    return picture;
}

QString ForceStepWords(const ForceSteps &steps, int k, UiLanguage language, QChar separator)
{
    const auto n = qsizetype(steps.forces.size());
    if (k < 1 || k > n)
        return {};
    const Force &force = steps.forces[std::size_t(k - 1)];
    const Force &sum = steps.sums[std::size_t(k - 1)];
    return Text(language, "第 %1 个力（共 %2 个）：%3，至此合力 %4",
                "force %1 of %2: %3, sum so far %4")
        .arg(k)
        .arg(n)
        .arg(Triple(force, separator), Triple(sum, separator));
}

} // namespace veltrix::graph
