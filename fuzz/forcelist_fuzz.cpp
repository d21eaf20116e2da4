// Any input area gives a report or one of the three arithmetic faults. Each
// line reads as sscanf("%lf,%lf,%lf") of the C library reads it, and the
// report writes one line per non-empty line with those values, then the nine
// summary lines unless a fault ends it.

#include "core/base/errors.h"
#include "core/forces/forcelist.h"
#include "core/number/numbertext.h"
#include "fuzzcheck.h"

#include <QString>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace veltrix;

bool Same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Same(const Force &a, const Force &b)
{
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}

QString Describe(QStringView line, const Force &f, const Force &c)
{
    return line.toString() +
           QString::asprintf("\nread %a %a %a\nsscanf %a %a %a", f.x, f.y, f.z, c.x, c.y, c.z);
}

// The C library's reading of the line. The process runs in the C locale; a
// character beyond ASCII is none that the reading accepts, as is the byte
// 0x80 that stands for it.
Force ReadWithSscanf(QStringView line)
{
    static std::string bytes;
    bytes.clear();
    for (const QChar c : line)
        bytes += c.unicode() < 0x80 ? char(c.unicode()) : '\x80';
    Force f;
    std::sscanf(bytes.c_str(), "%lf,%lf,%lf", &f.x, &f.y, &f.z);
    return f;
}

// The lines of a text split at '\n', the piece after the last one included.
template <class Visit> void ForEachLine(QStringView text, const Visit &visit)
{
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            break;
        visit(text.sliced(start, end - start));
        start = end + 1;
    }
    visit(text.sliced(start));
}

// The report line of force number i.
class ForceLine {
public:
    ForceLine(std::u16string_view ordinal, QChar separator)
        : ordinal_(ordinal), separator_(separator.unicode())
    {
    }
    QStringView Text(std::size_t i, const Force &f)
    {
        line_.assign(ordinal_);
        const std::string number = std::to_string(i);
        line_.append(number.begin(), number.end());
        Append(u"],x=", f.x);
        Append(u",y=", f.y);
        Append(u",z=", f.z);
        return QStringView(line_.data(), qsizetype(line_.size()));
    }

private:
    void Append(std::u16string_view label, double value)
    {
        char16_t number[32];
        line_ += label;
        line_.append(number, FormatNumber(value, number, separator_));
    }

    std::u16string_view ordinal_;
    char16_t separator_;
    std::u16string line_;
};

void CheckReport(const QString &input, const std::vector<Force> &forces, UiLanguage language,
                 QChar separator)
{
    const Resultant before{1, 2, 3};
    Resultant sums = before;
    QString out;
    bool fault = false;
    try {
        WriteForceReport(input, language, sums, out, separator);
    } catch (const ArithmeticError &) {
        fault = true;
    }
    if (forces.empty()) {
        fuzz::Require(out.isEmpty() && !fault && Same(sums.Fx, before.Fx) &&
                          Same(sums.Fy, before.Fy) && Same(sums.Fz, before.Fz),
                      "a list without forces wrote something", [&] { return out; });
        return;
    }
    fuzz::Require(out.isEmpty() || out.endsWith(u'\n'), "report line without line break",
                  [&] { return out; });
    const std::size_t lines = std::size_t(out.count(u'\n'));
    const std::size_t full = forces.size() + 9;
    fuzz::Require(fault ? lines < full : lines == full, "wrong count of report lines",
                  [&] { return out; });
    ForceLine expected(language == UiLanguage::English ? u"Ordinal number[" : u"序号[", separator);
    std::size_t i = 0;
    ForEachLine(QStringView(out).chopped(out.isEmpty() ? 0 : 1), [&](QStringView line) {
        if (i < forces.size())
            fuzz::Require(line == expected.Text(i, forces[i]), "wrong force line",
                          [&] { return line.toString(); });
        ++i;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    static std::vector<Force> forces;
    forces.clear();
    ForEachLine(input, [](QStringView line) {
        const Force f = ReadForceLine(line);
        const Force c = ReadWithSscanf(line);
        fuzz::Require(Same(f, c), "line read unlike sscanf", [&] { return Describe(line, f, c); });
        if (!line.isEmpty())
            forces.push_back(f);
    });
    // A whole text as one line: its line breaks are blanks to both.
    const Force f = ReadForceLine(input);
    const Force c = ReadWithSscanf(input);
    fuzz::Require(Same(f, c), "text read unlike sscanf", [&] { return Describe(input, f, c); });
    CheckReport(input, forces, UiLanguage::Chinese, u'.');
    CheckReport(input, forces, UiLanguage::English, u',');
    return 0;
}
