// The apparent place of the four planets: the worked values, the ranges of
// the angles, a body code without a planet, and a sight in the year -1999.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>

#include "planets/planet.h"
#include "sun/nutation.h"
#include "sun/sun.h"

namespace talvenor {
namespace {

constexpr double pi = 3.141592653589793;

struct Sight {
  double deltaT;
  int year, month, day, hour, minute, second;
};

PlanetPlace placeOf(int body, const Sight& s) {
  return planetplace(body, s.deltaT, s.year, s.month, s.day, s.hour, s.minute, s.second);
}

const Sight dec1992 = {0.0, 1992, 12, 20, 0, 0, 0};

TEST(Planeteph, WorkedValuesOn1992December20) {
  struct Case {
    int body;
    double dec, gha, ra, hp;
  };
  const Case cases[] = {
      {4, -18.888011, 132.656904, 316.172725, 0.160895},
      {5, 24.592745, 331.682308, 117.147321, 0.226069},
      {6, -3.698707, 257.039479, 191.790149, 0.026177},
      {7, -17.261325, 130.905266, 317.924363, 0.013940},
  };
  for (const Case& c : cases) {
    double dec, gha, gast, ra, hp;
    planeteph(c.body, 0.0, 1992, 12, 20, 0, 0, 0, &dec, &gha, &gast, &ra, &hp);
    EXPECT_NEAR(dec, c.dec, 0.5e-6) << c.body;
    EXPECT_NEAR(gha, c.gha, 0.5e-6) << c.body;
    EXPECT_NEAR(gast, 88.829629, 0.5e-6) << c.body;
    EXPECT_NEAR(ra, c.ra, 0.5e-6) << c.body;
    EXPECT_NEAR(hp, c.hp, 0.5e-6) << c.body;
  }
}

TEST(Planeteph, NutationOfThe1992Instant) {
  double deltaPsi, deltaEps, eps0, eps;
  Nutation((2448976.5 - 2451545.0) / 36525, &deltaPsi, &deltaEps, &eps0, &eps);
  EXPECT_NEAR(deltaPsi * 3600, 16.7496, 0.5e-4);
  EXPECT_NEAR(eps, 23.4396686, 0.5e-7);
}

TEST(Planeteph, VenusDistanceLightTimeAndSexagesimalPlace) {
  const PlanetPlace venus = placeOf(4, dec1992);
  EXPECT_NEAR(venus.distance, 0.910948, 0.5e-6);
  EXPECT_NEAR(venus.lightTime, 0.005261, 0.5e-6);
  // 21h04m41.454s and -18 53' 16.84".
  EXPECT_NEAR(venus.ra / 15 * 3600, (21 * 60 + 4) * 60 + 41.454, 0.5e-3);
  EXPECT_NEAR(venus.dec * 3600, -((18 * 60 + 53) * 60 + 16.84), 0.5e-2);
  EXPECT_DOUBLE_EQ(venus.hp, 8.794 / venus.distance / 60);
}

TEST(Planeteph, VenusOn1989October19) {
  double dec, gha, gast, ra, hp;
  planeteph(4, 57.0, 1989, 10, 19, 1, 45, 11, &dec, &gha, &gast, &ra, &hp);
  EXPECT_NEAR(gast, 53.815879, 0.5e-6);
  EXPECT_NEAR(dec, -25.040170, 0.5e-6);
  EXPECT_NEAR(gha, 164.230359, 0.5e-6);
  EXPECT_NEAR(ra, 249.585520, 0.5e-6);
  EXPECT_NEAR(hp, 0.178020, 0.5e-6);
}

// GAST depends only on the instant: the Sun's routine gives the same.
TEST(Planeteph, SiderealTimeAgreesWithTheSun) {
  double dec, gha, gast, ra, hp, sd, jde;
  suneph(57.0, 1989, 10, 19, 1, 45, 11, &dec, &gha, &gast, &ra, &hp, &sd, &jde);
  EXPECT_NEAR(jde, 2447818.5737037, 0.5e-7);
  for (int body = 4; body <= 7; ++body) {
    EXPECT_EQ(placeOf(body, {57.0, 1989, 10, 19, 1, 45, 11}).gast, gast) << body;
  }
}

TEST(Planeteph, WritesWhatThePlaceHolds) {
  for (int body = 4; body <= 7; ++body) {
    const PlanetPlace place = placeOf(body, dec1992);
    double dec, gha, gast, ra, hp;
    planeteph(body, 0.0, 1992, 12, 20, 0, 0, 0, &dec, &gha, &gast, &ra, &hp);
    EXPECT_EQ(dec, place.dec);
    EXPECT_EQ(gha, place.gha);
    EXPECT_EQ(gast, place.gast);
    EXPECT_EQ(ra, place.ra);
    EXPECT_EQ(hp, place.hp);
  }
}

// The outer planets' parallax comes from the geometric distance of the first
// pass, which also gives the light time.
TEST(Planeteph, OuterPlanetsTakeTheirDistanceFromTheFirstPass) {
  for (int body = 6; body <= 7; ++body) {
    const PlanetPlace place = placeOf(body, dec1992);
    EXPECT_EQ(place.lightTime, 0.0057755183 * place.distance) << body;
  }
  const PlanetPlace venus = placeOf(4, dec1992);
  EXPECT_NE(venus.lightTime, 0.0057755183 * venus.distance);
}

// Right ascension, GHA and GAST in [0, 360), declination within +-90, and
// GAST the same for every planet, over sights spread across four centuries.
TEST(Planeteph, AnglesStayInRange) {
  for (int year = 1850; year <= 2250; year += 23) {
    for (int month = 1; month <= 12; month += 5) {
      const Sight s = {69.0, year, month, 1 + (year + month) % 28, (year * 7) % 24, 17, 43};
      const double gast = placeOf(4, s).gast;
      for (int body = 4; body <= 7; ++body) {
        const PlanetPlace p = placeOf(body, s);
        EXPECT_GE(p.ra, 0) << body << " " << year;
        EXPECT_LT(p.ra, 360) << body << " " << year;
        EXPECT_GE(p.gha, 0) << body << " " << year;
        EXPECT_LT(p.gha, 360) << body << " " << year;
        EXPECT_EQ(p.gast, gast) << body << " " << year;
        EXPECT_LE(std::fabs(p.dec), 90) << body << " " << year;
        EXPECT_GT(p.hp, 0.012) << body << " " << year;
        EXPECT_LT(p.hp, 0.6) << body << " " << year;
      }
    }
  }
}

// A longitude a hair below a whole turn is right ascension 0, not 360.
TEST(EclipticToEquator, RightAscensionStaysBelow360) {
  double ra, dec;
  const double nearlyTurn = pi + pi;  // the double just below 2 pi
  eclipticToEquator(nearlyTurn, 0.0, 23.44, &ra, &dec);
  EXPECT_GE(ra, 0);
  EXPECT_LT(ra, 360);
  EXPECT_NEAR(ra, 0, 1e-12);
  eclipticToEquator(1e-9, 0.0, 23.44, &ra, &dec);
  EXPECT_GT(ra, 0);
  EXPECT_LT(ra, 1e-6);
  eclipticToEquator(pi / 2, 0.0, 23.44, &ra, &dec);
  EXPECT_NEAR(ra, 90, 1e-12);
  EXPECT_NEAR(dec, 23.44, 1e-12);
}

// The earliest year a sight may have: every cosine argument of the series is
// negative and lifted turn by turn, the slowest case of the routine. Each
// planet's call must finish with a sound place; the time it took is printed.
TEST(Planeteph, SightInTheYearMinus1999Finishes) {
  const char* names[] = {"Venus", "Mars", "Jupiter", "Saturn"};
  for (int body = 4; body <= 7; ++body) {
    double dec, gha, gast, ra, hp;
    const auto start = std::chrono::steady_clock::now();
    planeteph(body, 0.0, -1999, 1, 1, 0, 0, 0, &dec, &gha, &gast, &ra, &hp);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("planeteph %s in the year -1999: %.1f ms\n", names[body - 4], took.count());
    EXPECT_GE(ra, 0) << body;
    EXPECT_LT(ra, 360) << body;
    EXPECT_GE(gha, 0) << body;
    EXPECT_LT(gha, 360) << body;
    EXPECT_LE(std::fabs(dec), 90) << body;
    EXPECT_GT(hp, 0.012) << body;
    EXPECT_LT(hp, 0.6) << body;
  }
}

TEST(Planeteph, BodyCodeWithoutAPlanet) {
  const double gast = placeOf(5, dec1992).gast;
  for (int body : {INT_MIN, -1, 0, 3, 8, INT_MAX}) {
    double dec = 1, gha = 1, gastOut = 1, ra = 1, hp = 1;
    planeteph(body, 0.0, 1992, 12, 20, 0, 0, 0, &dec, &gha, &gastOut, &ra, &hp);
    EXPECT_EQ(dec, 0) << body;
    EXPECT_EQ(ra, 0) << body;
    EXPECT_EQ(hp, 0) << body;
    EXPECT_EQ(gastOut, gast) << body;
    EXPECT_EQ(gha, gast) << body;
  }
}

}  // namespace
}  // namespace talvenor
