#include "core/valuetokens.h"

#include "core/units.h"

namespace veltrix {
namespace {

using Kind = ValueToken::Kind;
using Function = ValueToken::Function;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool IsLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The operators, as the parser sees them.
char16_t OperatorOf(QChar c)
{
    switch (c.unicode()) {
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'^':
    case u'(':
    case u')':
    case u'²':
    case u'³':
        return c.unicode();
    case u'×':
        return u'*';
    case u'÷':
    case u'每':
        return c.unicode() == u'每' ? u'每' : u'/';
    case u'·':
    case u'⋅':
        return u'·';
    default:
        return 0;
    }
}

struct Name {
    QStringView text;
    Kind kind;
    Function function;
};

const Name kNames[] = {
    {u"sqrt", Kind::Function, Function::Sqrt}, {u"√", Kind::Function, Function::Sqrt},
    {u"sin", Kind::Function, Function::Sin},   {u"cos", Kind::Function, Function::Cos},
    {u"tan", Kind::Function, Function::Tan},   {u"asin", Kind::Function, Function::ASin},
    {u"acos", Kind::Function, Function::ACos}, {u"atan", Kind::Function, Function::ATan},
    {u"pi", Kind::Pi, Function::Sqrt},         {u"π", Kind::Pi, Function::Sqrt},
};

void Classify(QStringView word, ValueToken &t)
{
    for (const Name &n : kNames)
        if (n.text == word) {
            t.kind = n.kind;
            t.function = n.function;
            return;
        }
    t.unit = FindUnit(word);
    t.kind = t.unit ? Kind::Unit : Kind::Word;
}

} // namespace

// The same characters ParseValue takes for a number, without its sign.
qsizetype ValueTokenizer::NumberEnd(qsizetype i) const
{
    const qsizetype n = text_.size();
    while (i < n && IsDigit(text_[i]))
        ++i;
    if (i < n && text_[i] == separator_)
        for (++i; i < n && IsDigit(text_[i]);)
            ++i;
    if (i < n && (text_[i] == u'e' || text_[i] == u'E')) {
        ++i;
        if (i < n && (text_[i] == u'+' || text_[i] == u'-'))
            ++i;
        while (i < n && IsDigit(text_[i]))
            ++i;
    }
    return i;
}

ValueToken ValueTokenizer::Next()
{
    const qsizetype n = text_.size();
    while (pos_ < n && text_[pos_] == u' ')
        ++pos_;
    ValueToken t;
    t.start = pos_;
    if (pos_ >= n)
        return t;
    const QChar c = text_[pos_];
    qsizetype end = pos_ + 1;
    if (IsDigit(c) || c == separator_) {
        t.kind = Kind::Number;
        end = NumberEnd(pos_);
    } else if (IsLetter(c)) {
        while (end < n && IsLetter(text_[end]))
            ++end;
        Classify(text_.sliced(pos_, end - pos_), t);
    } else if (const qsizetype unit = UnitNameAt(text_.sliced(pos_)); unit > 0) {
        end = pos_ + unit;
        Classify(text_.sliced(pos_, unit), t);
    } else if (c == u'π' || c == u'√') {
        Classify(text_.sliced(pos_, 1), t);
    } else if (const char16_t op = OperatorOf(c); op != 0) {
        t.kind = Kind::Operator;
        t.op = op;
    } else {
        t.kind = Kind::Other;
    }
    t.size = end - pos_;
    pos_ = end;
    return t;
}

bool UsesValueNotation(QStringView text, QChar separator)
{
    ValueTokenizer tokens(text, separator);
    bool operand = false;    // the last token ends an operand
    bool beforeFirst = true; // only signs so far
    for (ValueToken t = tokens.Next(); t.kind != Kind::End; t = tokens.Next()) {
        switch (t.kind) {
        case Kind::Function:
        case Kind::Pi:
            return true;
        case Kind::Unit:
            if (operand)
                return true;
            break;
        case Kind::Operator:
            if ((t.op != u'+' && t.op != u'-') || !beforeFirst)
                return true;
            break;
        default:
            break;
        }
        operand = t.kind == Kind::Number || t.kind == Kind::Unit;
        if (!(t.kind == Kind::Operator))
            beforeFirst = false;
    }
    return false;
}

} // namespace veltrix
