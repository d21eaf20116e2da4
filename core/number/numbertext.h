#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstddef>

namespace veltrix {

// The longest number text: "-1.23456789012346E-308".
inline constexpr std::size_t kMaxNumberTextLength = 22;

// Writes the number text of x with '.' as decimal separator into out, which
// has room for at least 32 characters; returns the length (no NUL is added).
// Up to 15 significant digits, chosen from |x| rounded to 18 digits with a
// 16th digit of 5 or more rounding away from zero; fixed notation for
// 0.0001 <= |x| < 1E15 after rounding, otherwise "1.5E20" / "-2.5E-7";
// "NAN", "INF", "-INF"; "0" for both zeros.
std::size_t FormatNumber(double x, char *out);
// The same in UTF-16 with the given separator; out has room for 32 as well.
std::size_t FormatNumber(double x, char16_t *out, char16_t separator);

// The number text of x with the given decimal separator.
QString FormatValue(double x, QChar separator);

// Reads a whole edit-box text: spaces (code 32 only) around it, an optional
// sign, digits with an optional decimal separator (the separator alone is 0),
// an optional exponent "E"/"e" with optional sign and digits (possibly none;
// a magnitude above 999 is refused). The value is rounded once to extended
// precision. Anything else throws ConversionError naming the text unchanged.
long double ParseValue(QStringView text, QChar separator);

} // namespace veltrix
