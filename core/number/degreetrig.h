#pragma once

#include <optional>

namespace veltrix {

// Sine, cosine and tangent of an angle written in degrees, reduced in
// degrees first, so that the angles of school problems give their exact
// values: sin 30° is 0.5, cos 90° is 0, tan 45° is 1. The tangent of an odd
// multiple of 90° has none.
long double SinDegrees(long double degrees);
long double CosDegrees(long double degrees);
std::optional<long double> TanDegrees(long double degrees);

} // namespace veltrix
