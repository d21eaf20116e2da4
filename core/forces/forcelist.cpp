#include "core/forces/forcelist.h"

#include "core/forces/forcescan.h"

#include "core/number/ext.h"
#include "core/number/mathfn.h"
#include "core/number/numbertext.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace veltrix {

// ---- Writing the report ----------------------------------------------------

struct ForceReportLabels {
    std::u16string_view ordinal, x, y, z;
    std::u16string_view fx, fy, fz, total, totalXY, angleXY, angleXYDegrees, angleXYZ,
        angleXYZDegrees;
};

namespace {

using Labels = ForceReportLabels;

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
void AdviseLargePages(char16_t *begin, const char16_t *end)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
    // The whole large pages from the first page boundary after begin on.
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t skip = (kLargePage - start % kLargePage) % kLargePage;
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) & ~(kLargePage - 1);
    if (last >= start + skip + 4 * kLargePage)
        madvise(reinterpret_cast<char *>(begin) + skip, last - start - skip, MADV_HUGEPAGE);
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
    // The text of `start`.
    explicit OrdinalText(std::size_t start)
    {
        std::fill(std::begin(digits_), std::end(digits_), u'0');
        for (std::size_t i = kSize; i-- > 0 && start != 0; start /= 10) {
            digits_[i] = static_cast<char16_t>(u'0' + start % 10);
            first_ = i;
        }
    }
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

// Room for the force lines of a piece: each holds about the characters of
// its input line plus the labels and the ordinal.
std::size_t PieceSizeEstimate(QStringView lines, std::size_t forces, std::size_t before,
                              const Labels &text)
{
    std::size_t ordinalDigits = 1;
    for (std::size_t n = before + forces; n >= 10; n /= 10)
        ++ordinalDigits;
    const std::size_t perForce =
        text.ordinal.size() + ordinalDigits + text.x.size() + text.y.size() + text.z.size();
    return static_cast<std::size_t>(lines.size()) + forces * perForce + ForceLineRoom(text);
}

// The characters of a bad line written out; a longer one is shortened.
constexpr qsizetype kBadLineChars = 40;

// Notes the line [begin, end), number `line` counted from 0, as bad.
void NoteBadLine(BadForceLines &bad, std::size_t line, const char16_t *begin, const char16_t *end,
                 const Force &read)
{
    bad.lines.push_back(line);
    if (bad.listed.size() >= BadForceLines::kListed)
        return;
    QStringView text(begin, end - begin);
    if (!text.isEmpty() && text.back() == u'\r')
        text.chop(1);
    QString shown =
        text.size() > kBadLineChars ? text.first(kBadLineChars).toString() + u'…' : text.toString();
    bad.listed.push_back({line + 1, std::move(shown), read});
}

// The force lines of whole input lines; the ordinals go on from `ordinal`,
// the line numbers from `line`.
void WriteForceLines(QStringView input, const Labels &text, Resultant &sums, OrdinalText &ordinal,
                     ReportWriter &buf, std::size_t &line, BadForceLines &bad)
{
    const char16_t *p = input.utf16();
    const char16_t *const end = p + input.size();
    const std::size_t forceLineRoom = ForceLineRoom(text);
    for (; p < end; ++line) { // p is at the start of a line
        if (*p == u'\n') {    // an empty line takes no ordinal
            ++p;
            continue;
        }
        const char16_t *const start = p;
        bool whole = false;
        const Force f = ScanForce<true>(p, end, &whole);
        while (p < end && *p != u'\n') // the rest of the line is ignored
            ++p;
        if (!whole)
            NoteBadLine(bad, line, start, p, f);
        if (p < end)
            ++p;

        sums.Add(f);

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
}

// The nine summary lines. The lines of the XY plane are written once its
// three values are formed, those of the space once its two are: a fault
// leaves out the whole group.
void WriteSummary(const Labels &text, const Resultant &sums, ReportWriter &buf)
{
    WriteValueLine(buf, text.fx, sums.Fx);
    WriteValueLine(buf, text.fy, sums.Fy);
    WriteValueLine(buf, text.fz, sums.Fz);
    double values[kSummaryValues] = {};
    SummaryValues(sums, [&](int index, double value) {
        values[index] = value;
        if (index == kTotal) {
            WriteValueLine(buf, text.total, value);
        } else if (index == kAngleXYDegrees) {
            WriteValueLine(buf, text.totalXY, values[kTotalXY]);
            WriteValueLine(buf, text.angleXY, values[kAngleXY]);
            WriteValueLine(buf, text.angleXYDegrees, value);
        } else if (index == kAngleXYZDegrees) {
            WriteValueLine(buf, text.angleXYZ, values[kAngleXYZ]);
            WriteValueLine(buf, text.angleXYZDegrees, value);
        }
    });
}

// Runs `write` on a writer appending to `out`: the lines written before a
// fault stay.
template <typename Write>
void WriteInto(QString &out, QChar separator, std::size_t expected, Write write)
{
    ReportWriter buf(out, separator, expected);
    try {
        write(buf);
    } catch (...) {
        buf.Finish();
        throw;
    }
    buf.Finish();
}

} // namespace

