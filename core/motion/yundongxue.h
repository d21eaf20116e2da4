#pragma once

// Small formulas of mass, velocity, momentum and kinetic energy. Inputs by
// value, results through the reference parameters; each result is rounded to
// double when written (an overflow there raises the overflow fault).
namespace veltrix {

// P = m*v; Ev = ((0.5*m)*v)*v, from m and v (never from the P just written).
void CalcPEv(double m, double v, double &P, double &Ev);
// Its two steps: P = m*v and Ev = ((0.5*m)*v)*v.
double CalcP(double m, double v);
double CalcEv(double m, double v);
// v = P / m (mass first).
void CalcV(double m, double P, double &v);
// m = P / v (momentum first).
void CalcM(double P, double v, double &m);

} // namespace veltrix
