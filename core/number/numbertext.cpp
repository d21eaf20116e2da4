#include "core/number/numbertext.h"

#include "core/base/errors.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace veltrix {
namespace {

// The significant digits of a finite non-zero magnitude, cut to at most 15,
// without trailing zeros: magnitude = 0.d1 d2 ... dn x 10^exp10. The array is
// larger than needed so that digits can be moved in blocks of 16.
struct Digits {
    char d[32];
    int count;
    int exp10;
};

// Reads "d[.ddd]e±XX" as written by std::to_chars in scientific format.
void ReadScientific(const char *p, Digits &r)
{
    int n = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            r.d[n++] = *p;
    ++p; // 'e'
    const bool negative = *p == '-';
    ++p; // the sign is always written
    int e = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        e = e * 10 + (*p - '0');
    r.count = n;
    r.exp10 = (negative ? -e : e) + 1;
}

constexpr double kPowersOfTen[] = {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,
                                   1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                   1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr double PowerOfTen(int n)
{
    return kPowersOfTen[n + 8];
}

constexpr char kDigitPairs[] = "00010203040506070809"
                               "10111213141516171819"
                               "20212223242526272829"
                               "30313233343536373839"
                               "40414243444546474849"
                               "50515253545556575859"
                               "60616263646566676869"
                               "70717273747576777879"
                               "80818283848586878889"
                               "90919293949596979899";

// Writes the decimal digits of v so that they end at `end`; returns their
// start.
char *WriteDigitsBackwards(std::uint64_t v, char *end)
{
    while (v >= 100) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * (v % 100), 2);
        v /= 100;
    }
    if (v >= 10) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * v, 2);
    } else {
        *--end = static_cast<char>('0' + v);
    }
    return end;
}

static_assert(std::endian::native == std::endian::little, "digits are read from integer bytes");

// The eight decimal digits of v < 10^8, leading zeros included, as the bytes
// of an integer, the first digit in the lowest byte: all eight are worked out
// side by side in the lanes of one 64-bit integer.
std::uint64_t EightDigits(std::uint32_t v)
{
    const std::uint64_t halves = (v / 10000) | (std::uint64_t(v % 10000) << 32);
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007FULL; // /100
    const std::uint64_t pairs = ((halves - 100 * hundreds) << 16) + hundreds;
    std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL; // /10
    tens += (pairs - 10 * tens) << 8;
    return tens + 0x3030303030303030ULL;
}

// The quick way, for a magnitude in [1e-7, 1e15) that a decimal of at most 15
// significant digits reads back as (the usual case for typed numbers): with k
// chosen so that q = magnitude x 10^k rounded to an integer has 15 digits,
// q x 10^-k is that decimal exactly when q / 10^k (both exact, the quotient
// rounded once) gives the magnitude back. Returns false otherwise.
bool QuickDigits(double magnitude, Digits &r)
{
    if (!(magnitude >= 1e-7 && magnitude < 1e15))
        return false;
    // 2^(b-1) <= magnitude < 2^b for a normal number
    const int b = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1022;
    // integer digits: 10^(n-1) <= magnitude < 10^n
    int n = (b * 1233) >> 12; // floor(b * log10(2)), so 10^(n-1) < magnitude < 10^(n+1)
    if (magnitude >= PowerOfTen(n))
        ++n;
    const int k = 15 - n; // 0 to 22
    // Adding one half may round wrongly; the check below then fails and the
    // long way is taken.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const auto q = static_cast<std::uint64_t>(magnitude * PowerOfTen(k) + 0.5);
    if (q > 1000000000000000ULL || static_cast<double>(q) / PowerOfTen(k) != magnitude)
        return false;

    // q has 15 digits, or 16 when it is 10^15; as 16 digits with a leading
    // zero in the first case.
    const std::uint64_t high = EightDigits(static_cast<std::uint32_t>(q / 100000000));
    const std::uint64_t low = EightDigits(static_cast<std::uint32_t>(q % 100000000));
    char text[32] = {};
    std::memcpy(text, &high, 8);
    std::memcpy(text + 8, &low, 8);
    const int first = q < 1000000000000000ULL ? 1 : 0;
    // trailing zeros: the highest bytes whose digit is 0
    const std::uint64_t lowValues = low - 0x3030303030303030ULL;
    const int zeros = lowValues != 0 ? std::countl_zero(lowValues) / 8
                                     : 8 + std::countl_zero(high - 0x3030303030303030ULL) / 8;
    std::memcpy(r.d, text + first, 16);
    r.count = 16 - first - zeros;
    r.exp10 = 16 - first - k;
    return true;
}

// |x| rounded to 18 significant digits, then to 15 with a 16th digit of 5 or
// more carrying into the 15th; trailing zeros dropped.
void SignificantDigits(double magnitude, Digits &r)
{
    char buf[48];
    if (std::isnormal(magnitude)) {
        if (QuickDigits(magnitude, r))
            return;
        // The shortest digits that read back as the same double. When there
        // are 15 or fewer, the double lies within a ninth of a unit of the
        // 15th digit from them (its spacing is at most 2^-52 of it), so
        // rounding it to 18 and then to 15 digits gives them back.
        *std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific).ptr =
            '\0';
        ReadScientific(buf, r);
    } else {
        r.count = 16; // a denormal number: always the long way
    }
    if (r.count > 15) {
        *std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific, 17)
             .ptr = '\0';
        ReadScientific(buf, r);
        const bool up = r.d[15] >= '5';
        r.count = 15;
        if (up) {
            int i = 14;
            while (i >= 0 && r.d[i] == '9')
                r.d[i--] = '0';
            if (i >= 0) {
                ++r.d[i];
            } else {
                r.d[0] = '1';
                r.count = 1;
                ++r.exp10;
            }
        }
    }
    while (r.count > 1 && r.d[r.count - 1] == '0')
        --r.count;
}

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

