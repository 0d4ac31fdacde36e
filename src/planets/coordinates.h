// The final step of a planet's heliocentric series, by coordinate: the
// longitude is brought into one turn before it becomes degrees, the latitude
// becomes signed degrees, the radius vector stays in astronomical units.
#pragma once

#include "core/angles.h"
#include "core/constants.h"
#include "sun/vsop.h"

namespace talvenor {

// Degrees in [0, 360]; exactly 360 only when the sum lies within rounding
// below a whole turn.
inline double seriesLongitude(const VsopSeries& series, double t) {
  return trunc2(vsopSum(series, t)) * degreesPerRadian;
}

inline double seriesLatitude(const VsopSeries& series, double t) {
  return vsopSum(series, t) * degreesPerRadian;
}

inline double seriesRadius(const VsopSeries& series, double t) { return vsopSum(series, t); }

}  // namespace talvenor
