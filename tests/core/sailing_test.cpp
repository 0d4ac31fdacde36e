#include "core/sailing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace talvenor {
namespace {

constexpr double hour = 1.0 / 24;

TEST(Verspos, WorkedExample) {
  double lat, lon;
  EXPECT_EQ(verspos(0, 3 * hour, 10, 45, 40, -70, &lat, &lon), runReckoned);
  EXPECT_NEAR(lat, 40.35355, 5e-6);
  EXPECT_NEAR(lon, -69.53727, 5e-6);
}

TEST(Verspos, StepsAndDistance) {
  double lat, lon;
  // 48.75 nm in 240 steps of 0.203125 nm: due north, the latitude grows by exactly that.
  verspos(0, 3.25 * hour, 15, 0, 10, 20, &lat, &lon);
  EXPECT_NEAR(lat, 10 + 48.75 / 60, 1e-9);
  EXPECT_EQ(lon, 20);
  // A run given as a distance takes no length from the times.
  EXPECT_EQ(verspos(0, 5, -250, 0, 10, 20, &lat, &lon), runReckoned);
  EXPECT_NEAR(lat, 10 + 250.0 / 60, 1e-9);
  EXPECT_EQ(verspos(0, 0, -2000.5, 90, 10, 20, &lat, &lon), runTooLong);
  EXPECT_GT(lon, 20);
}

TEST(Verspos, EveryRunIsSailedHoweverShort) {
  // Runs under a mile, and under a knot, from 10 N 20 E; the positions on
  // the rhumb line worked out by Mercator sailing outside the program. One
  // step of mid-latitude sailing over less than a mile, or five a mile, lies
  // within a few millionths of a degree of them.
  const struct {
    double jd2, speed, course;
    double lat, lon;
  } runs[] = {
      {0, -0.9, 45, 10.0106066017, 20.0107704015},         // 0.9 nm
      {0, -0.05, 100, 9.9998552932, 20.0008333331},        // 0.05 nm
      {1 * hour, 0.5, 270, 10.0000000000, 19.9915381116},  // 0.5 kn for an hour
      {6 * hour, 0.9, 200, 9.9154276641, 19.9687473836},   // 0.9 kn for six hours
  };
  for (const auto& r : runs) {
    double lat, lon;
    EXPECT_EQ(verspos(0, r.jd2, r.speed, r.course, 10, 20, &lat, &lon), runReckoned);
    EXPECT_NEAR(lat, r.lat, 2e-6) << r.speed << " " << r.course;
    EXPECT_NEAR(lon, r.lon, 2e-6) << r.speed << " " << r.course;
  }
  // Exactly one mile: five steps of 0.2 nm.
  double lat, lon;
  verspos(0, 0, -1.0, 0, 10, 20, &lat, &lon);
  EXPECT_NEAR(lat, 10 + 1.0 / 60, 1e-12);
  // No run: a speed of 0.
  EXPECT_EQ(verspos(0, 3 * hour, 0, 45, 10, 20, &lat, &lon), runReckoned);
  EXPECT_EQ(lat, 10);
  EXPECT_EQ(lon, 20);
}

TEST(Verspos, ASecondSightBeforeTheFirstSailsBack) {
  // The second instant six hours (or 3.25 hours) before the first: a speed
  // carries the position back along the course, to where the ship was at
  // the earlier sight; so does a run typed as a distance. From 10 N 20 E;
  // the positions on the rhumb line worked out by Mercator sailing outside
  // the program (tools/rhumb_line.py).
  const struct {
    double jd1, speed, course;
    double lat, lon;
  } runs[] = {
      {6 * hour, 12, 45, 9.1514718626, 19.1394735850},     // 72 nm back, 360 steps
      {6 * hour, 0.9, 200, 10.0845723359, 20.0312607516},  // 5.4 nm back
      {3.25 * hour, 15, 45, 9.4254757403, 19.4171181561},  // 48.75 nm back
      {6 * hour, -5.4, 20, 9.9154276641, 19.9687473836},   // 5.4 nm typed, back
      {1 * hour, -30, 45, 9.6464466094, 19.6411853718},    // 30 nm typed, back
  };
  for (const auto& r : runs) {
    double lat, lon;
    EXPECT_EQ(verspos(r.jd1, 0, r.speed, r.course, 10, 20, &lat, &lon), runReckoned);
    EXPECT_NEAR(lat, r.lat, 2e-6) << r.speed << " " << r.course;
    EXPECT_NEAR(lon, r.lon, 2e-6) << r.speed << " " << r.course;
  }
  // Sailed forward and then back over the same run, the position returns.
  double lat, lon, back, backLon;
  verspos(0, 6 * hour, 12, 45, 10, 20, &lat, &lon);
  verspos(6 * hour, 0, 12, 45, lat, lon, &back, &backLon);
  EXPECT_NEAR(back, 10, 1e-9);
  EXPECT_NEAR(backLon, 20, 1e-9);
  // The size of a run backwards counts towards the 2000-mile limit.
  EXPECT_EQ(verspos(200 * hour, 0, 15, 45, 10, 20, &lat, &lon), runTooLong);
  EXPECT_LT(lat, 10);
  EXPECT_EQ(verspos(100 * hour, 0, 15, 45, 10, 20, &lat, &lon), runReckoned);
  // And the pole is found going backwards too.
  EXPECT_EQ(verspos(3 * hour, 0, 15, 180, 89.5, 0, &lat, &lon), runReachedPole);
}

TEST(RunDistance, FollowsTheOrderOfTheInstants) {
  // The same voyage typed as a speed or as its distance is the same run, in
  // either order of the sights; equal instants sail a distance forward.
  const struct {
    double jd1, jd2, speed, run;
  } cases[] = {
      {0, 6 * hour, 12, 72},   {6 * hour, 0, 12, -72}, {0, 6 * hour, -72, 72},
      {6 * hour, 0, -72, -72}, {0, 0, -12.5, 12.5},    {0, 0, 15, 0},
      {6 * hour, 0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(runDistance(c.jd1, c.jd2, c.speed), c.run, 1e-9)
        << c.jd1 << " " << c.jd2 << " " << c.speed;
}

TEST(Verspos, ReachingThePole) {
  double lat, lon;
  EXPECT_EQ(verspos(0, 0, -40, 0, 89.5, 0, &lat, &lon), runReachedPole);
  EXPECT_EQ(verspos(0, 0, -40, 180, -89.5, 0, &lat, &lon), runReachedPole);
}

TEST(Verspos, AbsurdRunsStayDefined) {
  double lat, lon;
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(verspos(0, 1, inf, 45, 10, 20, &lat, &lon) != runReckoned, true);
  EXPECT_EQ(verspos(0, 1, 1e300, 45, 10, 20, &lat, &lon) != runReckoned, true);
}

TEST(Shiftpos, EastWestAndMercator) {
  double lat, lon, lat2, lon2;
  shiftpos(60, 0, 10, 90.005, &lat, &lon);
  EXPECT_NEAR(lon, 11, 1e-9);  // along the equator: one degree
  shiftpos(60, 0, 10, 90.02, &lat2, &lon2);
  EXPECT_NE(lon2, lon);  // the rhumb-line formula
  EXPECT_NEAR(lon2, 11, 1e-3);
}

TEST(Shiftpos, StartsNoCloserToThePoleThan89) {
  double a, b, c, d;
  shiftpos(30, 89.5, 0, 0, &a, &b);
  shiftpos(30, 89, 0, 0, &c, &d);
  EXPECT_EQ(a, c);
  EXPECT_EQ(b, d);
}

TEST(Shiftpos, NegativeDistanceGoesBackwards) {
  double lat, lon;
  shiftpos(-10, 40, -70, 45, &lat, &lon);
  EXPECT_LT(lat, 40);
  EXPECT_LT(lon, -70);
}

TEST(Bestver, DistanceAndDirection) {
  EXPECT_NEAR(bestver(1, 0, 0, 0, 0.01, 1), 0.6, 1e-12);
  EXPECT_NEAR(bestver(2, 0, 0, 0, 0.01, 1), 84.289, 5e-4);
  EXPECT_NEAR(bestver(2, 0, 0, 0, 0.1, 1), 89.427, 5e-4);
  EXPECT_EQ(bestver(2, 0, 0, 1, 0, 1), 0);
  EXPECT_EQ(bestver(2, 1, 0, 0, 0, 1), 180);
  EXPECT_NEAR(bestver(2, 0, 0, -1, -1, 1), 225, 1e-9);
  EXPECT_NEAR(bestver(2, 0, 0, 1, -1, 1), 315, 1e-9);
  EXPECT_NEAR(bestver(2, 0, 0, -1, 1, 1), 135, 1e-9);
}

TEST(Bestver, AcrossThe180thMeridian) {
  const double cm = 0.5;
  EXPECT_NEAR(bestver(1, 10, 179.9 * cm, 10, -179.9 * cm, cm), 60 * 0.2 * cm, 1e-6);
  EXPECT_NEAR(bestver(2, 10, 179.9 * cm, 10, -179.9 * cm, cm), 90, 1);
}

}  // namespace
}  // namespace talvenor
