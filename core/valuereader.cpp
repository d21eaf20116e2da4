#include "core/valuereader.h"

#include "core/ext.h"
#include "core/numbertext.h"
#include "core/sigfigs.h"
#include "core/units.h"
#include "core/valuetokens.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace veltrix {
namespace {

using Kind = ValueToken::Kind;
using Function = ValueToken::Function;

// A value on its way: in base units (m, s, kg, rad), with its kind and the
// figures of the numbers it came from.
struct Quantity {
    Ext v;
    Dimension d;
    int figures = BoxReading::kExact;
};

constexpr Dimension kAngle{{0, 0, 0, 1}};
constexpr int kDeepest = 200;    // brackets, signs and powers within each other
constexpr int kLargestPower = 8; // of a value with a unit

const char *FunctionName(Function f)
{
    static const char *const kNames[] = {"sqrt", "sin", "cos", "tan", "asin", "acos", "atan"};
    return kNames[static_cast<int>(f)];
}

// A result of an extended function, with the faults of the formulas.
Ext Checked(long double r)
{
    if (std::isnan(r))
        throw ArithmeticError(ArithmeticError::Kind::InvalidOperation);
    if (std::isinf(r))
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
    return Ext(r);
}

class Reader {
public:
    Reader(QStringView text, QChar separator) : tokens_(text, separator), separator_(separator)
    {
        Advance();
    }

    Quantity Whole()
    {
        Quantity q = Sum();
        if (t_.kind != Kind::End)
            Stop();
        return q;
    }

    // Fails with the messages, %1 being the quoted text and %2 on the rest
    // of `args`.
    [[noreturn]] void Fail(QStringView chinese, QStringView english,
                           std::initializer_list<QString> args = {}) const
    {
        QList<QString> all{Quoted()};
        for (const QString &a : args)
            all.append(a);
        const auto format = [&all](QStringView pattern) {
            QString out;
            for (qsizetype i = 0; i < pattern.size(); ++i) {
                const qsizetype n = i + 1 < pattern.size() ? pattern[i + 1].unicode() - u'1' : -1;
                if (pattern[i] == u'%' && n >= 0 && n < all.size()) {
                    out += all[n];
                    ++i;
                } else {
                    out += pattern[i];
                }
            }
            return out;
        };
        throw ValueTextError(format(chinese), format(english));
    }

    QString KindWords(const Dimension &d, UiLanguage language) const
    {
        if (d.IsPlain())
            return language == UiLanguage::English ? QStringLiteral("a plain number")
                                                   : QStringLiteral("纯数");
        return DimensionText(d);
    }

private:
    QString Quoted() const { return u'\'' + tokens_.Text().toString() + u'\''; }

    void Advance() { t_ = tokens_.Next(); }
    ValueToken Peek() const
    {
        ValueTokenizer copy = tokens_;
        return copy.Next();
    }

    // The text cannot be read from the current token on.
    [[noreturn]] void Stop() const
    {
        if (t_.kind == Kind::End)
            Fail(u"%1 无法读取：在末尾停止", u"%1 cannot be read: it stops at the end");
        const QString rest = tokens_.Text().sliced(t_.start).toString();
        const QString place = QString::number(t_.start + 1);
        Fail(u"%1 无法读取：在第 %2 个字符处停止 ('%3')",
             u"%1 cannot be read: it stops at character %2 ('%3')", {place, rest});
    }

    [[noreturn]] void UnknownUnit() const
    {
        const QString word = t_.In(tokens_.Text()).toString();
        Fail(u"%1 中有未知的单位 '%2'", u"%1: unknown unit '%2'", {word});
    }

    void Enter()
    {
        if (++depth_ > kDeepest)
            Stop();
    }

    bool IsAdd() const { return t_.Is(u'+') || t_.Is(u'-'); }
    bool IsMultiply() const { return t_.Is(u'*') || t_.Is(u'/') || t_.Is(u'·'); }
    // What may follow a value without an operator, multiplying it: 2π,
    // 2(1 + 1), 2 sqrt 3.
    bool StartsFactor() const
    {
        return t_.kind == Kind::Pi || t_.kind == Kind::Function || t_.Is(u'(');
    }

