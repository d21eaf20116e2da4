#pragma once

#include <QChar>
#include <QStringView>

namespace veltrix {

struct Unit;

// One piece of a number box's text.
struct ValueToken {
    enum class Kind {
        End,
        Number,   // as a box reads a number: digits, separator, exponent
        Unit,     // a unit word or sign: km, 千米, °
        Function, // sqrt √ sin cos tan asin acos atan
        Pi,       // π, pi
        Word,     // letters that name nothing
        Operator, // + - * / × ÷ · ^ ( ) ² ³ 每
        Other,    // any other character
    };
    enum class Function { Sqrt, Sin, Cos, Tan, ASin, ACos, ATan };

    Kind kind = Kind::End;
    qsizetype start = 0; // in the text
    qsizetype size = 0;
    char16_t op = 0; // the operator; × ÷ ⋅ are given as * / ·
    const Unit *unit = nullptr;
    Function function = Function::Sqrt;

    QStringView In(QStringView text) const { return text.sliced(start, size); }
    bool Is(char16_t c) const { return kind == Kind::Operator && op == c; }
};

// Cuts a box's text into tokens one at a time; blanks (code 32) between
// them are skipped.
class ValueTokenizer {
public:
    ValueTokenizer(QStringView text, QChar separator) : text_(text), separator_(separator) {}

    ValueToken Next();
    QStringView Text() const { return text_; }

private:
    qsizetype NumberEnd(qsizetype i) const;

    QStringView text_;
    QChar separator_;
    qsizetype pos_ = 0;
};

// Whether the text writes anything today's plain reader does not know: an
// operator other than signs before the first number, a function, π, or a
// unit after a number or a bracket. A text without any of these that is not
// a plain number keeps the plain reader's message.
bool UsesValueNotation(QStringView text, QChar separator);

} // namespace veltrix
