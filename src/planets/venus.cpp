/*
 * Evaluates Venus's three coefficient sets in venusSeries at time t, for longitude, latitude and
 * radius, each through its own series routine.
 */
#include "planets/venus.h"

#include "planets/coordinates.h"
#include "planets/venus_series.h"

namespace talvenor {

double Lvenus(double t) { return seriesLongitude(venusSeries.l, t); }

double Bvenus(double t) { return seriesLatitude(venusSeries.b, t); }

double Rvenus(double t) { return seriesRadius(venusSeries.r, t); }

}  // namespace talvenor
