#include "core/motion/playrate.h"

#include "core/number/numbertext.h"

#include <cmath>

namespace veltrix::graph {
namespace {

constexpr double kShortest = 2; // s
constexpr double kLongest = 10; // s

// m·10^e, with a negative power formed by a division so that 0.01 is the
// double nearest 0.01.
double Rate(int mantissa, int exponent)
{
    const double power = std::pow(10.0, std::abs(exponent));
    return exponent < 0 ? mantissa / power : mantissa * power;
}

} // namespace

double PlayRate(double duration)
{
    if (!std::isfinite(duration) || !(duration > 0))
        return 0;
    if (duration >= 1 && duration <= kLongest)
        return 1;
    constexpr int kMantissas[] = {1, 2, 5};
    if (duration > kLongest) {
        // The slowest rate that ends the play within the longest time.
        for (int e = 0;; ++e)
            for (int m : kMantissas)
                if (duration / Rate(m, e) <= kLongest)
                    return Rate(m, e);
    }
    // The fastest rate that still lets the play last the shortest time; none
    // below the smallest normal double.
    for (int e = -1; e >= -308; --e)
        for (int i = 2; i >= 0; --i)
            if (duration / Rate(kMantissas[i], e) >= kShortest)
                return Rate(kMantissas[i], e);
    return 0;
}

QString RateText(double rate, QChar separator)
{
    return QStringLiteral("×") + FormatValue(rate, separator);
}

} // namespace veltrix::graph
