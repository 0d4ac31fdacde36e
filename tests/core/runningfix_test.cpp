#include "core/runningfix.h"

#include <gtest/gtest.h>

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
      {90, 180, secondLineEastWest}, {0.05, 150, firstLineEastWest}, {0.05, 179.95, bothEastWest},
      {45, 135, slopesAlike},        {45, 225, slopesAlike},         {45, 315, slopesAlike},
      {60, 150, linesCross},
  };
  for (const auto& c : cases) {
    Intersection r{};
    interceptPoints(40, -70, 5, c.zn1, -3, c.zn2, &r);
    intersectLines(c.zn1, c.zn2, &r);
    EXPECT_EQ(r.intersectionCase, c.which) << c.zn1 << " " << c.zn2;
    if (c.which == bothEastWest || c.which == slopesAlike) {
      EXPECT_EQ(r.fixLat, r.point2Lat);
      EXPECT_NEAR(r.fixLon, r.point2Lon, 1e-12);
    }
  }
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

TEST(RunningFix, FixAcrossTheDateLine) {
  Intersection r{};
  interceptPoints(10, 179.99, 5, 90, 0, 180, &r);
  intersectLines(90, 180, &r);
  EXPECT_LT(r.fixLon, -179.9);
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
}

}  // namespace
}  // namespace talvenor
