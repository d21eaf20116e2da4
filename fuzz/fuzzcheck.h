#pragma once

#include "core/number/numbertext.h"

#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace veltrix::fuzz {

// Stops the run with a message; libFuzzer then saves the input that did it.
[[noreturn]] inline void Fail(const char *property, const QString &detail)
{
    std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.toUtf8().constData());
    std::abort();
}

// Stops the run when a property does not hold. The detail, a function giving
// the text that shows the fault, is only called then.
inline void Require(bool holds, const char *property)
{
    if (!holds)
        Fail(property, QString());
}
template <class Detail> void Require(bool holds, const char *property, const Detail &detail)
{
    if (!holds)
        Fail(property, detail());
}

// Whether `text` reads back as a value close to the finite double x: the
// number text is x rounded to 15 significant digits, so it is within half a
// unit of the 15th digit. Two roundings may add a little: x is first rounded
// to 18 digits (up to half a unit of the 18th digit), and the text is read
// into extended precision (far below a ten-thousandth of a unit).
inline bool ReadsBackClose(double x, const QString &text, QChar separator)
{
    const long double back = ParseValue(text, separator);
    if (x == 0)
        return back == 0;
    const long double magnitude = std::fabs(static_cast<long double>(x));
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    if (std::pow(10.0L, exponent) > magnitude)
        --exponent;
    else if (std::pow(10.0L, exponent + 1) <= magnitude)
        ++exponent;
    const long double unit = std::pow(10.0L, exponent - 14); // of the 15th digit
    return std::fabs(back - static_cast<long double>(x)) <= 0.5006L * unit;
}

} // namespace veltrix::fuzz
