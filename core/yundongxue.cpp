#include "core/yundongxue.h"

#include "core/ext.h"

namespace veltrix {

void CalcPEv(double m, double v, double &P, double &Ev)
{
    P = Store(Ext(m) * v);
    Ev = Store(Ext(0.5) * m * v * v);
}

void CalcV(double m, double P, double &v) { v = Store(Ext(P) / m); }

void CalcM(double P, double v, double &m) { m = Store(Ext(P) / v); }

} // namespace veltrix
