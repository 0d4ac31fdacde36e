/*
 * Checks suneph, which fills seven outputs from DeltaT in seconds, a civil date and a clock time.
 * It is tested against two worked cases within 5e-8, exactly at J2000, and for an hour of 24
 * carried into the next day.
 */
#include "sun/sun.h"

#include <gtest/gtest.h>

#include <string>

namespace talvenor {
namespace {

// One case: the inputs in suneph's order, then the expected outputs.
struct SunCase {
  double deltaT;
  int year, month, day, hour, minute, second;
  double jde, gast, ra, dec, gha, hp, sd;
};

TEST(Suneph, WorkedCases) {
  const SunCase cases[] = {
      {0.0, 2000, 1, 1, 12, 0, 0,  //
       2451545.0, 280.4570699, 281.2775666, -23.0324871, 359.1795033, 0.1490517, 16.2650087},
      {57.0, 1989, 10, 19, 1, 45, 11,  //
       2447818.5737037, 53.8158794, 203.7815265, -9.9183752, 210.0343528, 0.1471561, 16.0581528},
  };
  for (const SunCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day));
    double dec = 0, gha = 0, gast = 0, ra = 0, hp = 0, sd = 0, jde = 0;
    suneph(c.deltaT, c.year, c.month, c.day, c.hour, c.minute, c.second, &dec, &gha, &gast, &ra,
           &hp, &sd, &jde);
    EXPECT_NEAR(jde, c.jde, 5e-8);
    EXPECT_NEAR(gast, c.gast, 5e-8);
    EXPECT_NEAR(ra, c.ra, 5e-8);
    EXPECT_NEAR(dec, c.dec, 5e-8);
    EXPECT_NEAR(gha, c.gha, 5e-8);
    EXPECT_NEAR(hp, c.hp, 5e-8);
    EXPECT_NEAR(sd, c.sd, 5e-8);
  }
}

TEST(Suneph, J2000IsExactAndFeedsTheEquationOfTime) {
  double dec = 0, gha = 0, gast = 0, ra = 0, hp = 0, sd = 0, jde = 0;
  suneph(0.0, 2000, 1, 1, 12, 0, 0, &dec, &gha, &gast, &ra, &hp, &sd, &jde);
  // With DeltaT 0 at 2000 January 1 12h the dynamical time is J2000 itself, with no rounding.
  EXPECT_EQ(jde, 2451545.0);
  // The same place to ten decimals, as the equation of time takes it.
  EXPECT_NEAR(gast, 280.4570698669, 5e-11);
  EXPECT_NEAR(ra, 281.2775666085, 5e-11);
  EXPECT_NEAR(gha, 359.1795032584, 5e-11);

  // The 1989 case's gast and ra to ten decimals, the second pair of inputs of the hour-angle
  // worked cases.
  suneph(57.0, 1989, 10, 19, 1, 45, 11, &dec, &gha, &gast, &ra, &hp, &sd, &jde);
  EXPECT_NEAR(gast, 53.8158793520, 5e-11);
  EXPECT_NEAR(ra, 203.7815265118, 5e-11);
}

TEST(Suneph, AnHourOf24MovesIntoTheNextDay) {
  double a[7], b[7];
  suneph(0.0, 2000, 1, 1, 24, 0, 0, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6]);
  suneph(0.0, 2000, 1, 2, 0, 0, 0, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6]);
  // EXPECT_EQ on doubles: both paths must give identical values, not just close ones; the index
  // names the output that differs.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(a[i], b[i]) << i;
}

}  // namespace
}  // namespace talvenor
