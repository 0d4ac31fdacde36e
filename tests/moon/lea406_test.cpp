#include "moon/lea406.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/angles.h"
#include "testsupport.h"

namespace talvenor {
namespace {

using testing::ScriptedConsole;

constexpr double twoPi = 3.141592653589793 + 3.141592653589793;

const std::string rangeWarning =
    " the input epoch is outside the time interval\n"
    " where the LEA406b series are precise.\n";

struct Place {
  double lon, lat, dist;
  std::string printed;
};

Place moonAt(double JDE) {
  ScriptedConsole s("");
  Place p{};
  LEA406(s.con, JDE, &p.lon, &p.lat, &p.dist);
  p.printed = s.printed();
  return p;
}

// The three epochs worked by hand, each to the digits known for it (the
// tolerance is half a unit of the last digit). 1992 April 12 has a southern
// latitude, -3.22921 degrees, which comes back as 360 + latitude.
TEST(Lea406, WorkedEpochs) {
  const struct {
    double JDE;
    double lon, lat, dist;
    double angleTolerance, distTolerance;
  } cases[] = {
      {2451545.0, 223.31892370, 5.17086750, 402448.638971, 5e-9, 5e-7},
      {2448724.5, 133.16231, 356.77079, 368405.54, 5e-6, 5e-3},
      {julday(1989, 10, 19, 1, 45, 11) + 57.0 / 86400, 84.49448, 4.36120, 370497.62, 5e-6, 5e-3},
  };
  for (const auto& c : cases) {
    const Place p = moonAt(c.JDE);
    EXPECT_NEAR(p.lon, c.lon, c.angleTolerance) << c.JDE;
    EXPECT_NEAR(p.lat, c.lat, c.angleTolerance) << c.JDE;
    EXPECT_NEAR(p.dist, c.dist, c.distTolerance) << c.JDE;
    EXPECT_EQ(p.printed, "") << c.JDE;
  }
}

// The parsed terms are kept from the first call: a later call at the same
// epoch must give the same bits.
TEST(Lea406, RepeatedCallGivesIdenticalBits) {
  for (double JDE : {2451545.0, 2448724.5, 2816787.5}) {
    const Place first = moonAt(JDE);
    const Place second = moonAt(JDE);
    EXPECT_EQ(std::memcmp(&first.lon, &second.lon, sizeof(double)), 0) << JDE;
    EXPECT_EQ(std::memcmp(&first.lat, &second.lat, sizeof(double)), 0) << JDE;
    EXPECT_EQ(std::memcmp(&first.dist, &second.dist, sizeof(double)), 0) << JDE;
    EXPECT_EQ(first.printed, second.printed);
  }
}

TEST(Lea406, ResultsStayInTheirRanges) {
  for (double JDE : {0.0, 625673.5, 1721423.5, 2299160.5, 2460000.5, 2816787.5, 3500000.0}) {
    const Place p = moonAt(JDE);
    EXPECT_GE(p.lon, 0) << JDE;
    EXPECT_LT(p.lon, 360) << JDE;
    EXPECT_GE(p.lat, 0) << JDE;
    EXPECT_LT(p.lat, 360) << JDE;
    EXPECT_TRUE(p.lat < 7 || p.lat > 353) << JDE;
    EXPECT_GT(p.dist, 350000) << JDE;
    EXPECT_LT(p.dist, 420000) << JDE;
  }
}

// The correction in seconds: 0 over the middle span, a ramp to +40 s, and
// -28 s per 292,000 days below it without a limit.
TEST(Lea406Corr, Corrections) {
  const struct {
    double JDE, seconds, tolerance;
  } cases[] = {
      {2195773.5, 0, 0},          {2451545.0, 0, 0},         {2720304.5, 0, 0},
      {2859901.5, 20, 1e-9},      {2999498.5, 40, 1e-9},     {2999498.6, 40, 0},
      {5000000.0, 40, 0},         {1903773.5, -28, 1e-9},    {1000000.0, -114.66, 0.005},
      {625673.5, -150.56, 0.005}, {2816787.5, 13.82, 0.005},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(lea406corr(c.JDE) * 86400, c.seconds, c.tolerance) << c.JDE;
  EXPECT_EQ(lea406corr(2999498.6), 40.0 / 86400);
}

// Outside the span the warning comes on every call, showing the corrected
// epoch, and the series is evaluated all the same.
TEST(Lea406, RangeWarningOnEveryCallOutsideTheSpan) {
  const struct {
    double JDE;
    const char* rangeLine;
  } cases[] = {
      {2816787.5, " range 625674..2816787, JDE=2816787.5\n"},
      {625673.5, " range 625674..2816787, JDE=625673.5\n"},
      {3000000.0, " range 625674..2816787, JDE=3000000.0\n"},
      {0.0, " range 625674..2816787, JDE=-0.0\n"},
  };
  for (const auto& c : cases) {
    ScriptedConsole s("");
    double lon = -1, lat = -1, dist = -1;
    LEA406(s.con, c.JDE, &lon, &lat, &dist);
    LEA406(s.con, c.JDE, &lon, &lat, &dist);
    const std::string once = rangeWarning + c.rangeLine;
    EXPECT_EQ(s.printed(), once + once) << c.JDE;
    EXPECT_GT(dist, 350000) << c.JDE;
  }
}

TEST(Lea406, NoWarningJustInsideTheLimits) {
  for (double JDE : {2816787.49, 625673.51, 2195773.5, 2720304.5})
    EXPECT_EQ(moonAt(JDE).printed, "") << JDE;
}

TEST(Dmodx, PositiveRemainder) {
  EXPECT_EQ(dmodx(7, twoPi), 7 - twoPi);
  EXPECT_EQ(dmodx(-1, twoPi), twoPi - 1);
  EXPECT_EQ(dmodx(-4 * 3.141592653589793, twoPi), 0);
  EXPECT_EQ(dmodx(0, twoPi), 0);
  EXPECT_EQ(dmodx(1, twoPi), 1);
  for (double a : {7.0, -1.0, -100.25, 1e6, 3.0}) EXPECT_EQ(dmodx(a, -twoPi), dmodx(a, twoPi)) << a;
  EXPECT_EQ(dmodx(725.5, 360), 5.5);
  EXPECT_EQ(dmodx(-725.5, 360), 354.5);
}

}  // namespace
}  // namespace talvenor
