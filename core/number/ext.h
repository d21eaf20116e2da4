#pragma once

#include "core/base/errors.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace veltrix {

// Rounds to the nearest number of the 80-bit extended type: a 64-bit
// mantissa, and below 2^-16382 the fixed quantum 2^-16445 of its denormals
// (its range of exponents is that of a 128-bit long double). Where long
// double is that 80-bit type (x86-64) it is the identity. Where it is wider
// (arm64: IEEE binary128), every formula step is rounded with it, so that a
// step's result, and so every digit shown, is the one of the 80-bit type.
inline long double ToExtended(long double v)
{
#if LDBL_MANT_DIG > 64
    if (v == 0 || !std::isfinite(v))
        return v;
    int exponent = 0;
    std::frexp(v, &exponent);
    const int quantum = std::max(exponent - 64, -16445);
    return std::ldexp(std::nearbyint(std::ldexp(v, -quantum)), quantum);
#else
    return v;
#endif
}

// A number of a formula, held in 80-bit extended precision (long double on
// x86-64). Every operation checks its own result, so a fault is raised at the
// operation where it arises, exactly as a trapping FPU would:
//   - invalid operation: 0/0, inf-inf, 0*inf, inf/inf (a NaN operand passes
//     silently);
//   - division by zero: a finite non-zero number divided by zero;
//   - overflow: a result beyond the extended range.
// Underflow and inexact results are silent. Values become doubles only
// through Store(), which raises the overflow fault for a finite value beyond
// the double range.
class Ext {
public:
    constexpr Ext() = default;
    Ext(long double v) : v_(ToExtended(v)) {}
    constexpr Ext(double v) : v_(v) {}
    constexpr Ext(int v) : v_(v) {}

    constexpr long double value() const { return v_; }

    friend Ext operator+(Ext a, Ext b) { return Checked(a.v_ + b.v_, a, b); }
    friend Ext operator-(Ext a, Ext b) { return Checked(a.v_ - b.v_, a, b); }
    friend Ext operator*(Ext a, Ext b) { return Checked(a.v_ * b.v_, a, b); }
    friend Ext operator/(Ext a, Ext b)
    {
        if (b.v_ == 0 && !std::isnan(a.v_)) {
            if (a.v_ == 0)
                throw ArithmeticError(ArithmeticError::Kind::InvalidOperation);
            if (std::isfinite(a.v_))
                throw ArithmeticError(ArithmeticError::Kind::DivisionByZero);
        }
        return Checked(a.v_ / b.v_, a, b);
    }
    Ext operator-() const { return Ext(-v_); }

    friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }

private:
    static Ext Checked(long double r, Ext a, Ext b)
    {
        r = ToExtended(r);
        if (std::isnan(r) && !std::isnan(a.v_) && !std::isnan(b.v_))
            throw ArithmeticError(ArithmeticError::Kind::InvalidOperation);
        if (std::isinf(r) && std::isfinite(a.v_) && std::isfinite(b.v_))
            throw ArithmeticError(ArithmeticError::Kind::Overflow);
        return Ext(r);
    }

    long double v_ = 0;
};

// Rounds to the nearest double; a finite value beyond the double range is the
// overflow fault.
double Store(Ext x);

// Radians to degrees: x * 180 * (1/pi), the factor being the reciprocal of the
// double nearest pi held in extended precision.
inline constexpr long double kInversePi = 0.31830988618379068395L;
// The double nearest pi, and 1/180 in extended precision.
inline constexpr double kPi = 3.141592653589793;
inline constexpr long double kOneOver180 = 1.0L / 180.0L;

inline Ext RadiansToDegrees(double radians)
{
    return Ext(radians) * Ext(180) * Ext(kInversePi);
}

} // namespace veltrix
