#include "core/values/valuemessages.h"

#include "core/values/valuereader.h"

namespace veltrix {
namespace {

constexpr qsizetype kLongest = 60;   // characters of a text quoted whole
constexpr qsizetype kRestShown = 20; // characters of the rest after a stop

// The first `n` characters of a text, or its last, without splitting a
// character of two units.
QString Start(QStringView text, qsizetype n)
{
    if (n < text.size() && text[n - 1].isHighSurrogate())
        --n;
    return text.first(n).toString();
}
QString End(QStringView text, qsizetype n)
{
    if (n < text.size() && text[text.size() - n].isLowSurrogate())
        --n;
    return text.last(n).toString();
}

// A part of the text shown in a message, cut after a few characters.
QString Shown(QStringView part)
{
    return part.size() <= kRestShown ? part.toString() : Start(part, kRestShown) + u'…';
}

QString KindWords(const Dimension &d, UiLanguage language)
{
    if (d.IsPlain())
        return language == UiLanguage::English ? QStringLiteral("a plain number")
                                               : QStringLiteral("纯数");
    return DimensionText(d);
}

} // namespace

void ValueMessages::Fail(const QString &chinese, const QString &english)
{
    throw ValueTextError(chinese, english);
}

QString ValueMessages::Quoted() const
{
    if (text_.size() <= kLongest)
        return u'\'' + text_.toString() + u'\'';
    const qsizetype half = (kLongest - 4) / 2;
    return u'\'' + Start(text_, half) + QStringLiteral("…") + End(text_, half) + u'\'';
}

void ValueMessages::StopsAt(qsizetype at) const
{
    if (at >= text_.size())
        Fail(QStringLiteral("%1 无法读取：在末尾停止").arg(Quoted()),
             QStringLiteral("%1 cannot be read: it stops at the end").arg(Quoted()));
    const QString rest = Shown(text_.sliced(at));
    const QString place = QString::number(at + 1);
    Fail(QStringLiteral("%1 无法读取：在第 %2 个字符处停止 ('%3')").arg(Quoted(), place, rest),
         QStringLiteral("%1 cannot be read: it stops at character %2 ('%3')")
             .arg(Quoted(), place, rest));
}

void ValueMessages::UnknownUnit(QStringView word) const
{
    const QString units = KindUnits(boxUnit_);
    Fail(QStringLiteral("'%1' 不是已知的单位；%2可用 %3")
             .arg(Shown(word), KindName(boxUnit_, UiLanguage::Chinese), units),
         QStringLiteral("'%1' is not a known unit; %2 can be written in %3")
             .arg(Shown(word), KindName(boxUnit_, UiLanguage::English), units));
}

void ValueMessages::NotAddable(const Dimension &a, const Dimension &b) const
{
    Fail(QStringLiteral("%1 中 %2 与 %3 不能相加减")
             .arg(Quoted(), KindWords(a, UiLanguage::Chinese), KindWords(b, UiLanguage::Chinese)),
         QStringLiteral("%1: %2 and %3 cannot be added or subtracted")
             .arg(Quoted(), KindWords(a, UiLanguage::English), KindWords(b, UiLanguage::English)));
}

void ValueMessages::ExponentNotPlain() const
{
    Fail(QStringLiteral("%1 中的指数须为纯数").arg(Quoted()),
         QStringLiteral("%1: an exponent must be a plain number").arg(Quoted()));
}

void ValueMessages::PowerOfAUnit() const
{
    Fail(QStringLiteral("%1 中带单位的量只能取 -8 到 8 的整数次幂").arg(Quoted()),
         QStringLiteral("%1: a value with a unit takes only whole powers from -8 to 8")
             .arg(Quoted()));
}

void ValueMessages::RootWithoutUnit(const Dimension &d) const
{
    Fail(QStringLiteral("%1 中 %2 的平方根没有单位可用").arg(Quoted(), DimensionText(d)),
         QStringLiteral("%1: the square root of %2 has no unit").arg(Quoted(), DimensionText(d)));
}

void ValueMessages::NotAnAngle(const QString &function, const Dimension &d) const
{
    Fail(QStringLiteral("%1 中 %2 的参数须为角度或纯数，而不是 %3")
             .arg(Quoted(), function, DimensionText(d)),
         QStringLiteral("%1: %2 takes an angle or a plain number, not %3")
             .arg(Quoted(), function, DimensionText(d)));
}

void ValueMessages::NotPlain(const QString &function, const Dimension &d) const
{
    Fail(QStringLiteral("%1 中 %2 的参数须为纯数，而不是 %3")
             .arg(Quoted(), function, DimensionText(d)),
         QStringLiteral("%1: %2 takes a plain number, not %3")
             .arg(Quoted(), function, DimensionText(d)));
}

void ValueMessages::TanUndefined(const QString &angle) const
{
    Fail(QStringLiteral("%1 中 tan %2 没有定义（趋于无穷大）").arg(Quoted(), angle),
         QStringLiteral("%1: tan %2 is undefined (it grows without bound)").arg(Quoted(), angle));
}

void ValueMessages::NotTheBoxKind() const
{
    const QString unit = QString::fromUtf8(boxUnit_.symbol);
    Fail(QStringLiteral("%1 不是%2 (%3)")
             .arg(Quoted(), KindName(boxUnit_, UiLanguage::Chinese), unit),
         QStringLiteral("%1 is not %2 (%3)")
             .arg(Quoted(), KindName(boxUnit_, UiLanguage::English), unit));
}

} // namespace veltrix
