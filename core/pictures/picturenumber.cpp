#include "core/pictures/picturenumber.h"

#include "core/number/numbertext.h"

#include <cmath>
#include <string>
#include <string_view>

namespace veltrix {
namespace {

// The digits of a box's number text without leading zeros, and its decimal
// exponent: the magnitude is 0.d1 d2 ... x 10^exp10.
struct Decimal {
    std::string digits;
    int exp10 = 0;
};

Decimal ReadText(std::string_view text)
{
    Decimal d;
    int point = -1;
    std::size_t at = 0;
    for (; at < text.size() && text[at] != 'E'; ++at) {
        if (text[at] == '.')
            point = int(d.digits.size());
        else if (text[at] >= '0' && text[at] <= '9')
            d.digits += text[at];
    }
    if (point < 0)
        point = int(d.digits.size());
    int exponent = 0;
    if (at < text.size()) {
        const bool negative = at + 1 < text.size() && text[at + 1] == '-';
        for (++at; at < text.size(); ++at)
            if (text[at] >= '0' && text[at] <= '9')
                exponent = exponent * 10 + (text[at] - '0');
        if (negative)
            exponent = -exponent;
    }
    std::size_t zeros = 0;
    while (zeros < d.digits.size() && d.digits[zeros] == '0')
        ++zeros;
    d.digits.erase(0, zeros);
    d.exp10 = point - int(zeros) + exponent;
    return d;
}

// Rounds to `figures` digits, a half away from zero, and drops trailing zeros.
void Round(Decimal &d, std::size_t figures)
{
    if (d.digits.size() > figures) {
        const bool up = d.digits[figures] >= '5';
        d.digits.resize(figures);
        if (up) {
            std::size_t i = figures;
            while (i > 0 && d.digits[i - 1] == '9')
                d.digits[--i] = '0';
            if (i == 0) {
                d.digits.insert(d.digits.begin(), '1');
                d.digits.pop_back();
                ++d.exp10;
            } else {
                ++d.digits[i - 1];
            }
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

} // namespace

QString PictureNumber(double x, QChar separator)
{
    if (!std::isfinite(x) || x == 0)
        return FormatValue(x, separator);
    char text[32];
    const std::size_t length = FormatNumber(x, text);
    Decimal d = ReadText(std::string_view(text, length));
    Round(d, kPictureFigures);
    if (d.digits.empty())
        return QStringLiteral("0");
    std::string out = x < 0 ? "-" : "";
    const int places = int(d.digits.size());
    // 10^(exp10 - 1) <= magnitude < 10^exp10
    if (d.exp10 >= -3 && d.exp10 <= kPictureFigures) {
        if (d.exp10 <= 0) {
            out += "0." + std::string(std::size_t(-d.exp10), '0') + d.digits;
        } else if (places <= d.exp10) {
            out += d.digits + std::string(std::size_t(d.exp10 - places), '0');
        } else {
            out += d.digits.substr(0, std::size_t(d.exp10)) + '.' +
                   d.digits.substr(std::size_t(d.exp10));
        }
    } else {
        out += d.digits.substr(0, 1);
        if (places > 1)
            out += '.' + d.digits.substr(1);
        out += 'E' + std::to_string(d.exp10 - 1);
    }
    QString result = QString::fromLatin1(out.data(), qsizetype(out.size()));
    if (separator != u'.')
        result.replace(u'.', separator);
    return result;
}

} // namespace veltrix
