#include "sun/nutation.h"

#include <cmath>

#include "core/angles.h"
#include "core/texttable.h"
#include "sun/nut106.h"

namespace talvenor {

namespace {

// One term of the nutation series as read from its table row.
struct NutationTerm {
  int l, lp, f, d, om;  // multipliers of the fundamental arguments
  int s;                // sine coefficient in longitude, 0.0001"
  double sp;            // its rate per Julian century
  int c;                // cosine coefficient in obliquity, 0.0001"
  double cp;            // its rate per Julian century
};

// Each range reaches one column beyond its field, into the blank or sign that
// opens the next field (or the row's NUL), where the conversion stops.
NutationTerm readTerm(const char* table, int row) {
  NutationTerm term;
  term.l = iarr35(table, row, 0, 2);
  term.lp = iarr35(table, row, 2, 4);
  term.f = iarr35(table, row, 4, 6);
  term.d = iarr35(table, row, 6, 8);
  term.om = iarr35(table, row, 8, 10);
  term.s = iarr35(table, row, 10, 17);
  term.sp = farr35(table, row, 17, 23);
  term.c = iarr35(table, row, 23, 29);
  term.cp = farr35(table, row, 29, 35);
  return term;
}

}  // namespace

void Nutation(double T, double* delta_psi, double* delta_eps, double* eps0, double* eps) {
  const double T2 = T * T;
  const double T3 = T * T * T;

  // Fundamental arguments in degrees. The whole turns per century are reduced
  // on their own before they are added, so that a large multiple of 360
  // never swamps the rest.
  const double l = norm360((134.962981389 + 198.867398056 * T) + norm360(477000 * T) +
                           0.008697222222 * T2 + T3 / 56250);
  const double lp = norm360((357.527723333 + 359.05034 * T) + norm360(35640 * T) -
                            0.0001602777778 * T2 - T3 / 300000);
  const double f = norm360((93.271910277 + 82.017538055 * T) + norm360(483120 * T) -
                           0.0036825 * T2 + T3 / 327272.7273);
  const double d = norm360((297.850363055 + 307.11148 * T) + norm360(444960 * T) -
                           0.001914166667 * T2 + T3 / 189473.6842);
  const double om = norm360((125.044522222 - 134.136260833 * T) - norm360(1800 * T) +
                            0.002070833333 * T2 + T3 / 450000);

  const char* table = &nut106[0][0];
  double sumPsi = 0;
  double sumEps = 0;
  for (int i = 0; i < nut106Rows; ++i) {
    const NutationTerm term = readTerm(table, i);
    const double theta = term.d * d + term.lp * lp + term.l * l + term.f * f + term.om * om;
    sumPsi += (term.s + term.sp * T) * sind(theta);
    sumEps += (term.c + term.cp * T) * cosd(theta);
  }
  const double dpsi = sumPsi / 36000000;  // 0.0001" to degrees
  const double deps = sumEps / 36000000;

  // Mean obliquity, a polynomial in units of 10000 Julian years.
  const double U = T / 100;
  const double e0 =
      ((((((((((2.45 * U + 5.79) * U + 27.87) * U + 7.12) * U - 39.05) * U - 249.67) * U - 51.38) *
              U +
          1999.25) *
             U -
         1.55) *
            U -
        4680.93) *
           U +
       84381.448) /
      3600;

  *delta_psi = dpsi;
  *delta_eps = deps;
  *eps0 = e0;
  *eps = e0 + deps;
}

double apparentSiderealTime(double jdUT, double deltaPsi, double eps) {
  return norm360(green0mean(jdUT) + deltaPsi * cosd(eps));
}

void Aberration(double T, double* kappa, double* perihelion, double* ecc) {
  const double T2 = T * T;
  *kappa = 0.0056932;
  *perihelion = 102.93735 + 1.71946 * T + 0.00046 * T2;
  *ecc = 0.016708634 - 0.000042037 * T - 0.0000001267 * T2;
}

double fk5LongitudeCorrection(double lp, double b) {
  return -fk5LongitudeShift + fk5Amplitude * (std::cos(lp) + std::sin(lp)) * std::tan(b);
}

double fk5LatitudeCorrection(double lp) { return fk5Amplitude * (std::cos(lp) - std::sin(lp)); }

double sunLongitudeFK5(double earthLongitude) {
  return norm360(earthLongitude + 180 - fk5LongitudeShift / 3600);
}

double horizontalParallax(double distance) { return solarParallax / distance / 60; }

}  // namespace talvenor
