#include "core/motion/motiongraphs.h"

#include "core/motion/motiontimes.h"
#include "core/number/degreetrig.h"
#include "core/number/ext.h"
#include "core/number/mathfn.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrix::graph {
namespace {

QString TimeTitle(UiLanguage language)
{
    return Text(language, "时间 t (s)", "time t (s)");
}

// A box agrees with its curve when the two differ by less than can be seen
// on the plot, whose values reach `span`.
bool Agrees(double box, double curve, double span)
{
    const double scale = std::max({std::fabs(box), std::fabs(curve), std::fabs(span)});
    return box == curve || std::fabs(box - curve) <= scale * 1e-9;
}

// The largest magnitude of a curve's heights.
double Span(const std::vector<Point> &curve)
{
    double span = 0;
    for (const Point &p : curve)
        span = std::max(span, std::fabs(p.y));
    return span;
}

// Writes the labels of marks and the notes of the boxes that do not agree
// with the curve.
class Marker {
public:
    Marker(UiLanguage language, QChar separator, QStringList &notes)
        : language_(language), separator_(separator), notes_(notes)
    {
    }

    // "name = value": the box's value where it agrees with the curve's, else
    // the curve's, with a note saying so; `where` tells where on the curve.
    QString Value(const char *name, double box, double curve, double span, const QString &where)
    {
        // Values the picture writes alike agree too.
        if (Agrees(box, curve, span) || Number(box, separator_) == Number(curve, separator_))
            return Assignment(name, box, separator_);
        QString onCurve = Assignment(name, curve, separator_);
        notes_ << Text(language_, "框中的 %1 与曲线不符：%2曲线上为 %3。",
                       "The box %1 does not agree with the curve: %2 the curve gives %3.")
                      .arg(Assignment(name, box, separator_), where, onCurve);
        return onCurve;
    }

    // The phrase for the time `name` = t ("at T = 1").
    QString At(const char *name, double t) const
    {
        return Text(language_, "%1 时", "at %1").arg(Assignment(name, t, separator_));
    }

    // Whether t lies within the drawn times 0..end; else a note says that
    // what `marked` names is not marked.
    bool Drawn(const char *name, double t, double end, const char *marked)
    {
        if (t >= 0 && t <= end)
            return true;
        notes_ << Text(language_, "%1 不在所画的时间 0 到 %2 之内，%3 未标出。",
                       "%1 is outside the drawn times 0 to %2, so %3 is not marked.")
                      .arg(Assignment(name, t, separator_), Number(end, separator_),
                           QString::fromLatin1(marked));
        return false;
    }

