#include "core/motion/yundongxue.h"

#include "core/number/ext.h"

namespace veltrix {

double CalcP(double m, double v)
{
    return Store(Ext(m) * v);
}

double CalcEv(double m, double v)
{
    return Store(Ext(0.5) * m * v * v);
}

void CalcPEv(double m, double v, double &P, double &Ev)
{
    P = CalcP(m, v);
    Ev = CalcEv(m, v);
}

void CalcV(double m, double P, double &v) { v = Store(Ext(P) / m); }

void CalcM(double P, double v, double &m) { m = Store(Ext(P) / v); }

} // namespace veltrix
