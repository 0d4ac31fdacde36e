#include "core/runningfix.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/sailing.h"

namespace talvenor {
namespace {

// The dead-reckoning position of the worked example: 30 nm on course 45
// from 40 N 70 W, at full precision.
void workedDr(double* lat, double* lon) { verspos(0, 3.0 / 24, 10, 45, 40, -70, lat, lon); }

TEST(RunningFix, WorkedExample) {
  double drLat, drLon;
  workedDr(&drLat, &drLon);
  Intersection r{};
  interceptPoints(drLat, drLon, 5.0, 60, -3.0, 150, &r);
  EXPECT_NEAR(r.point1Lat, 40.39522, 5e-6);
  EXPECT_NEAR(r.point1Lon, -69.44254, 5e-6);
  EXPECT_NEAR(r.point2Lat, 40.39685, 5e-6);
  EXPECT_NEAR(r.point2Lon, -69.57008, 5e-6);
  EXPECT_FALSE(interceptPointAtPole(r));
  intersectLines(60, 150, &r);
  EXPECT_NEAR(r.slope1, -0.57735, 5e-6);
  EXPECT_NEAR(r.slope2, 1.73205, 5e-6);
  EXPECT_NEAR(r.cm, 0.76158, 5e-6);
  EXPECT_EQ(r.intersectionCase, linesCross);
  EXPECT_NEAR(r.fixLat, 40.43851, 5e-6);
  EXPECT_NEAR(r.fixLon, -69.47535, 5e-6);
  double distance, direction;
  deviation(drLat, drLon, r, &distance, &direction);
  EXPECT_NEAR(distance, 5.83, 0.005);
  EXPECT_NEAR(direction, 29.03, 0.005);
}

TEST(RunningFix, IntersectionCases) {
  const struct {
    double zn1, zn2;
    int which;
  } cases[] = {
      {90, 180, secondLineEastWest},
      {0.05, 150, firstLineEastWest},
      {0.05, 179.95, bothEastWest},
      {0, 180, bothEastWest},
      {60, 150, linesCross},
      // Slopes of equal size and opposite sign: lines mirrored about the
      // meridian or the east-west line, which cross.
      {45, 135, linesCross},
      {135, 225, linesCross},
      {45, 315, linesCross},
      {100, 260, linesCross},
      {42, 318, linesCross},
      {98.9, 261.4, linesCross},
      // Azimuths a whole degree apart: the lines cross at 1 degree, above
      // the limit of 0.57 degrees.
      {359.5, 0.5, linesCross},
      {89.5, 90.5, linesCross},
      // Lines that run the same way, or within 0.57 degrees of it, in every
      // orientation: north-south lines (azimuths near east or west),
      // east-west lines (near north or south, where the slopes run into the
      // hundreds and one of them may count as exactly east-west), and
      // oblique ones.
      {45, 225, parallelLines},
      {45, 45.2, parallelLines},
      {300, 120.2, parallelLines},
      {89.8, 90.2, parallelLines},
      {270.3, 89.8, parallelLines},
      {179.8, 180.2, parallelLines},
      {179.9, 180.3, parallelLines},
      {359.75, 0.25, parallelLines},
      {180.05, 0.15, parallelLines},
      {0.15, 180.05, parallelLines},
      {135, 135.5, parallelLines},
  };
  for (const auto& c : cases) {
    Intersection r{};
    interceptPoints(40, -70, 5, c.zn1, -3, c.zn2, &r);
    intersectLines(c.zn1, c.zn2, &r);
    EXPECT_EQ(r.intersectionCase, c.which) << c.zn1 << " " << c.zn2;
    if (c.which == bothEastWest || c.which == parallelLines) {
      EXPECT_EQ(r.fixLat, r.point2Lat);
      EXPECT_NEAR(r.fixLon, r.point2Lon, 1e-12);
    }
  }
}

TEST(RunningFix, NearlyParallelLinesAreRefusedAtTheAngleOfTheirCrossing) {
  // The limit is a sine of 0.01 between the azimuths, 0.573 degrees, the same
  // in every orientation: just below it the lines count as parallel, just
  // above it they are crossed.
  const double limit = std::asin(0.01) * 180 / 3.141592653589793;
  for (double base : {0.0, 30.0, 60.0, 90.0, 120.0, 179.5, 200.0, 270.0, 330.0}) {
    for (double other : {base + 180, base}) {
      Intersection r{};
      interceptPoints(40, -70, 5, base, -3, other + limit - 0.002, &r);
      intersectLines(base, other + limit - 0.002, &r);
      EXPECT_TRUE(r.intersectionCase == parallelLines || r.intersectionCase == bothEastWest)
          << base << " " << other + limit - 0.002;
      interceptPoints(40, -70, 5, base, -3, other + limit + 0.002, &r);
      intersectLines(base, other + limit + 0.002, &r);
      EXPECT_NE(r.intersectionCase, parallelLines) << base << " " << other + limit + 0.002;
      EXPECT_NE(r.intersectionCase, bothEastWest) << base << " " << other + limit + 0.002;
    }
  }
}

TEST(RunningFix, MirroredAzimuthsCrossOnTheMeridianOfTheReckoning) {
  // Azimuths 100 and 260 with equal intercepts of +5 nm: by symmetry the
  // lines cross on the meridian of the dead-reckoning position, 5/cos 100
  // = 28.79 nm south of it (within the small errors of the plane).
  Intersection r{};
  interceptPoints(40, -70, 5, 100, 5, 260, &r);
  intersectLines(100, 260, &r);
  EXPECT_EQ(r.intersectionCase, linesCross);
  EXPECT_NEAR(r.fixLon, -70, 1e-9);
  EXPECT_NEAR((r.fixLat - 40) * 60, 5 / std::cos(100 * 3.141592653589793 / 180), 0.05);
  double distance, direction;
  deviation(40, -70, r, &distance, &direction);
  EXPECT_NEAR(distance, 28.79, 0.05);
  EXPECT_NEAR(direction, 180, 0.01);
}

TEST(RunningFix, EastWestLineGivesItsLatitudeOnTheOtherLine) {
  Intersection r{};
  interceptPoints(40, -70, 5, 90, -3, 180, &r);
  intersectLines(90, 180, &r);
  EXPECT_EQ(r.fixLat, r.point2Lat);
  // On line 1 (north-south through point 1): the same longitude.
  EXPECT_NEAR(r.fixLon, r.point1Lon, 1e-9);
}

TEST(RunningFix, ZeroInterceptsGiveTheDeadReckoningPosition) {
  Intersection r{};
  interceptPoints(40, -70, 0, 60, 0, 150, &r);
  intersectLines(60, 150, &r);
  double distance, direction;
  deviation(40, -70, r, &distance, &direction);
  EXPECT_LT(distance, 1e-6);
}

TEST(RunningFix, PoleGuard) {
  Intersection r{};
  interceptPoints(89.5, 0, 70, 0, 0, 90, &r);  // from 89 (the start is held there) over 70 nm
  EXPECT_TRUE(interceptPointAtPole(r));
}

TEST(RunningFix, FixAcrossTheDateLineFromEitherSide) {
  Intersection r{};
  interceptPoints(10, 179.99, 5, 90, 0, 180, &r);
  intersectLines(90, 180, &r);
  EXPECT_LT(r.fixLon, -179.9);
  EXPECT_GT(r.fixLon, -180);
  // Five miles west of 179.99 W: 179.93 E, not -180.07.
  interceptPoints(10, -179.99, 5, 270, 0, 180, &r);
  intersectLines(270, 180, &r);
  EXPECT_NEAR(r.fixLon, 180.01 - 5 / (60 * std::cos(10 * 3.141592653589793 / 180)), 1e-4);
}

TEST(RunningFix, IntersectionBeyondAPoleIsFound) {
  // Two lines 20 nm apart that run within a degree of north from 80 N
  // (azimuths 89.5 and 90.5, intercepts +10 and -10) meet some 1150 nm
  // further north: beyond the pole.
  Intersection r{};
  interceptPoints(80, 0, 10, 89.5, -10, 90.5, &r);
  EXPECT_FALSE(interceptPointAtPole(r));
  intersectLines(89.5, 90.5, &r);
  EXPECT_EQ(r.intersectionCase, linesCross);
  EXPECT_GT(std::fabs(r.fixLat), 90);
  EXPECT_TRUE(intersectionAtPole(r));
  // The worked example's fix is not.
  interceptPoints(40, -70, 5, 60, -3, 150, &r);
  intersectLines(60, 150, &r);
  EXPECT_FALSE(intersectionAtPole(r));
}

TEST(Iteration, CarriesTheFixBack) {
  double lat, lon;
  iterationStart(0, 3.0 / 24, 10, 225, 40, -70, &lat, &lon);  // back course 45
  double fwdLat, fwdLon;
  verspos(0, 3.0 / 24, 10, 45, 40, -70, &fwdLat, &fwdLon);
  EXPECT_EQ(lat, fwdLat);
  EXPECT_EQ(lon, fwdLon);
  iterationStart(0, 1, -20, 180, 40, -70, &lat, &lon);  // back course 0, a distance of 20 nm
  EXPECT_NEAR(lat, 40 + 20.0 / 60, 1e-9);
  // Sights in reversed order: the first sight six hours after the second.
  // The fix, at the earlier sight, is carried forward along the course, 72
  // nm on 045, to the first sight's position (on the rhumb line by Mercator
  // sailing, tools/rhumb_line.py).
  iterationStart(6.0 / 24, 0, 12, 45, 40, -20, &lat, &lon);
  EXPECT_NEAR(lat, 40.8485281374, 2e-6);
  EXPECT_NEAR(lon, -18.8853441078, 2e-6);
}

}  // namespace
}  // namespace talvenor
