#pragma once

#include "core/number/ext.h"

#include <functional>

namespace veltrix {

// The math functions of the formulas. Each takes a double (an extended
// argument is rounded by Store(), which may raise the overflow fault) and
// returns a double. Domain errors never raise: the domain hook is told the
// function's name ("sqrt", "asin"), then NaN is returned and the formula goes
// on. Sine and cosine of a magnitude of 2^53 or more, an infinity or a NaN
// give NaN silently.
using DomainErrorHook = std::function<void(const char *function)>;

// Sets the hook; returns the previous one. With no hook, domain errors are
// silent.
DomainErrorHook SetDomainErrorHook(DomainErrorHook hook);

double Sqrt(Ext x);
double Sin(Ext x);
double Cos(Ext x);
double ASin(Ext x);
double ATan(Ext x);
double Abs(Ext x);

} // namespace veltrix
