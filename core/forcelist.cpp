#include "core/forcelist.h"

#include "core/ext.h"
#include "core/mathfn.h"
#include "core/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>
#include <string_view>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace veltrix {
namespace {

// ---- Reading a force line --------------------------------------------------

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
// p is then meaningless, as the caller stops reading.
template <bool InText> bool ScanDouble(const char16_t *&p, const char16_t *end, double &value)
{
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
    const double d = strtod_l(text.data(), &last, CLocale());
    if (last == text.data())
        return false;
    value = d;
    return true;
}

template <bool InText> Force ReadForce(const char16_t *&p, const char16_t *end)
{
    Force f;
    if (!ScanDouble<InText>(p, end, f.x) || p == end || *p != u',')
        return f;
    ++p;
    if (!ScanDouble<InText>(p, end, f.y) || p == end || *p != u',')
        return f;
    ++p;
    ScanDouble<InText>(p, end, f.z);
    return f;
}

// ---- Writing the report ----------------------------------------------------

struct Labels {
    std::u16string_view ordinal, x, y, z;
    std::u16string_view fx, fy, fz, total, totalXY, angleXY, angleXYDegrees, angleXYZ,
        angleXYZDegrees;
};

constexpr Labels kChinese{
    u"序号[",
    u"],x=",
    u",y=",
    u",z=",
    u"合力Fx=",
    u"合力Fy=",
    u"合力Fz=",
    u"总的合力Ftotal=",
    u"XY方向上的合力Ftotal_xy=",
    u"XY方向上的合力与X轴的夹角(rad)AngleXY=",
    u"XY方向上的合力与X轴的夹角(degree)AngleXY=",
    u"XYZ方向上的合力与X轴的夹角(rad)AngleXYZ=",
    u"XYZ方向上的合力与X轴的夹角(degree)AngleXYZ=",
};

constexpr Labels kEnglish{
    u"Ordinal number[",
    u"],x=",
    u",y=",
    u",z=",
    u"Cooperate Fx=",
    u"Cooperate Fy=",
    u"Cooperate Fz=",
    u"Total Cooperate Ftotal=",
    u"The XY square cooperates upward Ftotal_xy=",
    u"The square of the XY upward of clipping of resultant force and X stalk Cape (rad)AngleXY=",
    u"The square of the XY upward of clipping of resultant force and X stalk "
    u"Cape(degree)AngleXY=",
    u"The square of XYZ upward of clipping of resultant force and X stalk Cape(rad)AngleXYZ=",
    u"The square of XYZ upward of clipping of resultant force and X stalk "
    u"Cape(degree)AngleXYZ=",
};

// A long report fills a large, newly allocated text from start to end. Backed
// by large pages it takes one page fault per 2 MiB instead of one per 4 KiB;
// on some systems those faults cost more than writing the report itself.
void AdviseLargePages(char16_t *begin, char16_t *end)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
    const std::uintptr_t first =
        (reinterpret_cast<std::uintptr_t>(begin) + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) & ~(kLargePage - 1);
    if (last >= first + 4 * kLargePage)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)end;
#endif
}

// Writes report lines straight into the output text: the text is lengthened
// ahead of the writing and cut back to what was written by Finish().
class ReportWriter {
public:
    ReportWriter(QString &out, QChar separator, std::size_t expected)
        : out_(out), separator_(separator.unicode()), size_(out.size())
    {
        out_.reserve(size_ + static_cast<qsizetype>(expected));
        out_.resize(size_ + static_cast<qsizetype>(expected));
        data_ = reinterpret_cast<char16_t *>(out_.data());
        AdviseLargePages(data_ + size_, data_ + out_.size());
    }

    // Makes room for one line of up to `length` characters.
    void Reserve(std::size_t length)
    {
        if (static_cast<qsizetype>(length) > out_.size() - size_)
            Lengthen(length);
    }
    void Append(std::u16string_view text)
    {
        text.copy(data_ + size_, text.size());
        size_ += static_cast<qsizetype>(text.size());
    }
    void AppendNumber(double value)
    {
        size_ += static_cast<qsizetype>(FormatNumber(value, data_ + size_, separator_));
    }
    void EndLine() { data_[size_++] = u'\n'; }

    void Finish() { out_.resize(size_); }

private:
    void Lengthen(std::size_t length)
    {
        out_.resize(size_ + std::max(static_cast<qsizetype>(length), size_ / 2));
        data_ = reinterpret_cast<char16_t *>(out_.data());
        AdviseLargePages(data_ + size_, data_ + out_.size());
    }

    QString &out_;
    char16_t separator_;
    qsizetype size_; // of the text written so far
    char16_t *data_ = nullptr;
};

// The room a number takes while it is written (digits are moved in blocks).
constexpr std::size_t kNumberRoom = 32;

// The ordinal of a force line as decimal text, counted up in place.
class OrdinalText {
public:
    OrdinalText() { std::fill(std::begin(digits_), std::end(digits_), u'0'); }
    std::u16string_view text() const { return {digits_ + first_, kSize - first_}; }
    void Next()
    {
        std::size_t i = kSize - 1;
        while (digits_[i] == u'9')
            digits_[i--] = u'0';
        first_ = std::min(first_, i);
        ++digits_[i];
    }

private:
    static constexpr std::size_t kSize = 24;
    char16_t digits_[kSize];
    std::size_t first_ = kSize - 1;
};

