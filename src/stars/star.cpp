#include "star.h"

#include <cmath>

#include "catalog.h"
#include "core/angles.h"
#include "core/constants.h"
#include "sun/earth.h"
#include "sun/nutation.h"

namespace talvenor {

namespace {

constexpr double rad = radiansPerDegree;
constexpr double deg = degreesPerRadian;

// Mean place of J2000.0 carried along by the proper motion over T centuries,
// degrees. The shift grows with the radial velocity: a star that approaches
// shows a growing proper motion.
void properMotion(const StarEntry& e, double T, double* alpha, double* delta) {
  const double alpha0 = e.ra * 15.0;
  const double delta0 = e.dec;
  const double muAlpha = e.pmRa * 15.0 / 3600.0;
  const double muDelta = e.pmDec / 3600.0;
  const double par = e.parallax / 3600.0;
  // Change of declination of a point moved by T*muAlpha along the great
  // circle that runs due east-west at the star.
  const double curve = std::atan(tand(delta0) * cosd(T * muAlpha)) * deg - delta0;
  double dDelta = T * muDelta + curve;
  const double deltaM = delta0 + dDelta;
  double dAlpha = T * muAlpha * cosd(delta0) / cosd(deltaM);
  const double f = -T * e.radialVelocity * par * 0.367;
  dAlpha = dAlpha * (1.0 + f);
  dDelta = dDelta * (1.0 + f);
  *alpha = alpha0 + dAlpha;
  *delta = delta0 + dDelta;
}

// Precession in ecliptic coordinates from J2000.0 to T; radians in and out,
// the longitude not reduced to any range.
void precession(double T, double* lambda, double* beta) {
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double eta = arcsecondsToRadiansViaDegrees(47.0029 * T - 0.03302 * T2 + 0.000060 * T3);
  const double Pi = (174.876384 - (869.8089 * T - 0.03536 * T2) / 3600.0) * rad;
  const double p = arcsecondsToRadiansViaDegrees(5029.0966 * T + 1.11113 * T2 - 0.000006 * T3);
  const double l = *lambda;
  const double b = *beta;
  const double Y = std::cos(eta) * std::cos(b) * std::sin(Pi - l) - std::sin(eta) * std::sin(b);
  const double X = std::cos(b) * std::cos(Pi - l);
  const double Z = std::cos(eta) * std::sin(b) + std::sin(eta) * std::cos(b) * std::sin(Pi - l);
  *lambda = p + Pi - std::atan2(Y, X);
  *beta = std::asin(Z);
}

}  // namespace

int starseph(int star, double DeltaT, int year, int month, int day, int hour, int minute,
             int second, double* dec, double* gha, double* gast, double* ra, double* sha) {
  const double jd = julday(year, month, day, hour, minute, second);
  const double jde = jd + DeltaT / 86400.0;
  const double T = julianCenturies(jde);
  const double t = T / 10.0;

  double deltaPsi, deltaEps, eps0, eps;
  Nutation(T, &deltaPsi, &deltaEps, &eps0, &eps);
  double kappa, perihelion, ecc;
  Aberration(T, &kappa, &perihelion, &ecc);

  const double siderealTime = apparentSiderealTime(jd, deltaPsi, eps);

  // The Sun's geometric longitude in FK5, without nutation and aberration.
  const double sun = sunLongitudeFK5(Learth(t));

  // The whole catalogue is read on every call; the star's row is taken.
  StarEntry entries[starTableSize];
  for (int row = 0; row < starTableSize; ++row) entries[row] = parseStarEntry(row);
  const StarEntry& entry = entries[star >= 0 && star < starTableSize ? star : dummyStar];

  double alpha1, delta1;
  properMotion(entry, T, &alpha1, &delta1);

  // Ecliptic coordinates of J2000.0, radians.
  double lambda = std::atan2(
      sind(alpha1) * cosd(obliquityJ2000) + tand(delta1) * sind(obliquityJ2000), cosd(alpha1));
  double beta = std::asin(sind(delta1) * cosd(obliquityJ2000) -
                          cosd(delta1) * sind(obliquityJ2000) * sind(alpha1));

  precession(T, &lambda, &beta);

  // Annual parallax.
  const double par = entry.parallax / 3600.0 * rad;
  const double sunRad = sun * rad;
  double cb = std::cos(beta);
  if (std::fabs(cb) < 0.0000001) cb = 0.0000001;
  const double dLambdaPar = par * std::sin(sunRad - lambda) / cb;
  const double dBetaPar = -par * std::sin(beta) * std::cos(sunRad - lambda);
  lambda = lambda + dLambdaPar;
  beta = beta + dBetaPar;

  // Nutation in longitude.
  lambda = lambda + deltaPsi * rad;

  // Annual aberration with the terms of the Earth's eccentricity.
  const double k = kappa * rad;
  const double varpi = perihelion * rad;
  const double dLambdaAb =
      (k * ecc * std::cos(varpi - lambda) - k * std::cos(sunRad - lambda)) / std::cos(beta);
  const double dBetaAb =
      -k * std::sin(beta) * (std::sin(sunRad - lambda) - ecc * std::sin(varpi - lambda));
  lambda = lambda + dLambdaAb;
  beta = beta + dBetaAb;

  // Equator of date with the true obliquity.
  const double alpha =
      std::atan2(std::sin(lambda) * cosd(eps) - std::tan(beta) * sind(eps), std::cos(lambda)) * deg;
  const double delta =
      std::asin(std::sin(beta) * cosd(eps) + std::cos(beta) * sind(eps) * std::sin(lambda)) * deg;

  *dec = delta;
  *gha = norm360(siderealTime - alpha);
  *gast = siderealTime;
  *ra = alpha;
  *sha = norm360(360.0 - alpha);
  return star;
}

}  // namespace talvenor
