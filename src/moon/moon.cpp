#include "moon/moon.h"

#include <cmath>

#include "core/angles.h"
#include "core/constants.h"
#include "moon/lea406.h"
#include "sun/nutation.h"

namespace talvenor {

namespace {

constexpr double radToDeg = 180 / pi14;                  // radians of atan2 and asin to degrees
constexpr double earthRadius = 6378.14;                  // equatorial, km
constexpr double semiDiameterTimesDistance = 358473400;  // arc seconds times km

}  // namespace

double moonparallax(double dist) { return (radToDeg * 60) * std::asin(earthRadius / dist); }

double moonsemidiameter(double dist) { return (semiDiameterTimesDistance / dist) / 60; }

void mooneph(Console& con, double DeltaT, int year, int month, int day, int hour, int minute,
             int second, double* dec, double* gha, double* gast, double* ra, double* hp,
             double* sd) {
  const double jd = julday(year, month, day, hour, minute, second);
  skip(con, 25);
  const double JDE = jd + DeltaT / 86400;
  const double T = julianCenturies(JDE);

  double deltaPsi = 0, deltaEps = 0, eps0 = 0, eps = 0;
  Nutation(T, &deltaPsi, &deltaEps, &eps0, &eps);

  double lon0 = 0, beta = 0, dist = 0;
  LEA406(con, JDE, &lon0, &beta, &dist);

  // The apparent longitude is not reduced: the trigonometry takes it as it is,
  // and a southern latitude given as 360 + beta as well.
  const double lambda = lon0 + deltaPsi;
  const double alpha = norm360(
      std::atan2(sind(lambda) * cosd(eps) - tand(beta) * sind(eps), cosd(lambda)) * radToDeg);
  const double delta =
      std::asin(sind(beta) * cosd(eps) + cosd(beta) * sind(eps) * sind(lambda)) * radToDeg;
  const double apparentSidereal = apparentSiderealTime(jd, deltaPsi, eps);
  const double hourAngle = norm360(apparentSidereal - alpha);
  const double parallax = moonparallax(dist);
  const double semiDiameter = moonsemidiameter(dist);

  *dec = delta;
  *gha = hourAngle;
  *gast = apparentSidereal;
  *ra = alpha;
  *hp = parallax;
  *sd = semiDiameter;
}

}  // namespace talvenor
