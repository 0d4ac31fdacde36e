/*
 * Evaluates Saturn's three coefficient sets in saturnSeries at time t, for longitude, latitude and
 * radius, each through its own series routine.
 */
#include "planets/saturn.h"

#include "planets/coordinates.h"
#include "planets/saturn_series.h"

namespace talvenor {

double Lsaturn(double t) { return seriesLongitude(saturnSeries.l, t); }

double Bsaturn(double t) { return seriesLatitude(saturnSeries.b, t); }

double Rsaturn(double t) { return seriesRadius(saturnSeries.r, t); }

}  // namespace talvenor
