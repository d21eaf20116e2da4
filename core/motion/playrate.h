#pragma once

#include <QChar>
#include <QString>

namespace veltrix::graph {

// How fast a motion of the given duration (s) is played: in real time (1)
// from 1 s to 10 s; otherwise a rate of 1, 2 or 5 times a power of ten that
// makes the play last from 2 s to 10 s: the fastest such rate for a short
// motion, the slowest for a long one. 0 when there is nothing to play (a
// duration not finite or not above 0, or too short for any rate).
double PlayRate(double duration);

// The rate as shown beside the play button: "×1", "×0.01", "×10".
QString RateText(double rate, QChar separator);

} // namespace veltrix::graph
