#include "sun/earth.h"

#include "core/constants.h"
#include "sun/earth_series.h"
#include "sun/vsop.h"

namespace talvenor {

// The power sum is lifted out of negative values only; the callers use the
// longitude through norm360 or its sine and cosine.
double Learth(double t) { return norm2pi(vsopSum(earthSeries.l, t)) * degreesPerRadian; }

double Bearth(double t) { return vsopSum(earthSeries.b, t) * degreesPerRadian; }

double Rearth(double t) { return vsopSum(earthSeries.r, t); }

}  // namespace talvenor