    Quantity Sum()
    {
        Quantity q = Product();
        while (IsAdd()) {
            const bool minus = t_.Is(u'-');
            Advance();
            const Quantity r = Product();
            if (!(q.d == r.d))
                Fail(u"%1 中 %2 与 %3 不能相加减", u"%1: %4 and %5 cannot be added or subtracted",
                     {KindWords(q.d, UiLanguage::Chinese), KindWords(r.d, UiLanguage::Chinese),
                      KindWords(q.d, UiLanguage::English), KindWords(r.d, UiLanguage::English)});
            q.v = minus ? q.v - r.v : q.v + r.v;
            q.figures = std::min(q.figures, r.figures);
        }
        return q;
    }

    Quantity Product()
    {
        Quantity q = Signed();
        for (;;) {
            bool divide = false;
            Quantity r;
            if (IsMultiply()) {
                divide = t_.Is(u'/');
                Advance();
                r = Signed();
            } else if (StartsFactor()) {
                r = Power();
            } else {
                return q;
            }
            q.v = divide ? q.v / r.v : q.v * r.v;
            q.d = q.d.Times(r.d, divide ? -1 : 1);
            q.figures = std::min(q.figures, r.figures);
        }
    }

    Quantity Signed()
    {
        Enter();
        Quantity q;
        if (IsAdd()) {
            const bool minus = t_.Is(u'-');
            Advance();
            q = Signed();
            if (minus)
                q.v = -q.v;
        } else {
            q = Power();
        }
        --depth_;
        return q;
    }

    Quantity Power()
    {
        Quantity q = Postfix();
        if (t_.Is(u'^')) {
            Advance();
            const Quantity e = Signed();
            if (!e.d.IsPlain())
                Fail(u"%1 中的指数须为纯数", u"%1: an exponent must be a plain number");
            Raise(q, e.v.value()); // an exponent is exact: its figures do not count
        }
        return q;
    }

    void Raise(Quantity &q, long double e) const
    {
        const bool whole = e == std::trunc(e) && std::fabs(e) <= 64;
        if (!q.d.IsPlain()) {
            if (!whole || std::fabs(e) > kLargestPower)
                Fail(u"%1 中带单位的量只能取 -8 到 8 的整数次幂",
                     u"%1: a value with a unit takes only whole powers from -8 to 8");
            q.d = q.d.Raised(static_cast<int>(e));
        }
        if (whole) {
            Ext r(1);
            for (int i = 0; i < static_cast<int>(std::fabs(e)); ++i)
                r = r * q.v;
            q.v = e < 0 ? Ext(1) / r : r;
            return;
        }
        if (q.v.value() == 0 && e < 0)
            throw ArithmeticError(ArithmeticError::Kind::DivisionByZero);
        q.v = Checked(std::pow(q.v.value(), e));
    }

    Quantity Postfix()
    {
        Quantity q = Primary();
        for (;;) {
            if (t_.Is(u'²') || t_.Is(u'³')) {
                Raise(q, t_.Is(u'²') ? 2 : 3);
                Advance();
            } else if (t_.kind == Kind::Unit) {
                const Unit unit = UnitExpression();
                q.v = q.v * Ext(unit.numerator) / Ext(unit.denominator);
                q.d = q.d.Times(unit.dimension);
            } else if (t_.kind == Kind::Word) {
                UnknownUnit();
            } else {
                return q;
            }
        }
    }

    // A unit written with powers and with / * · 每 between its words: m/s^2,
    // kg·m/s, 千米每时.
    Unit UnitExpression()
    {
        Unit unit = UnitPower();
        while ((IsMultiply() || t_.Is(u'每'))) {
            const bool divide = !t_.Is(u'*') && !t_.Is(u'·');
            const ValueToken next = Peek();
            if (next.kind == Kind::Word) {
                Advance();
                UnknownUnit();
            }
            if (next.kind != Kind::Unit) {
                if (t_.Is(u'每'))
                    Stop();
                break;
            }
            Advance();
            const Unit r = UnitPower();
            unit.dimension = unit.dimension.Times(r.dimension, divide ? -1 : 1);
            unit.numerator *= divide ? r.denominator : r.numerator;
            unit.denominator *= divide ? r.numerator : r.denominator;
        }
        return unit;
    }

    Unit UnitPower()
    {
        Unit unit = *t_.unit;
        Advance();
        int n = 1;
        if (t_.Is(u'²') || t_.Is(u'³')) {
            n = t_.Is(u'²') ? 2 : 3;
            Advance();
        } else if (t_.Is(u'^')) {
            Advance();
            const bool minus = t_.Is(u'-');
            if (minus)
                Advance();
            const QStringView digits = t_.In(tokens_.Text());
            if (t_.kind != Kind::Number || digits.size() != 1 || digits[0] < u'1' ||
                digits[0] > u'8')
                Stop();
            n = (digits[0].unicode() - u'0') * (minus ? -1 : 1);
            Advance();
        }
        const Unit once = unit;
        for (int i = 1; i < (n < 0 ? -n : n); ++i) {
            unit.numerator *= once.numerator;
            unit.denominator *= once.denominator;
        }
        if (n < 0)
            std::swap(unit.numerator, unit.denominator);
        unit.dimension = unit.dimension.Raised(n);
        return unit;
    }

