#include "core/number/ext.h"

namespace veltrix {

double Store(Ext x)
{
    const long double v = x.value();
    const double d = static_cast<double>(v);
    if (std::isinf(d) && std::isfinite(v))
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
    return d;
}

} // namespace veltrix
