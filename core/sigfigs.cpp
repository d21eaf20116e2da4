#include "core/sigfigs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace veltrix {

int SignificantFigures(QStringView number, QChar separator)
{
    int counted = 0;
    int afterSeparator = 0;
    bool leading = true;
    bool fraction = false;
    for (const QChar c : number) {
        if (c == u'e' || c == u'E')
            break;
        if (c == separator) {
            fraction = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            continue; // a sign
        if (fraction)
            ++afterSeparator;
        if (leading && c == u'0')
            continue;
        leading = false;
        ++counted;
    }
    return counted > 0 ? counted : std::max(1, afterSeparator);
}

QString FiguresText(double x, int figures, QChar separator)
{
    if (!std::isfinite(x))
        return {};
    figures = std::clamp(figures, 1, 15);
    // 17 significant digits, then rounded to the figures with a half going
    // away from zero, as it is taught: 25 to one figure is 3E1.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.16e", std::fabs(x));
    char digits[18] = {};
    int n = 0;
    const char *p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits[n++] = *p;
    int exponent = x == 0 ? 0 : std::atoi(p + 1);
    if (digits[figures] >= '5') {
        int i = figures - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    QString text = std::signbit(x) && x != 0 ? QStringLiteral("-") : QString();
    const QString d = QString::fromLatin1(digits, figures);
    if (exponent >= -4 && exponent < figures) {
        if (exponent < 0)
            text += u'0' + QString(separator) + QString(-exponent - 1, u'0') + d;
        else
            text += d.first(exponent + 1) +
                    (exponent + 1 < figures ? separator + d.sliced(exponent + 1) : QString());
    } else {
        text += d.first(1) + (figures > 1 ? separator + d.sliced(1) : QString()) + u'E' +
                QString::number(exponent);
    }
    return text;
}

QString FiguresAnswer(double x, int figures, QChar separator, UiLanguage language)
{
    const QString rounded = FiguresText(x, figures, separator);
    if (rounded.isEmpty())
        return {};
    figures = std::clamp(figures, 1, 15);
    if (language == UiLanguage::English)
        return QStringLiteral(" ≈ %1 (%2 significant figure%3)")
            .arg(rounded)
            .arg(figures)
            .arg(figures == 1 ? QString() : QStringLiteral("s"));
    return QStringLiteral(" ≈ %1 (%2 位有效数字)").arg(rounded).arg(figures);
}

} // namespace veltrix
