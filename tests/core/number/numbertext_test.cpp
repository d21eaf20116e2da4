/*
 * Checks the conversion between numbers and their text in both directions, mostly by running
 * tables of inputs against exact results. Doubles go out as text of up to 15 significant digits,
 * or six for pictures. Typed text comes in through ParseValue as a long double, and Store then
 * narrows it to a double. The two steps fail differently: bad text raises ConversionError while
 * parsing, and a value too large for a double raises ArithmeticError only in Store.
 */
#include "core/base/errors.h"
#include "core/number/ext.h"
#include "core/number/numbertext.h"
#include "core/pictures/picturenumber.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

using namespace veltrix;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string Format(double x, QChar separator = u'.')
{
    return FormatValue(x, separator).toStdString();
}

// Shared by the 15-digit and the six-figure tables; the expected text uses a point as separator.
struct FormatCase {
    double x;
    const char *text;
};

TEST(FormatValue, Table)
{
    // The row 246855073352.79949951171875 shows the two roundings: 18 digits give
    // 246855073352.799500, whose 16th digit is now 5, so the 15-digit result goes up to
    // 246855073352.8. Rounding once would stop at .799. The row ending in 000.5 goes up to 001, so
    // a half is not rounded to even.
    const FormatCase cases[] = {
        // special values and zeros
        {kNaN, "NAN"},
        {-kNaN, "NAN"},
        {kInf, "INF"},
        {-kInf, "-INF"},
        {0.0, "0"},
        {-0.0, "0"},
        // 15 significant digits, trailing zeros dropped
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-2.0 / 3, "-0.666666666666667"},
        {45 * 3.141592653589793 / 180, "0.785398163397448"},
        {1.4142135623730951, "1.4142135623731"},
        {0.1 + 0.2, "0.3"},
        {9.8, "9.8"},
        {1200, "1200"},
        {0.00123, "0.00123"},
        // the 16th digit is judged on the value rounded to 18 digits
        {280401339077000.5, "280401339077001"},
        {246855073352.79949951171875, "246855073352.8"},
        {-246855073352.79949951171875, "-246855073352.8"},
        {999999999999999.5, "1E15"}, // carry out of the first digit
        // fixed notation exactly for 0.0001 <= |x| < 1E15
        {1e15 - 1, "999999999999999"},
        {1e15, "1E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {0.0001, "0.0001"},
        {-0.0001, "-0.0001"},
        {0.00001, "1E-5"},
        {0.000099999999999999999, "0.0001"},
        {1.5e20, "1.5E20"},
        {-2.5e-7, "-2.5E-7"},
        // range ends: denormal numbers keep 15 digits
        {DBL_MAX, "1.79769313486232E308"},
        {-DBL_MIN, "-2.2250738585072E-308"},
        {5e-324, "4.94065645841247E-324"},
        {-1.2345678901234567e-308, "-1.23456789012346E-308"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(Format(c.x), c.text) << "x = " << c.x;
}

TEST(FormatValue, UsesTheGivenSeparator)
{
    EXPECT_EQ(Format(1.5, u','), "1,5");
    EXPECT_EQ(Format(-2.5e-7, u','), "-2,5E-7");
    EXPECT_EQ(Format(12, u','), "12");
}

// Pictures round the box's text to six figures, a half away from zero.
TEST(PictureNumber, Table)
{
    // Fixed notation ends at 1E6 here, not at 1E15, and the choice follows the rounded value:
    // 999999.5 rounds up to seven places and becomes 1E6, while 123456.4 stays 123456.
    const FormatCase cases[] = {
        {kNaN, "NAN"},
        {-kInf, "-INF"},
        {-0.0, "0"},
        {20.4081632653061, "20.4082"},
        {2.04081632653061, "2.04082"},
        {-1.89431803576667e-15, "-1.89432E-15"},
        {0.523598775598299, "0.523599"},
        {35.347975664671, "35.348"},
        {7, "7"},
        {1.000005, "1.00001"}, // from the box's 1.000005, though the double is below it
        {-2.5, "-2.5"},
        {0.0001, "0.0001"},
        {0.00012345678, "0.000123457"},
        {0.0000999999, "9.99999E-5"},
        {123456.4, "123456"},
        {999999.5, "1E6"},
        {1234567, "1.23457E6"},
        {1e300, "1E300"},
        {-1.5e-300, "-1.5E-300"},
        {9.999995, "10"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(PictureNumber(c.x, u'.').toStdString(), c.text) << c.text;
    EXPECT_EQ(PictureNumber(-3.14159265, u',').toStdString(), "-3,14159");
}

// The bound of 22 is reached by a sign, 15 digits, a separator and the five characters of E-308.
// The text is read back by the returned length, so the test does not depend on a terminator.
TEST(FormatNumber, LongestTextFitsItsBound)
{
    char buf[32];
    const std::size_t n = FormatNumber(-1.2345678901234567e-308, buf);
    EXPECT_EQ(n, kMaxNumberTextLength);
    EXPECT_EQ(std::string(buf, n), "-1.23456789012346E-308");
}

// The expected value is a long double so that the comparison sees precision a double would lose,
// as with 0.1L.
struct ParseCase {
    const char16_t *text;
    long double value;
};

TEST(ParseValue, ValidTexts)
{
    // A lone separator counts as zero, and an exponent mark without digits is ignored. Leading
    // zeros of an exponent do not count towards its size, so 1e+00000000012 is 1e12.
    const ParseCase cases[] = {
        {u"12", 12},
        {u"  12  ", 12},
        {u"+1.5", 1.5},
        {u"-2.5e-3", -2.5e-3L},
        {u"1.", 1},
        {u".5", 0.5},
        {u".", 0},
        {u"1e", 1},
        {u"1E+", 1},
        {u"1e-", 1},
        {u"1.5E2", 150},
        {u"1e0999", 1e999L},
        {u"1e+00000000012", 1e12L},
        {u"0.1", 0.1L}, // rounded once to extended precision, not via double
        {u"000123.4500", 123.45L},
    };
    for (const ParseCase &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ParseValue(text, u'.'), c.value) << text.toStdString();
    }
}

TEST(ParseValue, SignedZeroAndRangeEnds)
{
    // The sign needs signbit, because -0.0 and 0.0 compare equal.
    EXPECT_TRUE(std::signbit(ParseValue(u"-.", u'.')));
    EXPECT_EQ(Format(Store(ParseValue(u"-.", u'.'))), "0");

    const long double big = ParseValue(u"1e999", u'.');
    EXPECT_GT(big, DBL_MAX);
    EXPECT_THROW(Store(big), ArithmeticError);

    // Underflow is no error, unlike overflow: 1E-400 becomes 0 when stored as a double, and
    // 1E-5001, written out in digits, is already 0 in extended precision.
    EXPECT_EQ(Store(ParseValue(u"1E-400", u'.')), 0.0);
    const QString tiny = "0." + QString(5000, u'0') + "1";
    EXPECT_EQ(ParseValue(tiny, u'.'), 0.0L);
}

TEST(ParseValue, UsesTheGivenSeparator)
{
    EXPECT_EQ(ParseValue(u"1,5", u','), 1.5L);
    EXPECT_EQ(ParseValue(u"-,", u','), 0.0L);
    EXPECT_THROW(ParseValue(u"1.5", u','), ConversionError);
}

TEST(ParseValue, InvalidTexts)
{
    // Outer spaces are allowed, but tabs, newlines and no-break spaces are not. An exponent of
    // 1000 is refused in either direction although extended precision could hold the value, and
    // leading zeros do not hide it. INF and NAN, which FormatValue writes, cannot be read back.
    const char16_t *const cases[] = {
        u"",      u" ",     u"+",       u"-",      u"e5",      u"E",          u"\t1",   u"1\t",
        u"1,5",   u"1 5",   u"1. 5",    u"0x10",   u"INF",     u"-INF",       u"NAN",   u"--1",
        u"+-1",   u"1-",    u"1+",      u"1e1000", u"1e-1000", u"1e00001000", u"1.5.2", u"1e5.0",
        u"1e+-5", u"1e5e5", u"\u00a01", u"\uff11", u"1\n",
    };
    for (const char16_t *c : cases) {
        const QString text = QString::fromUtf16(c);
        EXPECT_THROW(ParseValue(text, u'.'), ConversionError) << text.toStdString();
    }
    // beyond the extended range
    EXPECT_THROW(ParseValue("1" + QString(5000, u'0'), u'.'), ConversionError);
    // These 4933 nines have as many digits as the largest extended value, about 1.19E4932, so the
    // size decides here and not the length.
    EXPECT_THROW(ParseValue("9" + QString(4932, u'9'), u'.'), ConversionError);
}

TEST(ParseValue, MessageQuotesTheTextUnchanged)
{
    // The outer spaces of " 1x " must survive in the message although parsing skips them, and a
    // quote mark is not escaped.
    const char16_t *const cases[] = {u"", u" 1x ", u"力", u"'"};
    for (const char16_t *c : cases) {
        const QString text = QString::fromUtf16(c);
        try {
            ParseValue(text, u'.');
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const ConversionError &e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + text.toStdString() + "' is not a valid floating point value");
        }
    }
}

TEST(NumberText, FormattedValuesReadBack)
{
    // Texts are compared, not doubles: 1.0 / 3 comes back from its 15 digits as a slightly smaller
    // double that prints the same. The text of -DBL_MIN reads back as a denormal number, which
    // Store must accept.
    const double values[] = {1.0 / 3, -9.8, 1e15, 1.5e-5, 123456789012345.0, -DBL_MIN};
    for (double x : values) {
        const QString text = FormatValue(x, u',');
        EXPECT_EQ(FormatValue(Store(ParseValue(text, u',')), u','), text);
    }
    // The largest double is shown rounded up, beyond the double range.
    EXPECT_THROW(Store(ParseValue(FormatValue(DBL_MAX, u'.'), u'.')), ArithmeticError);
}

} // namespace
