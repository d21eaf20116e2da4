#pragma once

#include "core/base/language.h"

#include "core/number/ext.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

namespace veltrix::graph {

// A point of a plot, in the quantities' own units.
struct Point {
    double x = 0;
    double y = 0;
};

// A tick mark of an axis: where it stands and its label, written as pictures
// write numbers.
struct Tick {
    double value = 0;
    QString label;
};

// An axis as drawn: its title (the quantity and its unit), its range and its
// ticks. The range starts and ends at a tick and is never empty.
struct Axis {
    QString title;
    double min = 0;
    double max = 1;
    std::vector<Tick> ticks;
};

// A marked point with its label ("T = 1, V = 2").
struct Mark {
    Point at;
    QString label;
};

// One function graph: a sampled curve, the marks and, for a throw, the launch
// velocity as an arrow (a polyline: shaft, then the two strokes of the head).
struct Plot {
    QString title;
    Axis x;
    Axis y;
    QString curveName;
    std::vector<Point> curve;
    std::vector<Mark> marks;
    std::vector<Point> arrow;
    QString arrowLabel;
    // One unit is as long on both axes (a path in space, not a function of time).
    bool equalScale = false;
};

// What a motion dialog's panel draws. With a reason, nothing is drawn and the
// reason says why; the notes, shown beside the plots, tell where a box does
// not agree with its curve; the description tells the marked points and the
// notes in words.
struct Graph {
    std::vector<Plot> plots;
    QStringList notes;
    QString reason;
    QString description;
};

// The number of samples of a curve.
inline constexpr int kSamples = 200;

// The axis over [lo, hi] (widened to a range around a single value, and a
// range too narrow for six-figure labels to differ to the narrowest where they
// do), with ticks at steps of 1, 2 or 5 times a power of ten, about `steps` of
// them across the range: of the two nice steps nearest to that, the one that
// leaves less of the axis beyond the range (at most 2·steps + 1 ticks), so
// that the axis fits what is drawn. Returns false, leaving
// `axis` as it was, when the range cannot be drawn (not finite, or its width,
// before or after rounding to ticks, beyond the double range).
bool MakeAxis(const QString &title, double lo, double hi, QChar separator, Axis &axis,
              int steps = 5);

// The text of a value in a picture or the words of a moment: PictureNumber,
// at most six significant figures.
QString Number(double value, QChar separator);
// "name = value".
QString Assignment(const char *name, double value, QChar separator);

// The reasons for nothing to draw, in the interface language.
enum class Reason {
    NotFinite,        // a value is NaN or infinite (its name follows)
    TimeZero,         // T = 0
    TimeNegative,     // T < 0
    GravityNotAbove0, // G <= 0
    NeverLands,       // the path never comes down to the ground
    NoFall,           // the start height is not above the ground
    NoFlight,         // the body does not leave the ground
    TooLarge,         // the numbers are beyond what can be drawn
    ZeroForce,        // every force is 0
    NoForces,         // the list of the last report holds no force
    NoMotion,         // the velocity and the acceleration (or force) are 0
    ZeroImpulse,      // F·T = 0
    NotComputed,      // no press has read the boxes yet
};
QString ReasonText(Reason reason, UiLanguage language, const char *name = nullptr);

// A graph that draws nothing, for the given reason.
Graph NothingToDraw(Reason reason, UiLanguage language, const char *name = nullptr);

// The curve y(t) sampled at kSamples + 1 times from 0 to `end`, t = end·i/n
// computed in extended precision, so the last sample is at `end` exactly.
// A fault of the formula is raised.
template <typename Formula> std::vector<Point> SampleCurve(double end, Formula y)
{
    std::vector<Point> curve;
    curve.reserve(kSamples + 1);
    for (int i = 0; i <= kSamples; ++i) {
        const double t = Store(Ext(end) * Ext(i) / Ext(kSamples));
        curve.push_back({t, y(t)});
    }
    return curve;
}

// A value of a dialog with its symbol.
struct NamedValue {
    const char *name;
    double value;
};
// The symbol of the first value that is NaN or infinite, or null.
const char *FirstNotFinite(std::initializer_list<NamedValue> values);

// The graph of the plots that `make` builds (their axis titles set, notes
// added to the list it is given): the axes fitted around each plot's curve,
// marks and arrow, and the description. A fault raised while making them, or
// a range that cannot be drawn, gives the reason TooLarge instead.
Graph MakeGraph(const std::function<std::vector<Plot>(QStringList &notes)> &make,
                UiLanguage language, QChar separator);

// Chinese or English text, chosen by the language.
inline QString Text(UiLanguage language, const char *chinese, const char *english)
{
    return QString::fromUtf8(language == UiLanguage::English ? english : chinese);
}

} // namespace veltrix::graph