// The room a force line may take while it is written.
std::size_t ForceLineRoom(const Labels &text)
{
    return text.ordinal.size() + 24 + text.x.size() + text.y.size() + text.z.size() +
           3 * kNumberRoom + 1;
}

// The room the nine summary lines may take while they are written.
std::size_t SummaryRoom(const Labels &text)
{
    std::size_t labels = 0;
    for (std::u16string_view label :
         {text.fx, text.fy, text.fz, text.total, text.totalXY, text.angleXY, text.angleXYDegrees,
          text.angleXYZ, text.angleXYZDegrees})
        labels += label.size();
    return labels + 9 * (kNumberRoom + 1);
}

void WriteValueLine(ReportWriter &buf, std::u16string_view label, double value)
{
    buf.Reserve(label.size() + kNumberRoom + 1);
    buf.Append(label);
    buf.AppendNumber(value);
    buf.EndLine();
}

// The number of lines that are not empty.
std::size_t CountForces(const char16_t *p, const char16_t *end)
{
    if (p == end)
        return 0;
    std::size_t n = *p != u'\n';
    for (const char16_t *q = p + 1; q < end; ++q)
        n += (q[-1] == u'\n') & (*q != u'\n');
    return n;
}

// Room for the report: each force line holds about the characters of its
// input line plus the labels and the ordinal.
std::size_t ReportSizeEstimate(QStringView input, const Labels &text)
{
    const char16_t *p = input.utf16();
    const std::size_t forces = CountForces(p, p + input.size());
    if (forces == 0)
        return 0;
    std::size_t ordinalDigits = 1;
    for (std::size_t n = forces; n >= 10; n /= 10)
        ++ordinalDigits;
    const std::size_t perForce =
        text.ordinal.size() + ordinalDigits + text.x.size() + text.y.size() + text.z.size();
    return static_cast<std::size_t>(input.size()) + forces * perForce + ForceLineRoom(text) +
           SummaryRoom(text);
}

// The report of a list with at least one force.
void WriteReport(QStringView input, const Labels &text, Resultant &sums, ReportWriter &buf)
{
    const char16_t *p = input.utf16();
    const char16_t *const end = p + input.size();
    const std::size_t forceLineRoom = ForceLineRoom(text);

    sums = Resultant{};
    OrdinalText ordinal;
    while (p < end) {      // p is at the start of a line
        if (*p == u'\n') { // an empty line takes no ordinal
            ++p;
            continue;
        }
        const Force f = ReadForce<true>(p, end);
        while (p < end && *p != u'\n') // the rest of the line is ignored
            ++p;
        if (p < end)
            ++p;

        sums.Fx = Store(Ext(f.x) + Ext(sums.Fx));
        sums.Fy = Store(Ext(f.y) + Ext(sums.Fy));
        sums.Fz = Store(Ext(f.z) + Ext(sums.Fz));

        buf.Reserve(forceLineRoom);
        buf.Append(text.ordinal);
        buf.Append(ordinal.text());
        buf.Append(text.x);
        buf.AppendNumber(f.x);
        buf.Append(text.y);
        buf.AppendNumber(f.y);
        buf.Append(text.z);
        buf.AppendNumber(f.z);
        buf.EndLine();
        ordinal.Next();
    }
    const double fx = sums.Fx, fy = sums.Fy, fz = sums.Fz;
    WriteValueLine(buf, text.fx, fx);
    WriteValueLine(buf, text.fy, fy);
    WriteValueLine(buf, text.fz, fz);

    const double total = Sqrt(Ext(fx) * Ext(fx) + Ext(fy) * Ext(fy) + Ext(fz) * Ext(fz));
    WriteValueLine(buf, text.total, total);

    const double totalXY = Sqrt(Ext(fx) * Ext(fx) + Ext(fy) * Ext(fy));
    const double angleXY = ASin(Ext(fy) / Ext(totalXY));
    const double angleXYDegrees = Store(RadiansToDegrees(angleXY));
    WriteValueLine(buf, text.totalXY, totalXY);
    WriteValueLine(buf, text.angleXY, angleXY);
    WriteValueLine(buf, text.angleXYDegrees, angleXYDegrees);

    const double angleXYZ = ASin(Ext(fz) / Ext(total));
    const double angleXYZDegrees = Store(RadiansToDegrees(angleXYZ));
    WriteValueLine(buf, text.angleXYZ, angleXYZ);
    WriteValueLine(buf, text.angleXYZDegrees, angleXYZDegrees);
}

} // namespace

Force ReadForceLine(QStringView line)
{
    const char16_t *p = line.utf16();
    return ReadForce<false>(p, p + line.size());
}

void WriteForceReport(QStringView input, UiLanguage language, Resultant &sums, QString &out,
                      QChar separator)
{
    const Labels &text = language == UiLanguage::English ? kEnglish : kChinese;
    const std::size_t expected = ReportSizeEstimate(input, text);
    if (expected == 0) // no force: nothing is written and the sums stay
        return;
    ReportWriter buf(out, separator, expected);
    try {
        WriteReport(input, text, sums, buf);
    } catch (...) {
        buf.Finish(); // the lines written before the fault stay
        throw;
    }
    buf.Finish();
}

} // namespace veltrix
