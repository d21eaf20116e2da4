#include "core/number/degreetrig.h"

#include <cmath>
#include <utility>

namespace veltrix {
namespace {

constexpr long double kPiL = 3.14159265358979323846264338327950288L;

// (sine, cosine) of the angle: reduced to x + 90°·k with x within ±45°.
std::pair<long double, long double> SinCos(long double degrees)
{
    if (!std::isfinite(degrees))
        return {NAN, NAN};
    long double r = std::fmod(degrees, 360.0L);
    if (r < 0)
        r += 360;
    const long double k = std::nearbyint(r / 90);
    const long double x = r - 90 * k;
    const long double half3 = std::sqrt(3.0L) / 2;
    const long double half2 = std::sqrt(0.5L);
    long double s = 0;
    long double c = 1;
    if (std::fabs(x) == 30) {
        s = x < 0 ? -0.5L : 0.5L;
        c = half3;
    } else if (std::fabs(x) == 45) {
        s = x < 0 ? -half2 : half2;
        c = half2;
    } else if (x != 0) {
        s = std::sin(x * kPiL / 180);
        c = std::cos(x * kPiL / 180);
    }
    switch (static_cast<int>(k) % 4) {
    case 1:
        return {c, -s + 0.0L};
    case 2:
        return {-s + 0.0L, -c};
    case 3:
        return {-c, s};
    default:
        return {s, c};
    }
}

} // namespace

long double SinDegrees(long double degrees)
{
    return SinCos(degrees).first;
}

long double CosDegrees(long double degrees)
{
    return SinCos(degrees).second;
}

std::optional<long double> TanDegrees(long double degrees)
{
    const auto [s, c] = SinCos(degrees);
    if (c == 0)
        return std::nullopt;
    return s / c;
}

} // namespace veltrix
