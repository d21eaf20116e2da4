#pragma once

#include "core/values/precision.h"

#include <QStringView>

#include <functional>
#include <optional>

namespace veltrix {

// The value and the precision of a value a working step names.
using FormulaValue = std::function<std::optional<double>(QStringView name)>;
using FormulaKnown = std::function<Precision(QStringView name)>;

// How precisely a working step's result is known, from the step's formula
// with its values' names in it, as the working shows it before the numbers
// are put in: "{X0} + {V0} × {T} + {A} × {T}² / 2". Products, quotients,
// powers, roots, |…| and the functions (sin, cos, arcsin, …) keep the fewest
// figures; sums and differences the coarsest place; the numbers written in
// the formula and π are exact. None when the text is no formula of that
// kind (a step that only states a case, a sum over a list).
std::optional<Precision> FormulaPrecision(QStringView formula, const FormulaValue &value,
                                          const FormulaKnown &known);

} // namespace veltrix