void Resultant::Add(const Force &f)
{
    Fx = Store(Ext(f.x) + Ext(Fx));
    Fy = Store(Ext(f.y) + Ext(Fy));
    Fz = Store(Ext(f.z) + Ext(Fz));
}

void SummaryValues(const Resultant &sums, const std::function<void(int, double)> &formed)
{
    const double fx = sums.Fx, fy = sums.Fy, fz = sums.Fz;
    const double total = Sqrt(Ext(fx) * Ext(fx) + Ext(fy) * Ext(fy) + Ext(fz) * Ext(fz));
    formed(kTotal, total);
    const double totalXY = Sqrt(Ext(fx) * Ext(fx) + Ext(fy) * Ext(fy));
    formed(kTotalXY, totalXY);
    const double angleXY = ASin(Ext(fy) / Ext(totalXY));
    formed(kAngleXY, angleXY);
    formed(kAngleXYDegrees, Store(RadiansToDegrees(angleXY)));
    const double angleXYZ = ASin(Ext(fz) / Ext(total));
    formed(kAngleXYZ, angleXYZ);
    formed(kAngleXYZDegrees, Store(RadiansToDegrees(angleXYZ)));
}

ForceReport::ForceReport(UiLanguage language, Resultant &sums, QChar separator)
    : labels_(language == UiLanguage::English ? &kEnglish : &kChinese), sums_(sums),
      separator_(separator)
{
}

void ForceReport::AddLines(QStringView lines, QString &out)
{
    const Labels &text = *labels_;
    const char16_t *p = lines.utf16();
    const std::size_t forces = CountForces(p, p + lines.size());
    if (forces == 0) { // empty lines only
        lines_ += static_cast<std::size_t>(lines.count(u'\n'));
        return;
    }
    if (forces_ == 0) // the first force: the sums start again
        sums_ = Resultant{};
    OrdinalText ordinal(forces_);
    const std::size_t expected = PieceSizeEstimate(lines, forces, forces_, text);
    forces_ += forces;
    WriteInto(out, separator_, expected, [&](ReportWriter &buf) {
        WriteForceLines(lines, text, sums_, ordinal, buf, lines_, bad_);
    });
}

void ForceReport::Finish(QString &out)
{
    if (forces_ == 0) // no force: nothing is written and the sums stay
        return;
    const Labels &text = *labels_;
    WriteInto(out, separator_, SummaryRoom(text),
              [&](ReportWriter &buf) { WriteSummary(text, sums_, buf); });
}

void WriteForceReport(QStringView input, UiLanguage language, Resultant &sums, QString &out,
                      QChar separator)
{
    ForceReport report(language, sums, separator);
    report.AddLines(input, out);
    report.Finish(out);
}

} // namespace veltrix
