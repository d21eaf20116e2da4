// Any number-box text, with either decimal separator and in boxes of
// several units, gives a finite value or one of the program's errors. A text
// the plain reader takes reads to the very same value; a text it refuses
// that writes nothing but digits, separators, exponent letters, blanks,
// other letters and leading signs keeps the plain reader's message.

#include "core/base/errors.h"
#include "core/number/numbertext.h"
#include "core/values/units.h"
#include "core/values/valuereader.h"
#include "fuzzcheck.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using namespace veltrix;

// Only what the plain reader knows, or letters that name no unit, function
// or constant and are not meant as a unit after a number (12 ft): each
// letter comes before every digit, or is an exponent's e between a digit
// and a digit or sign, or has a digit right after it (0x10). Signs only
// before everything else; no digit groups (15 000, 15,000).
bool WritesNoNotation(const QString &text, QChar separator)
{
    static const QRegularExpression groups(QStringLiteral("[0-9][ ,][0-9]{3}(?![0-9])"));
    if (groups.match(text).hasMatch())
        return false;
    bool started = false;
    bool digits = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool sign = c == u'+' || c == u'-';
        const bool digit = c.isDigit() && c.unicode() < 0x80;
        if (sign && started)
            return false;
        if (!sign && !digit && !QStringLiteral(" \t.,eExay").contains(c))
            return false;
        if (c.isLetter() && digits) {
            const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
            const bool exponent = (c == u'e' || c == u'E') && text[i - 1].isDigit() &&
                                  (next.isDigit() || next == u'+' || next == u'-');
            if (!exponent && !next.isDigit())
                return false;
        }
        digits = digits || digit || c == separator; // the separator alone reads as 0
        if (!sign && c != u' ')
            started = true;
    }
    return true;
}

void Check(const QString &text, QChar separator)
{
    long double plain = 0;
    std::string message;
    try {
        plain = ParseValue(text, separator);
    } catch (const ConversionError &e) {
        message = e.what();
    }
    for (const char *unit : {"m/s", "rad", "°", "N·s"}) {
        try {
            const BoxReading r = ReadBoxValue(text, separator, BoxUnit(unit));
            fuzz::Require(std::isfinite(r.value), "a value that is not finite",
                          [&] { return text; });
            if (message.empty())
                fuzz::Require(r.plain && std::memcmp(&r.value, &plain, 10) == 0,
                              "a plain number reads otherwise", [&] { return text; });
            else
                fuzz::Require(!WritesNoNotation(text, separator), "a bad plain text was read",
                              [&] { return text; });
        } catch (const ValueTextError &e) {
            fuzz::Require(!message.empty() && !WritesNoNotation(text, separator),
                          "a text without notation gets a new message", [&] {
                              return text + QStringLiteral(" -> ") + QString::fromUtf8(e.what());
                          });
        } catch (const ConversionError &e) {
            fuzz::Require(e.what() == message, "the plain message changed", [&] { return text; });
        } catch (const ArithmeticError &) {
            fuzz::Require(!message.empty(), "a plain number faulted", [&] { return text; });
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    Check(text, u'.');
    Check(text, u',');
    return 0;
}
