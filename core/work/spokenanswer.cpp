#include "core/work/spokenanswer.h"

#include <optional>

namespace veltrix {
namespace {

// A rounded number of the answer in parts: "-6.0 × 10²" is -6.0 and 2.
struct Rounded {
    QString mantissa;
    std::optional<int> power; // none without " × 10…"
};

std::optional<Rounded> ReadRounded(QStringView text)
{
    static const QString kTimesTen = QStringLiteral(" × 10");
    static const QString kSuperscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    const qsizetype times = text.indexOf(kTimesTen);
    if (times < 0)
        return Rounded{text.toString(), std::nullopt};
    int power = 0;
    bool negative = false;
    bool digits = false;
    for (const QChar c : text.sliced(times + kTimesTen.size())) {
        const qsizetype digit = kSuperscripts.indexOf(c);
        if (c == u'⁻' && !digits && !negative) {
            negative = true;
        } else if (digit >= 0) {
            power = power * 10 + int(digit);
            digits = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    return Rounded{text.first(times).toString(), negative ? -power : power};
}

// The rounded number written out: 6 × 10² as 600, 1.5 × 10⁻³ as 0.0015.
QString WrittenOut(const Rounded &rounded, QChar separator)
{
    if (!rounded.power)
        return rounded.mantissa;
    QString sign;
    QString digits = rounded.mantissa;
    if (digits.startsWith(u'-')) {
        sign = QStringLiteral("-");
        digits.remove(0, 1);
    }
    qsizetype point = digits.indexOf(separator);
    if (point < 0)
        point = digits.size();
    else
        digits.remove(point, 1);
    point += *rounded.power;
    if (point <= 0)
        return sign + u'0' + separator + QString(-point, u'0') + digits;
    if (point >= digits.size())
        return sign + digits + QString(point - digits.size(), u'0');
    return sign + digits.first(point) + separator + digits.sliced(point);
}

} // namespace

QString WithSpokenUnit(const QString &number, QStringView unit)
{
    if (unit.isEmpty() || unit == u"°")
        return number + unit.toString();
    return number + u' ' + unit.toString();
}

QString ShownAnswer(QStringView name, QStringView value, QStringView unit, QStringView answer)
{
    // " ≈ ROUNDED UNIT (FIGURES)"
    QString shown = name.toString();
    const qsizetype open = answer.lastIndexOf(QStringLiteral(" ("));
    if (answer.startsWith(QStringLiteral(" ≈ ")) && answer.endsWith(u')') && open > 3)
        shown += answer.first(open);
    else
        shown += QStringLiteral(" = ") + WithSpokenUnit(value.toString(), unit);
    return shown;
}

QString SpokenAnswer(QStringView value, QStringView unit, QStringView answer, QChar separator,
                     UiLanguage language)
{
    QString said = WithSpokenUnit(value.toString(), unit);
    // " ≈ ROUNDED UNIT (FIGURES)"
    static const QString kAbout = QStringLiteral(" ≈ ");
    if (!answer.startsWith(kAbout) || !answer.endsWith(u')'))
        return said;
    const qsizetype open = answer.lastIndexOf(QStringLiteral(" ("));
    if (open < kAbout.size())
        return said;
    const QStringView figures = answer.sliced(open + 2).chopped(1);
    QStringView rounded = answer.sliced(kAbout.size(), open - kAbout.size());
    const QString unitSuffix = WithSpokenUnit(QString(), unit);
    if (!rounded.endsWith(unitSuffix))
        return said;
    rounded.chop(unitSuffix.size());
    const std::optional<Rounded> read = ReadRounded(rounded);
    if (!read)
        return said;

    const bool english = language == UiLanguage::English;
    const QString comma = english ? QStringLiteral(", ") : QStringLiteral("，");
    const QString about = english ? QStringLiteral("about ") : QStringLiteral("约 ");
    const QString whole = WrittenOut(*read, separator);
    if (whole == value)
        return said + comma + figures.toString();
    // The whole number shows where the figures end when its last figure is
    // not a zero: 4 × 10¹ is 40, but 6.0 × 10² is no 600.
    const bool showsPlace = !read->power || (*read->power > 0 && !read->mantissa.endsWith(u'0'));
    if (showsPlace)
        return said + comma + about + WithSpokenUnit(whole, unit) + comma + figures.toString();
    return said + comma + about + WithSpokenUnit(rounded.toString(), unit);
}

} // namespace veltrix
