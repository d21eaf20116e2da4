#include "core/forces/forcescan.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string_view>

namespace veltrix {
namespace {

constexpr char16_t Lower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}
constexpr bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}
constexpr bool IsHexDigit(char16_t c)
{
    return IsDigit(c) || (Lower(c) >= u'a' && Lower(c) <= u'f');
}

// White space of the C locale. Inside a whole text the line break ends the
// line instead.
template <bool InText> constexpr bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\r' ||
           (!InText && c == u'\n');
}

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// Matches the letters of `word` (lower case) case-insensitively at p.
bool MatchWord(const char16_t *&p, const char16_t *end, std::u16string_view word)
{
    for (char16_t w : word) {
        if (p == end || Lower(*p) != w)
            return false;
        ++p;
    }
    return true;
}

// The characters [begin, end) of a number as ASCII, on the stack when short.
class AsciiCopy {
public:
    AsciiCopy(const char16_t *begin, const char16_t *end)
    {
        const std::size_t n = static_cast<std::size_t>(end - begin);
        if (n >= sizeof small_) {
            large_.resize(n);
            data_ = large_.data();
        }
        for (std::size_t i = 0; i < n; ++i)
            data_[i] = static_cast<char>(begin[i]);
        data_[n] = '\0';
        size_ = n;
    }
    const char *data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    char small_[64];
    std::string large_;
    char *data_ = small_;
    std::size_t size_ = 0;
};

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Takes the decimal digits at p into mantissa (which wraps beyond 19 digits);
// returns their count.
long TakeDigits(const char16_t *&p, const char16_t *end, std::uint64_t &mantissa)
{
    const char16_t *const first = p;
    for (; p < end && IsDigit(*p); ++p)
        mantissa = mantissa * 10 + (*p - u'0');
    return p - first;
}

// The usual form of a number, [sign] digits [. digits] with at most 19 digits
// and no exponent, converted exactly: an integer of at most 53 bits divided by
// a power of ten up to 10^22, both exact, rounds right. Returns false, leaving
// p alone, for every other form.
bool ScanPlainDecimal(const char16_t *&p, const char16_t *end, double &value)
{
    const char16_t *q = p;
    const bool negative = *q == u'-';
    if (negative || *q == u'+')
        ++q;
    const char16_t *const first = q;
    std::uint64_t mantissa = 0;
    long digits = TakeDigits(q, end, mantissa);
    const bool hexPrefix = digits == 1 && *first == u'0' && q < end && Lower(*q) == u'x';
    long fractionDigits = 0;
    if (q < end && *q == u'.') {
        ++q;
        fractionDigits = TakeDigits(q, end, mantissa);
        digits += fractionDigits;
    }
    if (digits == 0 || digits > 19 || hexPrefix || (q < end && Lower(*q) == u'e') ||
        mantissa > (std::uint64_t(1) << 53) || fractionDigits > 22)
        return false;
    const double m = static_cast<double>(mantissa);
    value = fractionDigits == 0 ? m : m / kPowersOfTen[fractionDigits];
    if (negative)
        value = -value;
    p = q;
    return true;
}

// Reads one "%lf" at p: skips white space, takes the longest run of
// characters that can form a number (as the C library's scanner does), then
// converts the run as strtod would. Returns false when nothing was converted;
// p is then meaningless, as the caller stops reading. `inRange` tells
// whether the number is finite and its text within the range of a double.
template <bool InText>
bool ScanDouble(const char16_t *&p, const char16_t *end, double &value, bool &inRange)
{
    inRange = true;
    while (p < end && IsBlank<InText>(*p))
        ++p;
    if (p == end)
        return false;
    if (ScanPlainDecimal(p, end, value))
        return true;

    const char16_t *const start = p;
    bool negative = false;
    if (*p == u'+' || *p == u'-') {
        negative = *p == u'-';
        if (++p == end)
            return false;
    }
    const char16_t *const unsignedStart = p;

    if (Lower(*p) == u'n') {
        ++p;
        if (!MatchWord(p, end, u"an"))
            return false;
        value = negative ? -std::numeric_limits<double>::quiet_NaN()
                         : std::numeric_limits<double>::quiet_NaN();
        inRange = false;
        return true;
    }
    if (Lower(*p) == u'i') {
        ++p;
        if (!MatchWord(p, end, u"nf"))
            return false;
        if (p < end && Lower(*p) == u'i') {
            ++p;
            if (!MatchWord(p, end, u"nity"))
                return false;
        }
        value = negative ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
        inRange = false;
        return true;
    }

    bool hex = false;
    if (*p == u'0' && end - p >= 2 && Lower(p[1]) == u'x') {
        hex = true;
        p += 2;
    }
    const char16_t exponentLetter = hex ? u'p' : u'e';
    bool digit = false, dot = false, exponent = false;
    for (; p < end; ++p) {
        const char16_t c = *p;
        if (IsDigit(c) || (hex && !exponent && IsHexDigit(c)))
            digit = true;
        else if (exponent && Lower(p[-1]) == exponentLetter && (c == u'+' || c == u'-'))
            continue;
        else if (digit && !exponent && Lower(c) == exponentLetter)
            exponent = dot = true;
        else if (!dot && c == u'.')
            dot = true;
        else
            break;
    }
    if (p == unsignedStart || (hex && p == unsignedStart + 2))
        return false;

    if (!hex) {
        if (!digit)
            return false; // "." alone
        const AsciiCopy digits(unsignedStart, p);
        const auto [last, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec == std::errc()) {
            if (negative)
                value = -value;
            return true;
        }
    }
    // Hexadecimal numbers and numbers beyond the range (an infinity, or zero
    // or a denormal number) are left to the C library.
    const AsciiCopy text(start, p);
    char *last = nullptr;
    errno = 0;
    const double d = strtod_l(text.data(), &last, CLocale());
    if (last == text.data())
        return false;
    inRange = errno != ERANGE && std::isfinite(d);
    value = d;
    return true;
}

} // namespace

template <bool InText> Force ScanForce(const char16_t *&p, const char16_t *end, bool *whole)
{
    Force f;
    bool inRange[3] = {};
    bool read = ScanDouble<InText>(p, end, f.x, inRange[0]) && p != end && *p == u',';
    if (read) {
        ++p;
        read = ScanDouble<InText>(p, end, f.y, inRange[1]) && p != end && *p == u',';
    }
    if (read) {
        ++p;
        read = ScanDouble<InText>(p, end, f.z, inRange[2]);
    }
    if (whole) {
        const char16_t *rest = p;
        while (read && rest < end && IsBlank<InText>(*rest))
            ++rest;
        *whole = read && (rest == end || *rest == u'\n') && inRange[0] && inRange[1] && inRange[2];
    }
    return f;
}

template Force ScanForce<false>(const char16_t *&p, const char16_t *end, bool *whole);
template Force ScanForce<true>(const char16_t *&p, const char16_t *end, bool *whole);

Force ReadForceLine(QStringView line)
{
    const char16_t *p = line.utf16();
    return ScanForce<false>(p, p + line.size());
}

} // namespace veltrix
