#pragma once

// The times at which a motion's events happen, each computed here only: the
// calculators' time buttons, the graphs and the motions played on them call
// these, so a box, a mark and a moment agree to the last bit. Each throws
// ArithmeticError where a step overflows.
namespace veltrix {

// When V = V0 − A·t comes to 0: V0 / A (below 0 where the body does not stop
// after the start).
double StandstillTime(double v0, double a);
// The top of a throw upwards at V0 under G: V0 / G.
double TopTime(double v0, double g);
// A fall from rest through H0 under G: √(2·H0 / G).
double FallTime(double h0, double g);
// A throw from the ground with upward speed Vy under G, back on the ground
// at 2·Vy / G.
double FlightTime(double vy, double g);
// A vertical throw at V0 from H0 under G: the later time at which the height
// is 0; NaN where it never is (V0² + 2·G·H0 is below 0).
double UpLandingTime(double h0, double v0, double g);

} // namespace veltrix
