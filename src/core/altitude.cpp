#include "altitude.h"

#include <cmath>

#include "angles.h"
#include "bodies.h"
#include "constants.h"

namespace talvenor {

namespace {

// Rounding can carry a sine or cosine a hair beyond 1 when the body stands in
// the zenith; the inverse functions then take the limit instead of failing.
double clampUnit(double x) {
  if (x > 1) return 1;
  if (x < -1) return -1;
  return x;
}

}  // namespace

void HcAz(double latitude, double longitude, double declination, double gha, double* lha,
          double* hc, double* zn) {
  const double f = 1 / degreesPerRadianOfTand;
  const double phi = latitude * f;
  const double delta = declination * f;
  const double localHourAngle = norm360(gha + longitude);
  const double t = localHourAngle * f;
  const double x = std::cos(phi) * std::cos(delta) * std::cos(t) + std::sin(delta) * std::sin(phi);
  const double altitude = std::asin(clampUnit(x));
  const double z = std::acos(clampUnit((std::sin(delta) - std::sin(phi) * x) /
                                       (std::cos(phi) * std::cos(altitude)))) *
                   degreesPerRadianOfTand;
  *lha = localHourAngle;
  *hc = altitude * degreesPerRadianOfTand;
  *zn = (localHourAngle > 0 && localHourAngle < 180) ? 360 - z : z;
}

double BESCHICKUNG(int body, double latitude, double zn, double hs, double ic, double temperature,
                   double pressure, double heightOfEye, double sunSemiDiameter, double hp,
                   double* parallaxInAltitude, double* dip, double* refraction,
                   double* semiDiameter, double* totalCorrection) {
  const Body& b = bodyOf(body);
  const int m = b.limbSign;
  const double hpd = hp / 60;
  const double h0 = hs + ic / 60;
  const double dipMinutes = 1.76 * std::sqrt(heightOfEye);
  const double ha = h0 - dipMinutes / 60;
  double r;
  if (hs < 15) {
    r = (34.133 + 4.197 * ha + 0.00428 * ha * ha) / (1 + 0.505 * ha + 0.0845 * ha * ha);
  } else {
    const double t = tand(ha);
    r = 0.96474 / t - 0.00113 / (t * t * t);
  }
  const double airFactor = 283.15 * pressure / ((273.15 + temperature) * 1010);
  const double h1 = ha - airFactor * r / 60;
  double sd = 0;
  if (b.ephemeris == Ephemeris::moon) {
    const double k = 0.2725;
    const double s = sind(hpd);
    const double c = cosd(h1) + m * k;
    sd = std::atan(k / (std::sqrt(1 / (s * s) - c * c) - sind(h1))) * degreesPerRadianOfTand;
  } else if (b.ephemeris == Ephemeris::sun) {
    sd = sunSemiDiameter / 60;
  }
  const double h2 = h1 + m * sd;
  const double flattening = 0.0033528131778969143;
  const double p =
      std::asin(sind(hpd) * cosd(h2)) * degreesPerRadianOfTand +
      flattening * hpd *
          (sind(2 * latitude) * cosd(zn) * sind(h2) - sind(latitude) * sind(latitude) * cosd(h2));
  const double ho = h2 + p;
  *parallaxInAltitude = 60 * p;
  *dip = dipMinutes;
  *refraction = r;
  *semiDiameter = 60 * sd;
  *totalCorrection = 60 * (ho - hs);
  return ho;
}

}  // namespace talvenor
