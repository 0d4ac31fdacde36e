/*
 * Evaluates Mars's longitude, latitude and radius series at t, each function summing one series
 * through the shared coordinate helpers.
 */
#include "planets/mars.h"

#include "planets/coordinates.h"
#include "planets/mars_series.h"

namespace talvenor {

double Lmars(double t) { return seriesLongitude(marsSeries.l, t); }

double Bmars(double t) { return seriesLatitude(marsSeries.b, t); }

double Rmars(double t) { return seriesRadius(marsSeries.r, t); }

}  // namespace talvenor
