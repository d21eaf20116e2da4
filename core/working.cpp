#include "core/working.h"

#include "core/ext.h"
#include "core/numbertext.h"
#include "core/sigfigs.h"

#include <algorithm>
#include <cmath>

namespace veltrix {

Working::Working(QStringView steps, UiLanguage language, QChar separator, Lookup lookup)
    : steps_(steps.toString().split(u'\n')), language_(language), separator_(separator),
      lookup_(std::move(lookup))
{
}

QString Working::Number(double value) const
{
    return FormatValue(value, separator_);
}

QString Working::Fill(QStringView step, Extra extra) const
{
    QString out;
    out.reserve(step.size() + 64);
    for (qsizetype i = 0; i < step.size();) {
        const QChar c = step[i];
        const QChar close = c == u'{' ? u'}' : c == u'[' ? u']' : QChar();
        const qsizetype end = close.isNull() ? -1 : step.indexOf(close, i + 1);
        if (end < 0) {
            out += c;
            ++i;
            continue;
        }
        const QStringView inside = step.sliced(i + 1, end - i - 1);
        i = end + 1;
        if (c == u'[') {
            const qsizetype bar = inside.indexOf(u'|');
            if (bar < 0)
                out += inside;
            else
                out +=
                    language_ == UiLanguage::English ? inside.sliced(bar + 1) : inside.first(bar);
            continue;
        }
        std::optional<double> value;
        for (const auto &[name, v] : extra)
            if (inside == QLatin1StringView(name))
                value = v;
        if (!value) {
            value = lookup_(inside);
            used_.append(inside.toString());
            if (const std::optional<int> figures = figures_ ? figures_(inside) : std::nullopt)
                fewestFigures_ = std::min(fewestFigures_.value_or(*figures), *figures);
        }
        if (!value)
            qFatal("Working template names no value: %s", qPrintable(inside.toString()));
        const QString number = Number(*value);
        out += number.startsWith(u'-') ? u'(' + number + u')' : number;
    }
    return out;
}

void Working::Close()
{
    if (isOpen_)
        lines_.append(open_);
    isOpen_ = false;
    open_.clear();
}

void Working::Step(int index, Extra extra)
{
    Close();
    if (index < 0 || index >= steps_.size())
        qFatal("Working template has no step %d", index);
    open_ = Fill(steps_[index], extra);
    isOpen_ = true;
}

void Working::Result(double value)
{
    open_ += QStringLiteral(" = ") + Number(value);
    if (fewestFigures_)
        open_ += FiguresAnswer(value, *fewestFigures_, separator_, language_);
    Close();
}

void Working::Fault(const QString &message)
{
    if (isOpen_)
        open_ += QStringLiteral(" → ") + message;
    else
        open_ = message;
    isOpen_ = true;
    Close();
}

void Working::Remark(const QString &message)
{
    if (isOpen_)
        open_ += QStringLiteral(" (") + message + u')';
}

void Working::Note(const QString &line)
{
    Close();
    lines_.append(line);
}

void Working::NoteDirection(double x, double y)
{
    if (!(x < 0))
        return;
    const double degrees = Store(RadiansToDegrees(std::atan2(y, x)));
    Note((language_ == UiLanguage::English ? QStringLiteral("direction ")
                                           : QStringLiteral("方向 ")) +
         Number(degrees) + u'°');
}

QStringList Working::Lines() const
{
    QStringList lines = lines_;
    if (isOpen_)
        lines.append(open_);
    return lines;
}

} // namespace veltrix
