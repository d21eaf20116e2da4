/*
 * Computes the formulas' elementary functions by rounding the argument with Store(), testing it
 * where the function has a limit and calling the standard library, while Sqrt and ASin report a
 * failed test through one hook object that all callers share without a lock.
 */
#include "core/number/mathfn.h"

#include <cmath>

namespace veltrix {
namespace {

DomainErrorHook &Hook()
{
    static DomainErrorHook hook;
    return hook;
}

double DomainError(const char *function)
{
    if (Hook())
        Hook()(function);
    return std::nan("");
}

constexpr double kTrigLimit = 9007199254740992.0; // 2^53

} // namespace

DomainErrorHook SetDomainErrorHook(DomainErrorHook hook)
{
    DomainErrorHook old = std::move(Hook());
    Hook() = std::move(hook);
    return old;
}

double Sqrt(Ext x)
{
    const double d = Store(x);
    if (d < 0)
        return DomainError("sqrt");
    return std::sqrt(d); // zeros of either sign and NaN pass unchanged
}

double Sin(Ext x)
{
    const double d = Store(x);
    if (!(std::fabs(d) < kTrigLimit))
        return std::nan("");
    return std::sin(d);
}

double Cos(Ext x)
{
    const double d = Store(x);
    if (!(std::fabs(d) < kTrigLimit))
        return std::nan("");
    return std::cos(d);
}

double ASin(Ext x)
{
    const double d = Store(x);
    // The negated test also catches NaN, which fails both comparisons, so a NaN argument reaches
    // the hook as "asin".
    if (!(d >= -1.0 && d <= 1.0))
        return DomainError("asin");
    return std::asin(d);
}

double ATan(Ext x) { return std::atan(Store(x)); }

double Abs(Ext x) { return std::fabs(Store(x)); }

} // namespace veltrix
