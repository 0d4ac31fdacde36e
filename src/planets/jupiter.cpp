/*
 * Evaluates Jupiter's longitude, latitude and radius series at t, each function summing one series
 * through the shared coordinate helpers.
 */
#include "planets/jupiter.h"

#include "planets/coordinates.h"
#include "planets/jupiter_series.h"

namespace talvenor {

double Ljupiter(double t) { return seriesLongitude(jupiterSeries.l, t); }

double Bjupiter(double t) { return seriesLatitude(jupiterSeries.b, t); }

double Rjupiter(double t) { return seriesRadius(jupiterSeries.r, t); }

}  // namespace talvenor
