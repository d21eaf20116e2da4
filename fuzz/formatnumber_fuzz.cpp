// Any 64-bit pattern as a double gives a number text of at most 22
// characters: "NAN", "INF", "-INF", or an optional "-", digits with at most
// one separator and an optional exponent "E" with optional "-". Both
// character widths give the same text, which reads back to within half a
// unit of its 15th digit.

#include "core/base/errors.h"
#include "core/number/numbertext.h"
#include "fuzzcheck.h"

#include <QString>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

using namespace veltrix;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Digits from i on; returns how many.
qsizetype SkipDigits(const QString &text, qsizetype &i)
{
    const qsizetype first = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i - first;
}

// The grammar of a finite number text, with at most 15 significant digits, no
// needless zeros and a single leading digit before an exponent.
bool IsNumberText(const QString &text, QChar separator)
{
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'-')
        ++i;
    const qsizetype intStart = i;
    const qsizetype intDigits = SkipDigits(text, i);
    if (intDigits == 0 || (intDigits > 1 && text[intStart] == u'0'))
        return false;
    qsizetype fracDigits = 0;
    if (i < text.size() && text[i] == separator) {
        ++i;
        fracDigits = SkipDigits(text, i);
        if (fracDigits == 0 || text[i - 1] == u'0')
            return false;
    }
    const QString digits = text.mid(intStart, i - intStart).remove(separator);
    qsizetype significant = digits.size();
    for (qsizetype k = 0; k < digits.size() && digits[k] == u'0'; ++k)
        --significant;
    if (significant > 15)
        return false;
    if (i < text.size() && text[i] == u'E') {
        if (intDigits != 1 || text[intStart] == u'0')
            return false;
        ++i;
        if (i < text.size() && text[i] == u'-')
            ++i;
        if (SkipDigits(text, i) == 0)
            return false;
    }
    return i == text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    const double x = std::bit_cast<double>(bits);

    // Buffers of exactly the documented room, on the heap, so that a write
    // beyond it is caught.
    const auto narrow = std::make_unique<char[]>(32);
    const auto wide = std::make_unique<char16_t[]>(32);
    const std::size_t n = FormatNumber(x, narrow.get());
    const std::size_t m = FormatNumber(x, wide.get(), u',');
    const QString text = QString::fromLatin1(narrow.get(), static_cast<qsizetype>(n));
    const QString comma(reinterpret_cast<const QChar *>(wide.get()), static_cast<qsizetype>(m));

    fuzz::Require(n <= kMaxNumberTextLength, "number text too long", [&] { return text; });
    fuzz::Require(QString(text).replace(u'.', u',') == comma, "separators differ",
                  [&] { return text + u' ' + comma; });
    fuzz::Require(FormatValue(x, u'.') == text, "FormatValue differs", [&] { return text; });
    if (std::isnan(x)) {
        fuzz::Require(text == u"NAN", "NaN text", [&] { return text; });
    } else if (std::isinf(x)) {
        fuzz::Require(text == (x < 0 ? u"-INF" : u"INF"), "infinity text", [&] { return text; });
    } else {
        fuzz::Require(IsNumberText(text, u'.'), "not a number text", [&] { return text; });
        bool close = false;
        try {
            close = fuzz::ReadsBackClose(x, comma, u',');
        } catch (const ConversionError &) {
        }
        fuzz::Require(close, "number text does not read back", [&] { return comma; });
    }
    return 0;
}
