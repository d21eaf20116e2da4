#pragma once

#include "core/base/errors.h"
#include "core/base/language.h"
#include "core/values/precision.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <string>

namespace veltrix {

struct Unit;

// What a number box's text reads as.
struct BoxReading {
    // In the box's unit, in extended precision; stored like a typed number.
    long double value = 0;
    // The text was a number as the boxes have always read them.
    bool plain = true;
    // How precisely the text gives the value: the figures of its numbers
    // carried through its arithmetic; π, the factors of units, a zero
    // without decimals and whole numbers that multiply or divide are exact.
    Precision precision;
    // How the text was grouped, where a reader might take it otherwise:
    // "(1/2)·π" for "1/2π"; empty elsewhere.
    QString grouping;
};

// A text that writes units or arithmetic and still cannot be read: a unit of
// the wrong kind, an unknown unit, a malformed expression, units that cannot
// be added. It carries its message in both languages; what() is the one in
// the language it was raised in (English unless told).
class ValueTextError : public ConversionError {
public:
    ValueTextError(const QString &chinese, const QString &english,
                   UiLanguage shown = UiLanguage::English)
        : ConversionError((shown == UiLanguage::English ? english : chinese).toStdString()),
          chinese_(chinese), english_(english)
    {
    }
    QString Message(UiLanguage language) const
    {
        return language == UiLanguage::English ? english_ : chinese_;
    }

private:
    QString chinese_;
    QString english_;
};

// Reads a number box's text into a value of the box's unit. A plain number
// reads exactly as ParseValue reads it, and a text that ParseValue refuses
// and that writes no units or arithmetic (see UsesValueNotation) fails with
// ParseValue's own ConversionError. Otherwise the text is an expression:
// numbers (also 1.5 × 10^3, 1.5 × 10³ and 15,000), ½ ¼ ¾, + - * / × ÷ ^,
// raised powers, brackets, unary minus, π, sqrt √ sin cos tan asin acos
// atan, each number or bracket optionally followed by a unit (72 km/h,
// 3 m/s², 30°, 5 米每秒; a unit after a fraction of plain numbers, 1/2 km,
// applies to the fraction). It is worked out in extended precision with the
// formulas' faults (ArithmeticError), and its kind must be the box's or a
// plain number, which means the box's unit. Anything else is a
// ValueTextError.
BoxReading ReadBoxValue(QStringView text, QChar separator, const Unit &boxUnit);

} // namespace veltrix
