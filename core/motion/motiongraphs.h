#pragma once

#include "core/pictures/graph.h"
#include "core/pictures/known.h"

#include <optional>

namespace veltrix::graph {

// The graphs of the motion dialogs, from the values their boxes hold. Each
// curve uses the formula of the dialog's own button for that quantity. A
// mark stands on its curve, at the time its box names, and is labelled with
// the boxes' values; the boxes may hold values of different presses, and a
// box that does not agree with the curve there is labelled with the curve's
// value and told in a note. A mark whose time lies outside the drawn range
// is told in a note instead. Only the boxes in `known` get marks, labels and
// notes: a box still holding its start value is drawn with where the curve
// needs it, and is otherwise left out.

// Accelerated motion: V = A·t + V0 and x = 0.5·A·t·t + V0·t + X0 from 0 to T;
// marks at T (V, Xt).
struct AccValues {
    double A, V0, T, X0, V, Xt;
    Known known = {};
};
Graph AccelerationGraph(const AccValues &v, UiLanguage language, QChar separator);

// Decelerated motion: V = V0 − A·t from 0 to T, marked at T (V); the distance
// of the same motion, V0·t − 0.5·A·t·t, from 0 to T or on to the standstill
// at V0/A, where it is the stopping distance S and is marked. A is the
// deceleration's size: a negative A brakes as much as its positive value. A
// body that moves backwards at the start has no standstill.
struct DecValues {
    double A, V0, T, V, S;
    Known known = {};
};
Graph DecelerationGraph(const DecValues &v, UiLanguage language, QChar separator);

// Free fall: the height H0 − 0.5·G·t·t from 0 down to the ground at
// √(2·H0/G); marks at T (Yt) and at the landing (its speed Vt).
struct FallValues {
    double H0, G, T, Yt, Vt;
    Known known = {};
};
Graph FallGraph(const FallValues &v, UiLanguage language, QChar separator);

// Vertical throw: the height V0·t + H0 − 0.5·G·t·t from 0 to the landing;
// marks at the top, V0/G (Tpeak, H), and at T (Yt).
struct UpValues {
    double H0, V0, G, T, Tpeak, H, Yt;
    Known known = {};
};
Graph UpGraph(const UpValues &v, UiLanguage language, QChar separator);

// Inclined throw: the path x = cos(A)·V0·t, y = sin(A)·V0·t − 0.5·G·t·t from
// the launch to the landing at t = 2·sin(A)·V0/G; marks at the top (H), at
// the landing (L) and at T (Xt); the launch velocity as an arrow at the
// angle A. Where the buttons take the angle from its degrees, the sine and
// cosine are those of the degrees (straight up at 90° has no x at all), and
// the arrow's label gives the angle in degrees as typed.
struct ThrowValues {
    double V0, A, G, T, Xt, L, H;
    std::optional<double> degrees = std::nullopt;
    Known known = {};
};
Graph ThrowGraph(const ThrowValues &v, UiLanguage language, QChar separator);

// The launch velocity of the inclined throw, (cos(A)·V0, sin(A)·V0), as the
// graph and the motion played on it take it (ArithmeticError on overflow).
struct Launch {
    double vx, vy;
};
Launch ThrowLaunch(const ThrowValues &v);

} // namespace veltrix::graph
