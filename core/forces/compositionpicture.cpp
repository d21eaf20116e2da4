/*
 * Turns the text of a force list into a picture of two flat views, XY and XZ, with a caption in
 * words. SampleForces cuts the text into lines and keeps the first forces plus a count of the
 * rest. CompositionPicture checks that sample and the resultant, finds one scale for both views
 * and has Plane draw each. The resultant is passed in, not summed from the sample, so it must
 * belong to the same list.
 */
#include "core/forces/compositionpicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace veltrix::graph {
ForceSample SampleForces(QByteArrayView utf8)
{
    ForceSample list;
    qsizetype start = 0;
    // At start == size the search finds nothing and the empty tail is skipped, so empty input and
    // a final line break add no force.
    while (start <= utf8.size()) {
        qsizetype end = utf8.indexOf('\n', start);
        if (end < 0)
            end = utf8.size();
        // Only a line of length 0 is skipped, as in WriteForceReport; a line of blanks counts as a
        // zero force.
        if (end > start) {
            if (list.drawn.size() < kMaxDrawnForces)
                list.drawn.push_back(
                    ReadForceLine(QString::fromUtf8(utf8.sliced(start, end - start))));
            else
                ++list.leftOut;
        }
        start = end + 1;
    }
    return list;
}

ForceSample SampleForces(QStringView input)
{
    return SampleForces(QByteArrayView(input.toUtf8()));
}

namespace {

// One plane of the picture: the axes, every force and the resultant; the
// vertical axis is Z in the XZ plane, else Y.
View Plane(const ForceSample &list, const Resultant &sums, double scale, bool xz,
           UiLanguage language, QChar separator)
{
    using R = Shape::Role;
    using K = Shape::Kind;
    View view;
    view.title = xz ? Text(language, "XZ 平面", "XZ plane") : Text(language, "XY 平面", "XY plane");
    for (const Force &f : list.drawn)
        view.shapes.push_back(
            {K::Arrow, R::Component, {{0, 0}, {f.x / scale, (xz ? f.z : f.y) / scale}}, QString()});
    // The arrow is scaled, but its label gives the unscaled sums.
    const double up = xz ? sums.Fz : sums.Fy;
    view.shapes.push_back({K::Arrow,
                           R::Resultant,
                           {{0, 0}, {sums.Fx / scale, up / scale}},
                           Assignment("Fx", sums.Fx, separator) + QStringLiteral(", ") +
                               Assignment(xz ? "Fz" : "Fy", up, separator)});
    PutAxes(view, QStringLiteral("X"), xz ? QStringLiteral("Z") : QStringLiteral("Y"));
    return view;
}

} // namespace

VectorPicture CompositionPicture(const ForceSample &list, const Resultant &sums,
                                 UiLanguage language, QChar separator)
{
    if (list.drawn.empty())
        return NoPicture(Reason::NoForces, language);
    if (const char *bad = FirstNotFinite({{"Fx", sums.Fx}, {"Fy", sums.Fy}, {"Fz", sums.Fz}}))
        return NoPicture(Reason::NotFinite, language, bad);
    // The resultant counts too, as it can outgrow every force: (3,0,0) and (0,4,0) with sums
    // (3,4,0) give scale 4 and an XY resultant ending at (0.75, 1). Coordinates thus stay within
    // -1 to 1.
    double scale = std::max({std::fabs(sums.Fx), std::fabs(sums.Fy), std::fabs(sums.Fz)});
    for (const Force &f : list.drawn) {
        if (!std::isfinite(f.x) || !std::isfinite(f.y) || !std::isfinite(f.z))
            return NoPicture(Reason::TooLarge, language);
        scale = std::max({scale, std::fabs(f.x), std::fabs(f.y), std::fabs(f.z)});
    }
    // Plane divides by scale, and 0/0 would give NaN coordinates.
    if (scale == 0)
        return NoPicture(Reason::ZeroForce, language);

    VectorPicture picture;
    picture.views.push_back(Plane(list, sums, scale, false, language, separator));
    picture.views.push_back(Plane(list, sums, scale, true, language, separator));
    if (list.leftOut > 0)
        picture.note = Text(language, "另有 %1 个力未画出（只画前 %2 个）。",
                            "%1 more forces are left out (only the first %2 are drawn).")
                           .arg(list.leftOut)
                           .arg(kMaxDrawnForces);
    const QString resultant = Assignment("Fx", sums.Fx, separator) + QStringLiteral(", ") +
                              Assignment("Fy", sums.Fy, separator) + QStringLiteral(", ") +
                              Assignment("Fz", sums.Fz, separator);
    // The count is filled in before the resultant is joined on, and covers the drawn forces only.
    picture.description = Text(language, "XY 平面和 XZ 平面中的 %1 个力及其合力。合力：",
                               "%1 forces and their resultant in the XY and XZ planes. Resultant: ")
                              .arg(list.drawn.size()) +
                          resultant + Text(language, "。", ".");
    if (!picture.note.isEmpty())
        picture.description += QLatin1Char(' ') + picture.note;
    return picture;
}

} // namespace veltrix::graph
