#pragma once

#include "core/number/ext.h"
#include "core/values/precision.h"
#include "core/values/units.h"
#include "core/values/valuetokens.h"

#include <QChar>

#include <optional>

namespace veltrix {

class ValueMessages;

// A value of a number box's text on its way through the reader: in base
// units (m, s, kg, rad), with its kind and how precisely the text gives it,
// and what the reader needs to know of how it was written. The operations
// raise the formulas' faults (ArithmeticError) and the reader's messages.
struct Quantity {
    // A number written with its unit after it (2 km), kept so that a
    // fraction of plain numbers before it can take the unit for all of it
    // (1/2 km).
    struct Tail {
        Ext number;
        Precision precision;
        bool bare = false;
        Unit unit;
    };

    Ext v;
    Dimension d;
    Precision p;
    // A whole number written with digits only, nothing applied to it: an
    // exact factor where it multiplies or divides (the 2 of 2 × 9.8 m/s²).
    bool bare = false;
    // A number, π or a fraction sign as written.
    bool single = false;
    // Made of numbers, π and fraction signs multiplied and divided only.
    bool plainNumbers = false;
    // The angle in degrees as written (30°), for exact sines.
    std::optional<long double> degrees;
    std::optional<Tail> tail;

    double Value() const { return static_cast<double>(v.value()); }

    void Negate();
    // this ± r; their kinds must be the same.
    void Add(const Quantity &r, bool minus, const ValueMessages &messages);
    // this × r or this / r.
    void Multiply(const Quantity &r, bool divide);
    // A fraction of plain numbers divided by the number of `divisor`, then
    // taking its unit.
    void DivideTaking(const Tail &divisor);
    void ApplyUnit(const Unit &unit);
    // this^e: a value with a unit takes whole powers from -8 to 8 only.
    void Raise(long double e, const ValueMessages &messages);
    // A function of `q`: sqrt, the trigonometric functions (of degrees
    // reduced in degrees) and their inverses.
    static Quantity Applied(ValueToken::Function f, const Quantity &q, QChar separator,
                            const ValueMessages &messages);

private:
    // Now the result of an operation.
    void Worked();
};

} // namespace veltrix
