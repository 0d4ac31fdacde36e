/*
 * Angle, calendar and sidereal-time functions. Angles are reduced to one turn through
 * remainder360, which norm360 and through it green0mean, angcheck and foldLongitude share. itrunc
 * is the guarded double-to-int cut behind cxangle, truncit and roundit.
 */
#include "angles.h"

#include <climits>
#include <cmath>

#include "constants.h"

namespace talvenor {

namespace {

// From 2^53 on, floor(x/360)*360 is no longer exact and the remainder it
// leaves can be far outside one turn; fmod gives the exact remainder there.
constexpr double exactLimit = 9007199254740992.0;

// Below 2^53 the floor form is used, so 725 gives 725 - 2 * 360 = 5. A NaN or an infinity fails
// the test and reaches fmod, which gives NaN.
double remainder360(double a) {
  return a < exactLimit ? a - std::floor(a / 360) * 360 : std::fmod(a, 360.0);
}

}  // namespace

int itrunc(double x) {
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(x);
}

double norm360(double x) {
  // A negative value is reduced by its size first, so the loop below adds 360 once: -725 becomes
  // -5, then 355. A tiny negative such as -1e-20 rounds to exactly 360 in the loop, and the final
  // remainder360 brings that back to 0.
  if (x < 0) {
    double a = std::fabs(x);
    x = -remainder360(a);
  }
  while (x < 0) x += 360;
  return remainder360(x);
}

double lim180(double x) { return x > 180 ? x - 360 : x; }

double foldLongitude(double x) { return x > -180 && x <= 180 ? x : lim180(norm360(x)); }

double trunc2(double x) {
  const double twoPi = pi + pi;
  double q = x / twoPi;
  return (q - std::floor(q)) * twoPi;
}

double sind(double x) { return std::sin(radiansPerDegree * x); }

double cosd(double x) { return std::cos(radiansPerDegree * x); }

double tand(double x) { return std::tan(radiansPerDegreeOfTand * x); }

void cxangle(double x, int* degrees, int* minutes, int* roundedMinutes, int* roundedSeconds,
             double* decimalMinutes, double* decimalSeconds) {
  const int s = x < 0 ? -1 : 1;
  const double a = std::fabs(x);
  const int d = itrunc(a);
  const double m = (a - d) * 60;
  const int mi = itrunc(m);
  const double sec = (m - mi) * 60;
  const int mr = itrunc(m + 0.5);
  const int sr = itrunc(sec + 0.5);
  // Every part is non-negative here, so negating it cannot overflow.
  *degrees = s * d;
  *minutes = s * mi;
  *roundedMinutes = s * mr;
  *roundedSeconds = s * sr;
  *decimalMinutes = s * m;
  *decimalSeconds = s * sec;
}

double dxangle(int degrees, double minutes) {
  // The sign comes from the degrees, so (-26, 30) gives -26.5. Only with 0 degrees do the minutes
  // keep their own sign: (0, -30) gives -0.5.
  if (degrees < 0) return degrees - std::fabs(minutes) / 60;
  if (degrees > 0) return degrees + std::fabs(minutes) / 60;
  return minutes / 60;
}

int angcheck(double azimuth) {
  const double y = norm360(azimuth);
  if (std::fabs(y - 180) < 0.1) return 999;
  // The first test catches south. This one catches north on both sides of 0/360: 359.95 gives
  // |179.95 - 180| = 0.05, and 0.05 gives |180.05 - 180| = 0.05.
  if (std::fabs(norm360(y - 180) - 180) < 0.1) return 999;
  return 0;
}

double julday(int year, int month, int day, int hour, int minute, int second) {
  // Everything in doubles, so that no typed value can overflow an int.
  const double f = ((hour + minute / 60.0) + second / 3600.0) / 24;
  double y = year;
  double n = month;
  if (month < 3) {
    y = y - 1;
    n = n + 12;
  }
  const double a = std::floor(y / 100);
  const double b = (2 - a) + std::floor(a / 4);
  double j = std::floor((y + 4716) * 365.25) + std::floor((n + 1) * 30.6001) + day - 1524.5;
  // The day fraction f is added only after this test, so the clock time cannot carry a date across
  // the calendar switch. For 2000-01-01, y = 1999 and n = 13, which gives a = 19 and b = -13.
  if (j > 2299160.0) j = j + b;
  return j + f;
}

double green0mean(double jd) {
  const double d = jd - J2000;
  const double t = d / daysPerJulianCentury;
  const double theta =
      (280.46061837 + 360.98564736629 * d) + 0.000387933 * t * t - t * t * t / 38710000.0;
  return norm360(theta);
}

double delta1(int year) {
  const double u = static_cast<double>(year) - 2015;
  return 67.62 + 0.341 * u + (0.003 * u) * u;
}

// Non-negative values are cut; negative ones round to nearest: -2.3 gives -2, -2.7 gives -3.
int truncit(double x) { return x >= 0 ? itrunc(x) : itrunc(x - 0.5); }

int roundit(double x) { return x >= 0 ? itrunc(x + 0.5) : itrunc(x - 0.5); }

double angdec(int degrees, int minutes, int seconds) {
  // A minus on any part makes the whole angle negative: angdec(0, -30, 0) is -0.5.
  const double sign = (degrees < 0 || minutes < 0 || seconds < 0) ? -1.0 : 1.0;
  const double d = std::fabs(static_cast<double>(degrees));
  const double m = std::fabs(static_cast<double>(minutes));
  const double s = std::fabs(static_cast<double>(seconds));
  return sign * (d + (s / 3600 + m / 60));
}

}  // namespace talvenor
