#include "altitude.h"

#include <cmath>
#include <limits>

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

double dip(double heightOfEye) { return 1.76 * std::sqrt(heightOfEye); }

bool lowAltitudeRefraction(double hs) { return hs < 15; }

double refraction(double hs, double ha) {
  if (lowAltitudeRefraction(hs))
    return (34.133 + 4.197 * ha + 0.00428 * ha * ha) / (1 + 0.505 * ha + 0.0845 * ha * ha);
  const double t = tand(ha);
  return 0.96474 / t - 0.00113 / (t * t * t);
}

bool refractionHolds(double hs, double ha) {
  const double r = refraction(hs, ha);
  if (lowAltitudeRefraction(hs)) return ha <= 90 && r > 0;
  // Past the zenith (a limb measured through the vertical) the formula is
  // odd about 90 deg, R(90 + x) = -R(90 - x): its negative value lifts the
  // body toward the zenith there, as a positive one does on this side.
  if (ha > 90) return ha < 180 && r < 0;
  return ha > 0 && r > 0;
}

double airFactor(double temperature, double pressure) {
  return 283.15 * pressure / ((273.15 + temperature) * 1010);
}

double moonSemiDiameter(double hpDegrees, double altitude, int limbSign) {
  const double k = 0.2725;
  const double s = sind(hpDegrees);
  const double c = cosd(altitude) + limbSign * k;
  return std::atan(k / (std::sqrt(1 / (s * s) - c * c) - sind(altitude))) * degreesPerRadianOfTand;
}

double parallaxInAltitude(double hpDegrees, double altitude, double latitude, double zn) {
  const double flattening = 0.0033528131778969143;
  return std::asin(sind(hpDegrees) * cosd(altitude)) * degreesPerRadianOfTand +
         flattening * hpDegrees *
             (sind(2 * latitude) * cosd(zn) * sind(altitude) -
              sind(latitude) * sind(latitude) * cosd(altitude));
}

double BESCHICKUNG(int body, double latitude, double zn, double hs, double ic, double temperature,
                   double pressure, double heightOfEye, double sunSemiDiameter, double hp,
                   double* parallax, double* dipOut, double* refractionOut, double* semiDiameter,
                   double* totalCorrection) {
  const Body& b = bodyOf(body);
  const int m = b.limbSign;
  const double hpd = hp / 60;
  const double h0 = hs + ic / 60;
  const double dipMinutes = dip(heightOfEye);
  const double ha = h0 - dipMinutes / 60;
  const double r = refraction(hs, ha);
  const double h1 = ha - airFactor(temperature, pressure) * r / 60;
  double sd = 0;
  if (b.ephemeris == Ephemeris::moon)
    sd = moonSemiDiameter(hpd, h1, m);
  else if (b.ephemeris == Ephemeris::sun)
    sd = sunSemiDiameter / 60;
  const double h2 = h1 + m * sd;
  const double p = parallaxInAltitude(hpd, h2, latitude, zn);
  const double ho = h2 + p;
  *parallax = 60 * p;
  *dipOut = dipMinutes;
  *refractionOut = r;
  *semiDiameter = 60 * sd;
  *totalCorrection = 60 * (ho - hs);
  // Checked where the meaning is lost, not only by its effect on the result:
  // a refraction formula far outside its range can still give a number.
  if (!refractionHolds(hs, ha) || !(std::fabs(ho) <= 90))
    return std::numeric_limits<double>::quiet_NaN();
  return ho;
}

}  // namespace talvenor
