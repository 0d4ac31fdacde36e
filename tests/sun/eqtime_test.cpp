/*
 * Checks equ_of_time, the equation of time in hours from a clock time, sidereal time and right
 * ascension, and zeitgleichung, its mean-longitude form in degrees. The first worked cases reuse
 * the Sun places that suneph gives for 2000 January 1 12h and 1989 October 19 1h45m11s. The
 * mean-longitude test takes jde and ra from suneph and the nutation from Nutation, then rebuilds
 * the formula term by term.
 */
#include "sun/eqtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/angles.h"
#include "sun/nutation.h"
#include "sun/sun.h"

namespace talvenor {
namespace {

TEST(EquOfTime, WorkedCases) {
  // Each case holds a clock time, sidereal time and right ascension in degrees, the expected
  // result in hours, and a tolerance, where 0 demands the exact double. For hour 40: 10/15 =
  // 0.6667 h, minus 40 gives -39.3333, plus 12 gives -27.3333, and one day added gives -3.3333.
  const struct {
    int hour, minute, second;
    double gast, ra, e, tolerance;
  } cases[] = {
      {12, 0, 0, 280.4570698669, 281.2775666085, -0.0546997828, 5e-11},  // -3 min 16.92 s
      {1, 45, 11, 53.8158793520, 203.7815265118, 0.2492346338, 5e-11},   // +14 min 57.24 s
      {0, 0, 0, 180.0, 0.0, 0.0, 0.0},                                   // 12 h, then exactly 0
      {40, 0, 0, 10.0, 0.0, -3.3333, 5e-5},  // -39.3333, -27.3333, -3.3333
      {-20, 0, 0, 10.0, 0.0, 8.6667, 5e-5},  // 20.6667, 8.6667
      {12, 0, 0, 0.0, 0.0, 0.0, 0.0},        // -12, then exactly 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    const double e = equ_of_time(c.hour, c.minute, c.second, c.gast, c.ra);
    if (c.tolerance == 0) {
      EXPECT_EQ(e, c.e);
    } else {
      EXPECT_NEAR(e, c.e, c.tolerance);
    }
  }
}

TEST(EquOfTime, MinutesAndSecondsOfTheWorkedCases) {
  int d, m, mr, sr;
  double dm, ds;
  // cxangle splits the hours into whole units, minutes and seconds; with no whole hour the sign
  // goes on the minutes and seconds, so -0.0547 h reads 0, -3, -16.92 s.
  cxangle(equ_of_time(12, 0, 0, 280.4570698669, 281.2775666085), &d, &m, &mr, &sr, &dm, &ds);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(m, -3);
  EXPECT_NEAR(ds, -16.92, 5e-3);
  cxangle(equ_of_time(1, 45, 11, 53.8158793520, 203.7815265118), &d, &m, &mr, &sr, &dm, &ds);
  EXPECT_EQ(m, 14);
  EXPECT_NEAR(ds, 57.24, 5e-3);
}

TEST(EquOfTime, HugeClockTimesGiveANumber) {
  // Clock fields at the int limits: only a finite result is required.
  const double e = equ_of_time(2147483647, 2147483647, -2147483647 - 1, 10.0, 0.0);
  EXPECT_TRUE(std::isfinite(e));
}

// The mean-longitude form at the instants of the two Sun cases: the formula
// step by step, and within a second of time of the hour-angle form.
TEST(Zeitgleichung, MeanLongitudeForm) {
  const struct {
    double deltaT;
    int year, month, day, hour, minute, second;
  } cases[] = {{0.0, 2000, 1, 1, 12, 0, 0}, {57.0, 1989, 10, 19, 1, 45, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    double dec, gha, gast, ra, hp, sd, jde;
    suneph(c.deltaT, c.year, c.month, c.day, c.hour, c.minute, c.second, &dec, &gha, &gast, &ra,
           &hp, &sd, &jde);
    double dpsi, deps, eps0, eps;
    Nutation((jde - 2451545.0) / 36525, &dpsi, &deps, &eps0, &eps);
    const double z = zeitgleichung(jde, ra, dpsi, eps);
    // z is in degrees; divided by 15 it is in hours and must agree with the hour-angle form within
    // 1/3600 h, one second of time.
    EXPECT_NEAR(z / 15, equ_of_time(c.hour, c.minute, c.second, gast, ra), 1.0 / 3600);

    // tau counts Julian millennia from J2000; the EXPECT_EQ below demands the very same
    // operations, not just a close value.
    const double tau = (jde - 2451545) / 365250;
    const double tau2 = tau * tau, tau3 = tau2 * tau, tau4 = tau3 * tau, tau5 = tau4 * tau;
    const double L0 = norm360(280.4664567 + 360007.6982779 * tau + 0.03032028 * tau2 +
                              tau3 / 49931 - tau4 / 15300 - tau5 / 2000000);
    EXPECT_EQ(z, L0 - 0.0057183 - ra + dpsi * cosd(eps));
  }
}

TEST(Zeitgleichung, AtJ2000TheMeanLongitudeIsItsConstant) {
  // At jde 2451545 tau is 0, so L0 is its constant, and dpsi = 0 drops the nutation term.
  EXPECT_EQ(zeitgleichung(2451545.0, 280.0, 0.0, 23.0), 280.4664567 - 0.0057183 - 280.0);
  // Not reduced: the difference comes back as it is, here about -78.5.
  EXPECT_EQ(zeitgleichung(2451545.0, 359.0, 0.0, 23.0), 280.4664567 - 0.0057183 - 359.0);
}

}  // namespace
}  // namespace talvenor
