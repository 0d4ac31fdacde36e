#include "moon/moon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "testsupport.h"

namespace talvenor {
namespace {

using testing::ScriptedConsole;

std::string separator() {
  std::string s = "  " + std::string(40, '>') + " \n";
  for (int i = 0; i < 25; ++i) s += " \n";
  return s;
}

struct Sight {
  double DeltaT;
  int year, month, day, hour, minute, second;
};

struct Place {
  double dec, gha, gast, ra, hp, sd;
};

Place moonFor(Console& con, const Sight& s) {
  Place p{};
  mooneph(con, s.DeltaT, s.year, s.month, s.day, s.hour, s.minute, s.second, &p.dec, &p.gha,
          &p.gast, &p.ra, &p.hp, &p.sd);
  return p;
}

// Two sights worked by hand, to every digit known (half a unit of the last
// digit). The first has a southern ecliptic latitude, -3.22921 degrees.
TEST(Mooneph, WorkedSights) {
  const struct {
    Sight sight;
    Place place;
  } cases[] = {
      {{0.0, 1992, 4, 12, 0, 0, 0}, {13.76838, 65.75835, 200.44645, 134.68810, 59.5201, 16.2173}},
      {{57.0, 1989, 10, 19, 1, 45, 11},
       {27.68555, 330.01491, 53.81588, 83.80097, 59.1840, 16.1258}},
  };
  for (const auto& c : cases) {
    ScriptedConsole s("");
    const Place p = moonFor(s.con, c.sight);
    EXPECT_NEAR(p.dec, c.place.dec, 5e-6) << c.sight.year;
    EXPECT_NEAR(p.gha, c.place.gha, 5e-6) << c.sight.year;
    EXPECT_NEAR(p.gast, c.place.gast, 5e-6) << c.sight.year;
    EXPECT_NEAR(p.ra, c.place.ra, 5e-6) << c.sight.year;
    EXPECT_NEAR(p.hp, c.place.hp, 5e-5) << c.sight.year;
    EXPECT_NEAR(p.sd, c.place.sd, 5e-5) << c.sight.year;
    EXPECT_EQ(s.printed(), separator()) << c.sight.year;
  }
}

TEST(Mooneph, ParallaxAndSemiDiameter) {
  const struct {
    double dist, hp, sd;
  } cases[] = {{356400, 61.525, 16.764}, {406700, 53.915, 14.690}};
  for (const auto& c : cases) {
    EXPECT_NEAR(moonparallax(c.dist), c.hp, 5e-4) << c.dist;
    EXPECT_NEAR(moonsemidiameter(c.dist), c.sd, 5e-4) << c.dist;
  }
}

// The separator comes on every call; outside the span of the lunar series
// its warning follows the separator, on every call as well.
TEST(Mooneph, SeparatorOnEveryCallAndWarningAfterIt) {
  ScriptedConsole s("");
  moonFor(s.con, {0.0, 1992, 4, 12, 0, 0, 0});
  moonFor(s.con, {0.0, 1992, 4, 12, 0, 0, 0});
  EXPECT_EQ(s.printed(), separator() + separator());

  ScriptedConsole late("");
  const std::string warning =
      " the input epoch is outside the time interval\n"
      " where the LEA406b series are precise.\n"
      " range 625674..2816787, JDE=2817152.5\n";
  const Place p = moonFor(late.con, {0.0, 3001, 1, 1, 0, 0, 0});
  moonFor(late.con, {0.0, 3001, 1, 1, 0, 0, 0});
  EXPECT_EQ(late.printed(), separator() + warning + separator() + warning);
  EXPECT_GT(p.hp, 50);
  EXPECT_LT(p.hp, 65);
}

// Right ascension, GHA and GAST stay in one turn, the declination within the
// Moon's reach, over a spread of instants with the longitude on either side
// of 0/360.
TEST(Mooneph, AnglesStayInTheirRanges) {
  for (int day = 1; day <= 28; day += 3) {
    ScriptedConsole s("");
    const Place p = moonFor(s.con, {69.0, 2024, 3, day, 6, 30, 0});
    for (double angle : {p.gha, p.gast, p.ra}) {
      EXPECT_GE(angle, 0) << day;
      EXPECT_LT(angle, 360) << day;
    }
    EXPECT_LT(std::abs(p.dec), 29.0) << day;
  }
}

}  // namespace
}  // namespace talvenor