[[noreturn]] void ThrowNotANumber(QStringView text)
{
    throw ConversionError("'" + text.toString().toStdString() +
                          "' is not a valid floating point value");
}

constexpr bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Copies a block of 16 digits, more than are used: the surplus lies beyond the
// text or is overwritten.
template <class Char> void CopyDigitBlock(Char *dst, const char *src)
{
    if constexpr (sizeof(Char) == 1)
        std::memcpy(dst, src, 16);
    else
        for (int i = 0; i < 16; ++i)
            dst[i] = static_cast<unsigned char>(src[i]);
}

template <class Char> Char *WriteWord(Char *p, const char *word)
{
    for (; *word != '\0'; ++word)
        *p++ = static_cast<Char>(*word);
    return p;
}

// The number text; out has room for 32 characters, enough for every block of
// digits moved below.
template <class Char> std::size_t WriteNumber(double x, Char *out, Char separator)
{
    Char *p = out;
    if (std::isnan(x))
        return WriteWord(p, "NAN") - out;
    if (std::signbit(x))
        *p++ = '-';
    if (std::isinf(x))
        return WriteWord(p, "INF") - out;
    if (x == 0) {
        out[0] = '0';
        return 1;
    }

    Digits r{};
    SignificantDigits(std::fabs(x), r);
    const int e = r.exp10;
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            *p++ = '0';
            *p++ = separator;
            for (int i = e; i < 0; ++i)
                *p++ = '0';
            CopyDigitBlock(p, r.d);
            p += r.count;
        } else if (r.count <= e) {
            CopyDigitBlock(p, r.d);
            p += r.count;
            for (int i = r.count; i < e; ++i)
                *p++ = '0';
        } else {
            CopyDigitBlock(p, r.d);
            p += e;
            *p++ = separator;
            CopyDigitBlock(p, r.d + e);
            p += r.count - e;
        }
    } else {
        *p++ = static_cast<Char>(r.d[0]);
        if (r.count > 1) {
            *p++ = separator;
            CopyDigitBlock(p, r.d + 1);
            p += r.count - 1;
        }
        *p++ = 'E';
        int power = e - 1;
        if (power < 0) {
            *p++ = '-';
            power = -power;
        }
        char tmp[16] = {};
        const char *first = WriteDigitsBackwards(static_cast<std::uint64_t>(power), tmp + 8);
        p = WriteWord(p, first);
    }
    return static_cast<std::size_t>(p - out);
}

} // namespace

std::size_t FormatNumber(double x, char *out)
{
    return WriteNumber(x, out, '.');
}

std::size_t FormatNumber(double x, char16_t *out, char16_t separator)
{
    return WriteNumber(x, out, separator);
}

QString FormatValue(double x, QChar separator)
{
    char16_t buf[32];
    const std::size_t n = WriteNumber(x, buf, separator.unicode());
    return QString(reinterpret_cast<const QChar *>(buf), static_cast<qsizetype>(n));
}

long double ParseValue(QStringView text, QChar separator)
{
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    const char16_t sep = separator.unicode();

    while (p < end && *p == u' ')
        ++p;
    bool negative = false;
    if (p < end && (*p == u'+' || *p == u'-')) {
        negative = *p == u'-';
        ++p;
    }

    // The digits go into an ASCII copy for strtold; the leading 0 gives it a
    // digit to read when the text has only the separator.
    std::string ascii = "0";
    ascii.reserve(static_cast<std::size_t>(end - p) + 8);
    bool mantissa = false;
    for (; p < end && IsDigit(*p); ++p) {
        ascii += static_cast<char>(*p);
        mantissa = true;
    }
    if (p < end && *p == sep) {
        ascii += '.';
        mantissa = true;
        for (++p; p < end && IsDigit(*p); ++p)
            ascii += static_cast<char>(*p);
    }
    if (!mantissa)
        ThrowNotANumber(text);

    int exponent = 0;
    if (p < end && (*p == u'E' || *p == u'e')) {
        ++p;
        bool negativeExponent = false;
        if (p < end && (*p == u'+' || *p == u'-')) {
            negativeExponent = *p == u'-';
            ++p;
        }
        for (; p < end && IsDigit(*p); ++p) {
            exponent = exponent * 10 + (*p - u'0');
            if (exponent > 999)
                ThrowNotANumber(text);
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (p < end && *p == u' ')
        ++p;
    if (p != end)
        ThrowNotANumber(text);

    ascii += 'e';
    ascii += std::to_string(exponent);
    const long double value = strtold_l(ascii.c_str(), nullptr, CLocale());
    if (std::isinf(value)) // beyond the extended range
        ThrowNotANumber(text);
    return negative ? -value : value;
}

} // namespace veltrix