    void Note(const char *chinese, const char *english)
    {
        notes_ << Text(language_, chinese, english);
    }

private:
    UiLanguage language_;
    QChar separator_;
    QStringList &notes_;
};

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
        [&](QStringList &notes) {
            Marker marker(language, separator, notes);
            const QString t = Assignment("T", v.T, separator);
            const QString atT = marker.At("T", v.T);
            Plot speed = TimePlot(language, "速度–时间", "velocity–time", "速度 V (m/s)",
                                  "velocity V (m/s)", "V = V0 + A·t");
            speed.curve = SampleCurve(v.T, [&](double t) { return Store(Ext(v.A) * t + v.V0); });
            const Point end = speed.curve.back();
            if (v.known("V"))
                speed.marks.push_back(
                    {end, t + QStringLiteral(", ") +
                              marker.Value("V", v.V, end.y, Span(speed.curve), atT)});
            Plot place = TimePlot(language, "位置–时间", "position–time", "位置 x (m)",
                                  "position x (m)", "x = X0 + V0·t + A·t²/2");
            place.curve = SampleCurve(v.T, [&](double t) {
                return Store(Ext(0.5) * v.A * t * t + Ext(v.V0) * t + v.X0);
            });
            const Point there = place.curve.back();
            if (v.known("Xt"))
                place.marks.push_back(
                    {there, t + QStringLiteral(", ") +
                                marker.Value("Xt", v.Xt, there.y, Span(place.curve), atT)});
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
    const double a = std::fabs(v.A); // a typed −5 m/s² brakes at 5 m/s², as every button reads it
    return MakeGraph(
        [&](QStringList &notes) {
            Marker marker(language, separator, notes);
            Plot speed = TimePlot(language, "速度–时间", "velocity–time", "速度 V (m/s)",
                                  "velocity V (m/s)", "V = V0 − |A|·t");
            speed.curve = SampleCurve(v.T, [&](double t) { return Store(Ext(v.V0) - Ext(a) * t); });
            const Point end = speed.curve.back();
            if (v.known("V"))
                speed.marks.push_back({end, Assignment("T", v.T, separator) + QStringLiteral(", ") +
                                                marker.Value("V", v.V, end.y, Span(speed.curve),
                                                             marker.At("T", v.T))});
            // The distance of the same motion; where the velocity comes to 0
            // after the start (V0/|A|, as the time button computes it), it is
            // the stopping distance S.
            double stop = -1;
            if (a != 0)
                stop = StandstillTime(v.V0, a);
            auto distance = [&](double t) { return Store(Ext(v.V0) * t - Ext(0.5) * a * t * t); };
            Plot way = TimePlot(language, "距离–时间", "distance–time", "距离 S (m)",
                                "distance S (m)", "S = V0·t − |A|·t²/2");
            way.curve = SampleCurve(std::max(v.T, stop), distance);
            if (v.known("S") && stop >= 0) {
                const Point at{stop, distance(stop)};
                way.marks.push_back(
                    {at, Assignment("t", stop, separator) + QStringLiteral(", ") +
                             marker.Value("S", v.S, at.y, Span(way.curve),
                                          Text(language, "停下时", "at the standstill"))});
            } else if (v.known("S")) {
                marker.Note("物体在开始之后不会停下，S 未标出。",
                            "The body does not come to a stop after the start, so S is not "
                            "marked.");
            }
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
        [&](QStringList &notes) {
            Marker marker(language, separator, notes);
            const double landing = FallTime(v.H0, v.G);
            auto height = [&](double t) { return Store(Ext(v.H0) - Ext(0.5) * v.G * t * t); };
            Plot plot = TimePlot(language, "高度–时间", "height–time", "高度 y (m)", "height y (m)",
                                 "y = H0 − G·t²/2");
            plot.curve = SampleCurve(landing, height);
            const double span = Span(plot.curve);
            if (v.known("Yt") && marker.Drawn("T", v.T, landing, "Yt")) {
                const Point at{v.T, height(v.T)};
                plot.marks.push_back(
                    {at, Assignment("T", v.T, separator) + QStringLiteral(", ") +
                             marker.Value("Yt", v.Yt, at.y, span, marker.At("T", v.T))});
            }
            // The speed at the ground is the curve's slope there, downwards.
            const double speed = Store(Ext(0) - Ext(v.G) * landing);
            if (v.known("Vt"))
                plot.marks.push_back({{landing, 0},
                                      marker.Value("Vt", v.Vt, speed, std::fabs(speed),
                                                   Text(language, "落地时", "at the landing"))});
            return std::vector<Plot>{plot};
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
    double landing = 0;
    try {
        landing = UpLandingTime(v.H0, v.V0, v.G);
    } catch (const ArithmeticError &) {
        return NothingToDraw(Reason::TooLarge, language);
    }
    if (std::isnan(landing))
        return NothingToDraw(Reason::NeverLands, language);
    if (!(landing > 0))
        return NothingToDraw(v.H0 < 0 ? Reason::NeverLands : Reason::NoFlight, language);
    return MakeGraph(
        [&](QStringList &notes) {
            Marker marker(language, separator, notes);
            auto height = [&](double t) {
                return Store((Ext(v.V0) * t + v.H0) - Ext(0.5) * v.G * t * t);
            };
            Plot plot = TimePlot(language, "高度–时间", "height–time", "高度 y (m)", "height y (m)",
                                 "y = H0 + V0·t − G·t²/2");
            plot.curve = SampleCurve(landing, height);
            const double span = Span(plot.curve);
            // The top, at the time the Tpeak button computes.
            const double top = TopTime(v.V0, v.G);
            if ((v.known("Tpeak") || v.known("H")) && marker.Drawn("Tpeak", top, landing, "H")) {
                const Point at{top, height(top)};
                const QString there = Text(language, "最高点处", "at the top");
                QStringList label;
                if (v.known("Tpeak"))
                    label << marker.Value("Tpeak", v.Tpeak, top, landing, there);
                if (v.known("H"))
                    label << marker.Value("H", v.H, at.y, span, there);
                plot.marks.push_back({at, label.join(QStringLiteral(", "))});
            }
            if (v.known("Yt") && marker.Drawn("T", v.T, landing, "Yt")) {
                const Point at{v.T, height(v.T)};
                plot.marks.push_back(
                    {at, Assignment("T", v.T, separator) + QStringLiteral(", ") +
                             marker.Value("Yt", v.Yt, at.y, span, marker.At("T", v.T))});
            }
            return std::vector<Plot>{plot};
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

// "V0 = 20, A = 30°": the angle as the user typed it, the values that
// are known.
QString LaunchLabel(const ThrowValues &v, QChar separator)
{
    QStringList label;
    if (v.known("V0"))
        label << Assignment("V0", v.V0, separator);
    if (v.degrees)
        label << QStringLiteral("A = ") + Number(*v.degrees, separator) + QStringLiteral("°");
    else if (v.known("A"))
        label << Assignment("A", v.A, separator);
    return label.join(QStringLiteral(", "));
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
        const Launch launch = ThrowLaunch(v);
        vx = launch.vx;
        vy = launch.vy;
        if (!std::isfinite(vx) || !std::isfinite(vy))
            return NothingToDraw(Reason::TooLarge, language);
        if (!(vy > 0))
            return NothingToDraw(Reason::NoFlight, language);
        landing = FlightTime(launch.vy, v.G);
    } catch (const ArithmeticError &) {
        return NothingToDraw(Reason::TooLarge, language);
    }
    return MakeGraph(
        [&](QStringList &notes) {
            Marker marker(language, separator, notes);
            Plot path;
            path.title = Text(language, "抛射轨迹", "path of the throw");
            path.x.title = Text(language, "水平距离 x (m)", "horizontal distance x (m)");
            path.y.title = Text(language, "高度 y (m)", "height y (m)");
            path.curveName = QStringLiteral("x = cos A·V0·t, y = sin A·V0·t − G·t²/2");
            path.equalScale = true;
            auto height = [&](double t) { return Store(Ext(vy) * t - Ext(0.5) * v.G * t * t); };
            auto across = [&](double t) { return Store(Ext(vx) * t); };
            double wide = 0;
            for (const Point &p : SampleCurve(landing, height)) {
                const double x = across(p.x);
                path.curve.push_back({x, p.y});
                wide = std::max({wide, std::fabs(x), p.y});
            }
            // The top at half the flight, the landing at its end.
            const double top = TopTime(vy, v.G);
            const Point peak{across(top), height(top)};
            if (v.known("H"))
                path.marks.push_back(
                    {peak, marker.Value("H", v.H, peak.y, wide,
                                        Text(language, "最高点处", "at the top"))});
            const Point ground{across(landing), 0};
            if (v.known("L"))
                path.marks.push_back(
                    {ground, marker.Value("L", v.L, ground.x, wide,
                                          Text(language, "落地时", "at the landing"))});
            if (v.known("Xt") && marker.Drawn("T", v.T, landing, "Xt")) {
                const Point at{across(v.T), height(v.T)};
                path.marks.push_back(
                    {at, Assignment("T", v.T, separator) + QStringLiteral(", ") +
                             marker.Value("Xt", v.Xt, at.x, wide, marker.At("T", v.T))});
            }
            AddArrow(path, v.A, wide / 4);
            path.arrowLabel = LaunchLabel(v, separator);
            return std::vector<Plot>{path};
        },
        language, separator);
}

Launch ThrowLaunch(const ThrowValues &v)
{
    if (v.degrees)
        return {Store(Ext(CosDegrees(*v.degrees)) * v.V0),
                Store(Ext(SinDegrees(*v.degrees)) * v.V0)};
    return {Store(Ext(Cos(v.A)) * v.V0), Store(Ext(Sin(v.A)) * v.V0)};
}

} // namespace veltrix::graph
