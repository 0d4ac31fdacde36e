#include "sun/sun.h"

#include <cmath>

#include "core/angles.h"
#include "core/constants.h"
#include "sun/earth.h"
#include "sun/nutation.h"

namespace talvenor {

namespace {}  // namespace

void suneph(double DeltaT, int year, int month, int day, int hour, int minute, int second,
            double* dec, double* gha, double* gast, double* ra, double* hp, double* sd,
            double* jde) {
  const double jdUT = julday(year, month, day, hour, minute, second);
  const double JDE = jdUT + DeltaT / 86400;
  const double T = julianCenturies(JDE);
  const double T2 = T * T;
  const double t = T * 0.1;

  double dpsi = 0, deps = 0, eps0 = 0, eps = 0;
  Nutation(T, &dpsi, &deps, &eps0, &eps);

  const double GAST = apparentSiderealTime(jdUT, dpsi, eps);

  // Geocentric longitude and latitude of the Sun, with the FK5 correction.
  const double L = Learth(t);
  const double Lp = norm360(L + 180 - fk5EquinoxRate * T - fk5EquinoxRate2 * T2);
  const double theta = sunLongitudeFK5(L);
  const double B = Bearth(t);
  // Just above 0 or just below 360: only its sine, cosine and tangent are used.
  const double beta = norm360(-B) + fk5LatitudeCorrection(radiansPerDegree * Lp) / 3600;
  const double R = Rearth(t);

  // Nutation in longitude and annual aberration (20.4898" at 1 au).
  const double lambda = norm360(dpsi + theta - 0.005691611 / R);

  const double alpha =
      norm360(std::atan2(sind(lambda) * cosd(eps) - tand(beta) * sind(eps), cosd(lambda)) *
              degreesPerRadianOfTand);
  const double delta = std::asin(sind(beta) * cosd(eps) + cosd(beta) * sind(eps) * sind(lambda)) *
                       degreesPerRadianOfTand;
  const double GHA = norm360(GAST - alpha);

  const double semiDiameter = 959.63 / R / 60;  // arc seconds to minutes
  const double parallax = horizontalParallax(R);

  *dec = delta;
  *gha = GHA;
  *gast = GAST;
  *ra = alpha;
  *hp = parallax;
  *sd = semiDiameter;
  *jde = JDE;
}

}  // namespace talvenor
