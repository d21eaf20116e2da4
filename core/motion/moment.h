#pragma once

#include "core/motion/motiongraphs.h"
#include "core/pictures/graph.h"

#include <functional>
#include <vector>

namespace veltrix::graph {

// A value of a moment with its symbol and unit ("x", 6, "m").
struct Quantity {
    const char *name;
    double value;
    const char *unit;
};

// What a motion passes through: the top of a throw, the landing, and the
// standstill of a body whose velocity comes to 0.
enum class Event { None, Top, Landing, Standstill };

// When a motion passes an event, and the quantity (its index among the
// moment's quantities) that is 0 there; `scale` is the largest magnitude that
// quantity takes in the motion, against which rounding residue is measured.
struct EventTime {
    Event event;
    double t;
    std::size_t quantity;
    double scale;
};

// A motion at one time t: its quantities, in the order its words say them,
// and its point on each plot of the motion's graph, in the plots' order (on a
// plot against time the point at t of its curve, on a path the body's place).
// A fault of a formula at t leaves `valid` false. `at` is the event the moment
// is at, `after` the last one it has passed.
struct Moment {
    double t = 0;
    std::vector<Quantity> quantities;
    std::vector<Point> points;
    bool valid = true;
    Event at = Event::None;
    Event after = Event::None;
};

// A motion as its panel plays it, from 0 to End(), the time its curves end
// at: T, or the landing where the curve is drawn to it. Each quantity at t is
// computed by the formula its curve is sampled with, so the moment's point
// lies on the drawn curve.
class Motion {
public:
    using Formula = std::function<Moment(double t)>;

    // A motion with nothing to play.
    Motion() = default;
    // `timeAcross[i]` tells whether plot i has the time across (the moment
    // is a vertical line there) or is a path in space; `events` are those it
    // passes, in the order of their times.
    Motion(double end, std::vector<bool> timeAcross, Formula at,
           std::vector<EventTime> events = {});

    // False when there is nothing to play: the end is not a finite number
    // above 0 (its graph then gives the reason).
    bool Playable() const;
    double End() const { return end_; }
    bool TimeAcross(std::size_t plot) const
    {
        return plot < timeAcross_.size() && timeAcross_[plot];
    }
    std::size_t Plots() const { return timeAcross_.size(); }

    // The moment at t, held to 0..End(); none when not playable. A time
    // within `snap` of an event is the event's time, and there the quantity
    // that is 0 at the event is 0 where the formula leaves a residue of
    // rounding (within 1E-9 of its scale): the landing is at y = 0.
    Moment At(double t, double snap = 0) const;
    const std::vector<EventTime> &Events() const { return events_; }

private:
    double end_ = 0;
    std::vector<bool> timeAcross_;
    Formula at_;
    std::vector<EventTime> events_;
};

// The motions of the five motion dialogs, from the values of their graphs.
Motion AccelerationMotion(const AccValues &v);
Motion DecelerationMotion(const DecValues &v);
Motion FallMotion(const FallValues &v);
Motion UpMotion(const UpValues &v);
Motion ThrowMotion(const ThrowValues &v);

// The moment in words, in the interface language, its numbers as pictures
// write them, naming the event it is at or else the last it has passed:
// "t = 1.2 s: x = 6 m, y = 3.33 m, Vx = 5 m/s, Vy = -1.76 m/s",
// "t = 2.04082 s (top): y = 20.4082 m, Vy = 0 m/s",
// "t = 3 s (after the top): ...".
QString MomentWords(const Moment &moment, UiLanguage language, QChar separator);

} // namespace veltrix::graph