    Quantity Primary()
    {
        Quantity q;
        switch (t_.kind) {
        case Kind::Number: {
            const QStringView number = t_.In(tokens_.Text());
            try {
                q.v = ParseValue(number, separator_);
            } catch (const ConversionError &) {
                Stop();
            }
            q.figures = SignificantFigures(number, separator_);
            Advance();
            return q;
        }
        case Kind::Pi:
            Advance();
            q.v = kPi;
            return q;
        case Kind::Function: {
            const Function f = t_.function;
            Advance();
            return Apply(f, Argument());
        }
        case Kind::Operator:
            if (t_.Is(u'(')) {
                Enter();
                Advance();
                q = Sum();
                if (!t_.Is(u')'))
                    Stop();
                Advance();
                --depth_;
                return q;
            }
            break;
        case Kind::Word:
            UnknownUnit();
        default:
            break;
        }
        Stop();
    }

    // A function's argument: a value with its unit and powers, or a bracket;
    // sin 30° × 2 is sin(30°) × 2.
    Quantity Argument()
    {
        Enter();
        Quantity q;
        if (IsAdd()) {
            const bool minus = t_.Is(u'-');
            Advance();
            q = Argument();
            if (minus)
                q.v = -q.v;
        } else {
            q = Postfix();
        }
        --depth_;
        return q;
    }

    Quantity Apply(Function f, Quantity q) const
    {
        const QString name = QString::fromLatin1(FunctionName(f));
        const long double x = q.v.value();
        switch (f) {
        case Function::Sqrt: {
            const std::optional<Dimension> root = q.d.Root();
            if (!root)
                Fail(u"%1 中 %2 的平方根没有单位可用", u"%1: the square root of %2 has no unit",
                     {DimensionText(q.d)});
            q.d = *root;
            q.v = Checked(std::sqrt(x)); // a negative value is the invalid operation
            return q;
        }
        case Function::Sin:
        case Function::Cos:
        case Function::Tan:
            if (!q.d.IsPlain() && !(q.d == kAngle))
                Fail(u"%1 中 %2 的参数须为角度或纯数，而不是 %3",
                     u"%1: %2 takes an angle or a plain number, not %3",
                     {name, DimensionText(q.d)});
            q.d = Dimension{};
            q.v = Checked(f == Function::Sin   ? std::sin(x)
                          : f == Function::Cos ? std::cos(x)
                                               : std::tan(x));
            return q;
        default:
            break;
        }
        if (!q.d.IsPlain())
            Fail(u"%1 中 %2 的参数须为纯数，而不是 %3", u"%1: %2 takes a plain number, not %3",
                 {name, DimensionText(q.d)});
        q.d = kAngle;
        q.v = Checked(f == Function::ASin   ? std::asin(x)
                      : f == Function::ACos ? std::acos(x)
                                            : std::atan(x));
        return q;
    }

    ValueTokenizer tokens_;
    QChar separator_;
    ValueToken t_;
    int depth_ = 0;
};

} // namespace

BoxReading ReadBoxValue(QStringView text, QChar separator, const Unit &boxUnit)
{
    BoxReading reading;
    try {
        reading.value = ParseValue(text, separator);
        return reading;
    } catch (const ConversionError &) {
        if (!UsesValueNotation(text, separator))
            throw;
    }
    reading.plain = false;
    Reader reader(text, separator);
    const Quantity q = reader.Whole();
    reading.figures = q.figures;
    if (q.d.IsPlain()) {
        reading.value = q.v.value(); // a plain number means the box's unit
        return reading;
    }
    if (!(q.d == boxUnit.dimension)) {
        const QString unit = QString::fromUtf8(boxUnit.symbol);
        reader.Fail(
            u"%1 不是%2 (%4)", u"%1 is not %3 (%4)",
            {KindName(boxUnit, UiLanguage::Chinese), KindName(boxUnit, UiLanguage::English), unit});
    }
    reading.value = (q.v * Ext(boxUnit.denominator) / Ext(boxUnit.numerator)).value();
    return reading;
}

} // namespace veltrix
