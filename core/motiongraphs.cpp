#include "core/motiongraphs.h"

#include "core/ext.h"
#include "core/mathfn.h"

#include <algorithm>
#include <cmath>

namespace veltrix::graph {
namespace {

QString TimeTitle(UiLanguage language)
{
    return Text(language, "时间 t (s)", "time t (s)");
}

QString Pair(const char *x, double xv, const char *y, double yv, QChar separator)
{
    return Assignment(x, xv, separator) + QStringLiteral(", ") + Assignment(y, yv, separator);
}

// A plot against time with its titles.
Plot TimePlot(UiLanguage language, const char *zhTitle, const char *enTitle, const char *zhAxis,
              const char *enAxis, const char *formula)
{
    Plot plot;
    plot.title = Text(language, zhTitle, enTitle);
    plot.x.title = TimeTitle(language);
    plot.y.title = Text(language, zhAxis, enAxis);
    plot.curveName = QString::fromUtf8(formula);
    return plot;
}

} // namespace

Graph AccelerationGraph(const AccValues &v, UiLanguage language, QChar separator)
{
    if (const char *bad = FirstNotFinite(
            {{"A", v.A}, {"V0", v.V0}, {"T", v.T}, {"X0", v.X0}, {"V", v.V}, {"Xt", v.Xt}}))
        return NothingToDraw(Reason::NotFinite, language, bad);
    if (v.T == 0)
        return NothingToDraw(Reason::TimeZero, language);
    if (v.T < 0)
        return NothingToDraw(Reason::TimeNegative, language);
    return MakeGraph(
        [&] {
            Plot speed = TimePlot(language, "速度–时间", "velocity–time", "速度 V (m/s)",
                                  "velocity V (m/s)", "V = V0 + A·t");
            speed.curve = SampleCurve(v.T, [&](double t) { return Store(Ext(v.A) * t + v.V0); });
            speed.marks.push_back({{v.T, v.V}, Pair("T", v.T, "V", v.V, separator)});
            Plot place = TimePlot(language, "位置–时间", "position–time", "位置 x (m)",
                                  "position x (m)", "x = X0 + V0·t + A·t²/2");
            place.curve = SampleCurve(v.T, [&](double t) {
                return Store(Ext(0.5) * v.A * t * t + Ext(v.V0) * t + v.X0);
            });
            place.marks.push_back({{v.T, v.Xt}, Pair("T", v.T, "Xt", v.Xt, separator)});
            return std::vector<Plot>{speed, place};
        },
        language, separator);
}

Graph DecelerationGraph(const DecValues &v, UiLanguage language, QChar separator)
{
    if (const char *bad =
            FirstNotFinite({{"A", v.A}, {"V0", v.V0}, {"T", v.T}, {"V", v.V}, {"S", v.S}}))
        return NothingToDraw(Reason::NotFinite, language, bad);
    if (v.T == 0)
        return NothingToDraw(Reason::TimeZero, language);
    if (v.T < 0)
        return NothingToDraw(Reason::TimeNegative, language);
    return MakeGraph(
        [&] {
            const double a = Abs(v.A);
            Plot speed = TimePlot(language, "速度–时间", "velocity–time", "速度 V (m/s)",
                                  "velocity V (m/s)", "V = V0 − |A|·t");
            speed.curve = SampleCurve(v.T, [&](double t) { return Store(Ext(v.V0) - Ext(a) * t); });
            speed.marks.push_back({{v.T, v.V}, Pair("T", v.T, "V", v.V, separator)});
            Plot way = TimePlot(language, "距离–时间", "distance–time", "距离 S (m)",
                                "distance S (m)", "S = V0·t − |A|·t²/2");
            way.curve = SampleCurve(
                v.T, [&](double t) { return Store(Ext(v.V0) * t - Ext(0.5) * a * t * t); });
            way.marks.push_back({{v.T, v.S}, Pair("T", v.T, "S", v.S, separator)});
            return std::vector<Plot>{speed, way};
        },
        language, separator);
}

Graph FallGraph(const FallValues &v, UiLanguage language, QChar separator)
{
    if (const char *bad =
            FirstNotFinite({{"H0", v.H0}, {"G", v.G}, {"T", v.T}, {"Yt", v.Yt}, {"Vt", v.Vt}}))
        return NothingToDraw(Reason::NotFinite, language, bad);
    if (!(v.G > 0))
        return NothingToDraw(Reason::GravityNotAbove0, language);
    if (!(v.H0 > 0))
        return NothingToDraw(Reason::NoFall, language);
    return MakeGraph(
        [&] {
            // The time to the ground, as the time button computes it.
            const double landing = Sqrt(Ext(2) * v.H0 / v.G);
            Plot height = TimePlot(language, "高度–时间", "height–time", "高度 y (m)",
                                   "height y (m)", "y = H0 − G·t²/2");
            height.curve = SampleCurve(
                landing, [&](double t) { return Store(Ext(v.H0) - Ext(0.5) * v.G * t * t); });
            height.marks.push_back({{v.T, v.Yt}, Pair("T", v.T, "Yt", v.Yt, separator)});
            height.marks.push_back({{landing, 0}, Assignment("Vt", v.Vt, separator)});
            return std::vector<Plot>{height};
        },
        language, separator);
}

Graph UpGraph(const UpValues &v, UiLanguage language, QChar separator)
{
    if (const char *bad = FirstNotFinite({{"H0", v.H0},
                                          {"V0", v.V0},
                                          {"G", v.G},
                                          {"T", v.T},
                                          {"Tpeak", v.Tpeak},
                                          {"H", v.H},
                                          {"Yt", v.Yt}}))
        return NothingToDraw(Reason::NotFinite, language, bad);
    if (!(v.G > 0))
        return NothingToDraw(Reason::GravityNotAbove0, language);
    // The later time at which the height is 0.
    double landing = 0;
    try {
        const double discriminant = Store(Ext(v.V0) * v.V0 + Ext(2) * v.G * v.H0);
        if (discriminant < 0)
            return NothingToDraw(Reason::NeverLands, language);
        landing = Store((Ext(v.V0) + Sqrt(discriminant)) / v.G);
    } catch (const ArithmeticError &) {
        return NothingToDraw(Reason::TooLarge, language);
    }
    if (!(landing > 0))
        return NothingToDraw(v.H0 < 0 ? Reason::NeverLands : Reason::NoFlight, language);
    return MakeGraph(
        [&] {
            Plot height = TimePlot(language, "高度–时间", "height–time", "高度 y (m)",
                                   "height y (m)", "y = H0 + V0·t − G·t²/2");
            height.curve = SampleCurve(landing, [&](double t) {
                return Store((Ext(v.V0) * t + v.H0) - Ext(0.5) * v.G * t * t);
            });
            height.marks.push_back({{v.Tpeak, v.H}, Pair("Tpeak", v.Tpeak, "H", v.H, separator)});
            height.marks.push_back({{v.T, v.Yt}, Pair("T", v.T, "Yt", v.Yt, separator)});
            return std::vector<Plot>{height};
        },
        language, separator);
}

namespace {

// The launch velocity as an arrow at the angle A from the launch point, a
// quarter as long as the path is wide or high.
void AddArrow(Plot &path, double angle, double length)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const Point tip{length * c, length * s};
    const double head = length * 0.3;
    const double spread = 0.45; // radians either side of the shaft
    auto barb = [&](double turn) {
        return Point{tip.x - head * std::cos(angle + turn), tip.y - head * std::sin(angle + turn)};
    };
    path.arrow = {{0, 0}, tip, barb(spread), tip, barb(-spread)};
}

} // namespace

