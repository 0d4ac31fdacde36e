#include "planets/planet.h"

#include <cmath>

#include "core/angles.h"
#include "core/bodies.h"
#include "core/constants.h"
#include "planets/jupiter.h"
#include "planets/mars.h"
#include "planets/saturn.h"
#include "planets/venus.h"
#include "sun/earth.h"
#include "sun/nutation.h"

namespace talvenor {

namespace {

constexpr double daysPerAu = 0.0057755183;  // light time for one astronomical unit

// The series of one planet and how far the light time reaches into the rest.
struct PlanetTheory {
  double (*l)(double);
  double (*b)(double);
  double (*r)(double);
  // Venus and Mars: the retarded instant also gives T and T^2 for the FK5
  // correction, and the distance of the second pass gives the parallax.
  // Jupiter and Saturn: only the series argument is retarded, and the
  // distance of the first pass stays.
  bool retardsAll;
};

constexpr PlanetTheory venus = {Lvenus, Bvenus, Rvenus, true};
constexpr PlanetTheory mars = {Lmars, Bmars, Rmars, true};
constexpr PlanetTheory jupiter = {Ljupiter, Bjupiter, Rjupiter, false};
constexpr PlanetTheory saturn = {Lsaturn, Bsaturn, Rsaturn, false};

// The theory of the planet that the table of bodies names for a body code;
// nullptr for a code without a planet.
const PlanetTheory* theoryOf(int body) {
  switch (bodyOf(body).planet) {
    case Planet::venus:
      return &venus;
    case Planet::mars:
      return &mars;
    case Planet::jupiter:
      return &jupiter;
    case Planet::saturn:
      return &saturn;
    case Planet::none:
      break;
  }
  return nullptr;
}

struct Heliocentric {
  double l, b, r;  // degrees, degrees, au
};

struct Vector {
  double x, y, z;
};

// The planet's heliocentric position at t, its series called in the order
// longitude, latitude, radius vector.
Heliocentric heliocentric(const PlanetTheory& theory, double t) {
  Heliocentric p;
  p.l = theory.l(t);
  p.b = theory.b(t);
  p.r = theory.r(t);
  return p;
}

// Planet minus Earth in rectangular ecliptic coordinates of date (au).
Vector geocentric(const Heliocentric& p, const Heliocentric& e) {
  Vector v;
  v.x = p.r * cosd(p.b) * cosd(p.l) - e.r * cosd(e.b) * cosd(e.l);
  v.y = p.r * cosd(p.b) * sind(p.l) - e.r * cosd(e.b) * sind(e.l);
  v.z = p.r * sind(p.b) - e.r * sind(e.b);
  return v;
}

double length(const Vector& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

void eclipticToEquator(double lambda, double beta, double eps, double* ra, double* dec) {
  const double alpha = trunc2(std::atan2(std::sin(lambda) * cosd(eps) - std::tan(beta) * sind(eps),
                                         std::cos(lambda))) *
                       degreesPerRadian;
  // trunc2 gives a whole turn for an angle within rounding below it; that
  // direction is right ascension 0.
  *ra = norm360(alpha);
  *dec = std::asin(std::sin(beta) * cosd(eps) + std::cos(beta) * sind(eps) * std::sin(lambda)) *
         degreesPerRadian;
}

PlanetPlace planetplace(int body, double DeltaT, int year, int month, int day, int hour, int minute,
                        int second) {
  const double jdUT = julday(year, month, day, hour, minute, second);
  const double jde = jdUT + DeltaT / 86400;
  double T = julianCenturies(jde);
  double T2 = T * T;
  double t = T / 10;

  double deltaPsi, deltaEps, eps0, eps;
  Nutation(T, &deltaPsi, &deltaEps, &eps0, &eps);
  double kappa, perihelion, ecc;
  Aberration(T, &kappa, &perihelion, &ecc);

  const double gast = apparentSiderealTime(jdUT, deltaPsi, eps);

  // A body code without a planet keeps this: the sidereal time of the
  // instant and a place at right ascension 0, declination 0, no parallax.
  PlanetPlace place{0, gast, gast, 0, 0, 0, 0};
  const PlanetTheory* const found = theoryOf(body);
  if (found == nullptr) return place;
  const PlanetTheory& theory = *found;

  // The Earth once, at the instant of the sight; both passes use it.
  Heliocentric earth;
  earth.l = Learth(t);
  earth.b = Bearth(t);
  earth.r = Rearth(t);
  const double sunLongitude = norm360(earth.l + 180 - fk5SunLongitudeShiftOfPlanets);

  // First pass: the geometric distance gives the light time.
  Vector v = geocentric(heliocentric(theory, t), earth);
  double distance = length(v);
  const double tau = daysPerAu * distance;

  // Second pass at the instant the light left the planet.
  if (theory.retardsAll) {
    T = julianCenturies(jde - tau);
    T2 = T * T;
    t = T / 10;
  } else {
    t = julianMillennia(jde - tau);
  }
  v = geocentric(heliocentric(theory, t), earth);
  if (theory.retardsAll) distance = length(v);

  double lambda = std::atan2(v.y, v.x);
  double beta = std::atan(v.z / std::sqrt(v.x * v.x + v.y * v.y));

  // Annual aberration, with the terms of the eccentricity of the Earth's orbit.
  const double k = kappa * radiansPerDegree;
  const double pe = perihelion * radiansPerDegree;
  const double sun = sunLongitude * radiansPerDegree;
  double dLambda = (ecc * k * std::cos(pe - lambda) - k * std::cos(sun - lambda)) / std::cos(beta);
  double dBeta = -k * std::sin(beta) * (std::sin(sun - lambda) - ecc * std::sin(pe - lambda));
  lambda = lambda + dLambda;
  beta = beta + dBeta;

  // Correction to the FK5 system (arc seconds).
  const double lambda1 =
      lambda - fk5EquinoxRate * radiansPerDegree * T - fk5EquinoxRate2 * radiansPerDegree * T2;
  dLambda = fk5LongitudeCorrection(lambda1, beta);
  dBeta = fk5LatitudeCorrection(lambda1);
  lambda = lambda + arcsecondsToRadiansViaDegrees(dLambda);
  beta = beta + arcsecondsToRadiansViaDegrees(dBeta);

  // Nutation in longitude.
  lambda = lambda + deltaPsi * radiansPerDegree;

  eclipticToEquator(lambda, beta, eps, &place.ra, &place.dec);
  place.gha = norm360(gast - place.ra);
  place.hp = horizontalParallax(distance);
  place.distance = distance;
  place.lightTime = tau;
  return place;
}

void planeteph(int body, double DeltaT, int year, int month, int day, int hour, int minute,
               int second, double* dec, double* gha, double* gast, double* ra, double* hp) {
  const PlanetPlace place = planetplace(body, DeltaT, year, month, day, hour, minute, second);
  *dec = place.dec;
  *gha = place.gha;
  *gast = place.gast;
  *ra = place.ra;
  *hp = place.hp;
}

}  // namespace talvenor
