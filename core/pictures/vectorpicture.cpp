#include "core/pictures/vectorpicture.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace veltrix::graph {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kAxisLength = 1.25;
constexpr int kArcSamples = 32;
// How far axes reach beyond the shapes, as a share of the shapes' reach.
constexpr double kBeyondShare = 0.15;

struct Point3 {
    double x, y, z;
};

// Oblique projection: Y across, Z up, X towards the viewer at half length
// and 45 degrees down to the left.
Point Project(Point3 p)
{
    const double half = 0.5 * std::sqrt(0.5);
    return {p.y - half * p.x, p.z - half * p.x};
}

Shape Arrow(Shape::Role role, Point3 from, Point3 to, QString label = QString())
{
    return {Shape::Kind::Arrow, role, {Project(from), Project(to)}, std::move(label)};
}

Shape Dashed(std::initializer_list<Point3> points)
{
    Shape shape{Shape::Kind::Dashed, Shape::Role::Guide, {}, QString()};
    for (const Point3 &p : points)
        shape.points.push_back(Project(p));
    return shape;
}

// An arc of the given size (one turn at most), point(angle) giving its points.
template <typename At> Shape Arc(double size, At point, QString label)
{
    Shape shape{Shape::Kind::Line, Shape::Role::Angle, {}, std::move(label)};
    const double drawn = std::fmod(size, kTwoPi);
    for (int i = 0; i <= kArcSamples; ++i)
        shape.points.push_back(Project(point(drawn * i / kArcSamples)));
    return shape;
}

} // namespace

VectorPicture NoPicture(Reason reason, UiLanguage language, const char *name)
{
    VectorPicture picture;
    picture.reason = ReasonText(reason, language, name);
    picture.description = picture.reason;
    return picture;
}

void PutAxes(View &view, const QString &across, const QString &up)
{
    double left = 0, right = 0, low = 0, high = 0;
    for (const Shape &s : view.shapes)
        for (const Point &p : s.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
    const double reach = std::max(right - left, high - low);
    const double beyond = reach > 0 ? reach * kBeyondShare : 1;
    using R = Shape::Role;
    using K = Shape::Kind;
    view.shapes.insert(view.shapes.begin(),
                       {{K::Arrow, R::Axis, {{left - beyond, 0}, {right + beyond, 0}}, across},
                        {K::Arrow, R::Axis, {{0, low - beyond}, {0, high + beyond}}, up}});
}

VectorPicture Force3DPicture(const Force3DValues &v, UiLanguage language, QChar separator)
{
    if (const char *bad = FirstNotFinite({{"Fx", v.FX},
                                          {"Fy", v.FY},
                                          {"Fz", v.FZ},
                                          {"F", v.TotalF},
                                          {"AngleXY", v.AngleXY},
                                          {"AngleXYZ", v.AngleTotal}}))
        return NoPicture(Reason::NotFinite, language, bad);
    const double scale = std::max({std::fabs(v.FX), std::fabs(v.FY), std::fabs(v.FZ)});
    if (scale == 0)
        return NoPicture(Reason::ZeroForce, language);
    const double x = v.FX / scale;
    const double y = v.FY / scale;
    const double z = v.FZ / scale;
    // A box that is not known is named without a value, and not labelled.
    auto said = [&](const char *name, double value, const char *box) {
        return v.known(box) ? Assignment(name, value, separator) : QString::fromLatin1(name);
    };
    auto label = [&](const QString &text, const char *box) {
        return v.known(box) ? text : QString();
    };
    auto angle = [&](const char *name, double radians, std::optional<double> degrees,
                     const char *box) {
        if (degrees)
            return QString::fromLatin1(name) + QStringLiteral(" = ") + Number(*degrees, separator) +
                   QStringLiteral("°");
        return said(name, radians, box);
    };
    const QString fx = said("Fx", v.FX, "FX");
    const QString fy = said("Fy", v.FY, "FY");
    const QString fz = said("Fz", v.FZ, "FZ");
    const QString f = said("F", v.TotalF, "TotalF");
    const QString angleXY = angle("AngleXY", v.AngleXY, v.xyDegrees, "AngleXY");
    const QString angleXYZ = angle("AngleXYZ", v.AngleTotal, v.totalDegrees, "AngleTotal");

    View view;
    view.title = Text(language, "力 F 及其三个分力（斜投影）",
                      "the force F and its components (oblique view)");
    using R = Shape::Role;
    const double l = kAxisLength;
    // The axes; the half below 0 only where a component lies there.
    view.shapes = {
        Arrow(R::Axis, {0, 0, 0}, {l, 0, 0}, QStringLiteral("X")),
        Arrow(R::Axis, {0, 0, 0}, {0, l, 0}, QStringLiteral("Y")),
        Arrow(R::Axis, {0, 0, 0}, {0, 0, l}, QStringLiteral("Z")),
        Dashed({{x, 0, 0}, {x, y, 0}, {0, y, 0}}),
        Dashed({{0, 0, 0}, {x, y, 0}, {x, y, z}, {0, 0, z}}),
    };
    if (x < 0)
        view.shapes.push_back(Dashed({{0, 0, 0}, {-l, 0, 0}}));
    if (y < 0)
        view.shapes.push_back(Dashed({{0, 0, 0}, {0, -l, 0}}));
    if (z < 0)
        view.shapes.push_back(Dashed({{0, 0, 0}, {0, 0, -l}}));
    for (const auto &[to, text] :
         {std::pair{Point3{x, 0, 0}, label(fx, "FX")}, std::pair{Point3{0, y, 0}, label(fy, "FY")},
          std::pair{Point3{0, 0, z}, label(fz, "FZ")}})
        if (to.x != 0 || to.y != 0 || to.z != 0)
            view.shapes.push_back(Arrow(R::Component, {0, 0, 0}, to, text));
    const double r = 0.45;
    const double xy = v.AngleXY;
    const bool knownXY = v.xyDegrees || v.known("AngleXY");
    if (knownXY)
        view.shapes.push_back(Arc(
            xy,
            [&](double a) {
                return Point3{r * std::cos(a), r * std::sin(a), 0};
            },
            angleXY));
    if (v.totalDegrees || v.known("AngleTotal"))
        view.shapes.push_back(Arc(
            v.AngleTotal,
            [&](double a) {
                // Above the force's direction in the XY plane, where that is known.
                const double turn = knownXY ? xy : std::atan2(y, x);
                return Point3{r * std::cos(a) * std::cos(turn), r * std::cos(a) * std::sin(turn),
                              r * std::sin(a)};
            },
            angleXYZ));
    view.shapes.push_back(Arrow(R::Force, {0, 0, 0}, {x, y, z}, label(f, "TotalF")));

    VectorPicture picture;
    picture.views.push_back(std::move(view));
    picture.description =
        picture.views.front().title + Text(language, "。", ". ") +
        QStringList{f, fx, fy, fz, angleXY, angleXYZ}.join(Text(language, "；", "; ")) +
        Text(language, "。", ".");
    return picture;
}

} // namespace veltrix::graph