Graph ThrowGraph(const ThrowValues &v, UiLanguage language, QChar separator)
{
    if (const char *bad = FirstNotFinite({{"V0", v.V0},
                                          {"A", v.A},
                                          {"G", v.G},
                                          {"T", v.T},
                                          {"Xt", v.Xt},
                                          {"L", v.L},
                                          {"H", v.H}}))
        return NothingToDraw(Reason::NotFinite, language, bad);
    if (!(v.G > 0))
        return NothingToDraw(Reason::GravityNotAbove0, language);
    double vx = 0;
    double vy = 0;
    double landing = 0;
    try {
        // The start velocities and the flight time, as their buttons compute them.
        vx = Store(Ext(Cos(v.A)) * v.V0);
        vy = Store(Ext(Sin(v.A)) * v.V0);
        if (!std::isfinite(vx) || !std::isfinite(vy))
            return NothingToDraw(Reason::TooLarge, language);
        if (!(vy > 0))
            return NothingToDraw(Reason::NoFlight, language);
        landing = Store(Ext(2) * vy / v.G);
    } catch (const ArithmeticError &) {
        return NothingToDraw(Reason::TooLarge, language);
    }
    return MakeGraph(
        [&] {
            Plot path;
            path.title = Text(language, "抛射轨迹", "path of the throw");
            path.x.title = Text(language, "水平距离 x (m)", "horizontal distance x (m)");
            path.y.title = Text(language, "高度 y (m)", "height y (m)");
            path.curveName = QStringLiteral("x = cos A·V0·t, y = sin A·V0·t − G·t²/2");
            path.equalScale = true;
            auto height = [&](double t) { return Store(Ext(vy) * t - Ext(0.5) * v.G * t * t); };
            double wide = 0;
            for (const Point &p : SampleCurve(landing, height)) {
                const double x = Store(Ext(vx) * p.x);
                path.curve.push_back({x, p.y});
                wide = std::max({wide, std::fabs(x), p.y});
            }
            path.marks.push_back({{v.L / 2, v.H}, Assignment("H", v.H, separator)});
            path.marks.push_back({{v.L, 0}, Assignment("L", v.L, separator)});
            path.marks.push_back({{v.Xt, height(v.T)}, Pair("T", v.T, "Xt", v.Xt, separator)});
            AddArrow(path, v.A, wide / 4);
            path.arrowLabel = Pair("V0", v.V0, "A", v.A, separator);
            return std::vector<Plot>{path};
        },
        language, separator);
}

} // namespace veltrix::graph
