#include "core/motion/motiontimes.h"

#include "core/number/ext.h"
#include "core/number/mathfn.h"

#include <limits>

namespace veltrix {

double StandstillTime(double v0, double a)
{
    return Store(Ext(v0) / a);
}

double TopTime(double v0, double g)
{
    return Store(Ext(v0) / g);
}

double FallTime(double h0, double g)
{
    return Sqrt(Ext(2) * h0 / g);
}

double FlightTime(double vy, double g)
{
    return Store(Ext(2) * vy / g);
}

double UpLandingTime(double h0, double v0, double g)
{
    const double discriminant = Store(Ext(v0) * v0 + Ext(2) * g * h0);
    if (discriminant < 0)
        return std::numeric_limits<double>::quiet_NaN();
    return Store((Ext(v0) + Sqrt(discriminant)) / g);
}

} // namespace veltrix
