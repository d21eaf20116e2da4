#pragma once

#include "core/errors.h"
#include "core/language.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <climits>
#include <string>

namespace veltrix {

struct Unit;

// What a number box's text reads as.
struct BoxReading {
    // In the box's unit, in extended precision; stored like a typed number.
    long double value = 0;
    // The text was a number as the boxes have always read them.
    bool plain = true;
    // The significant figures of the least precise number written in the
    // text (π and the factors of units do not count); kExact when it wrote
    // none.
    int figures = kExact;

    static constexpr int kExact = INT_MAX;
};

// A text that writes units or arithmetic and still cannot be read: a unit of
// the wrong kind, an unknown unit, a malformed expression, units that cannot
// be added. It carries its message in both languages; what() is the English.
class ValueTextError : public ConversionError {
public:
    ValueTextError(const QString &chinese, const QString &english)
        : ConversionError(english.toStdString()), chinese_(chinese), english_(english)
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
// numbers, + - * / × ÷ ^ ² ³, brackets, unary minus, π, sqrt √ sin cos tan
// asin acos atan, each number or bracket optionally followed by a unit
// (72 km/h, 3 m/s^2, 30°, 5 米每秒). It is worked out in extended precision
// with the formulas' faults (ArithmeticError), and its kind must be the
// box's or a plain number, which means the box's unit. Anything else is a
// ValueTextError.
BoxReading ReadBoxValue(QStringView text, QChar separator, const Unit &boxUnit);

} // namespace veltrix
