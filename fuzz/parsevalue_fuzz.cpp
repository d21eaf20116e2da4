// Any edit-box text gives a value or the conversion error, with either
// decimal separator. Every value that fits a double after Store() has a
// number text that reads back to within half a unit of its 15th digit.

#include "core/base/errors.h"
#include "core/number/ext.h"
#include "core/number/numbertext.h"
#include "fuzzcheck.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using namespace veltrix;

void Check(const QString &text, QChar separator)
{
    long double parsed = 0;
    try {
        parsed = ParseValue(text, separator);
    } catch (const ConversionError &) {
        return;
    }
    double value = 0;
    try {
        value = Store(parsed);
    } catch (const ArithmeticError &) {
        return; // beyond the double range
    }
    const QString written = FormatValue(value, separator);
    fuzz::Require(std::size_t(written.size()) <= kMaxNumberTextLength, "number text too long",
                  [&] { return written; });
    bool close = false;
    try {
        close = fuzz::ReadsBackClose(value, written, separator);
    } catch (const ConversionError &) {
    }
    fuzz::Require(close, "number text does not read back",
                  [&] { return text + QStringLiteral(" -> ") + written; });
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
