// Running fixes through the real program, from sights whose true position is
// known. The sextant altitudes come from tools/sight_reference.py (ERFA's
// Sun, Bennett's refraction at 10 deg C and 1010 hPa, eye at sea level, no
// index error): an observer at the true position would have read them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "session.h"

namespace talvenor {
namespace {

using namespace testing;  // the scripted sessions and their helpers

// Two Sun lower-limb sights, the air of the refraction formula (10 deg C,
// 1010 hPa), eye at sea level and no index error, a stationary ship unless
// a run is given; then the running fix, `iterations` iterations and a stop.
struct TwoSunSights {
  const char* estimatedLatitude;
  const char* estimatedLongitude;
  const char* date1;
  const char* time1;
  const char* sextant1;
  const char* date2;
  const char* time2;
  const char* sextant2;
  const char* course = "90";
  const char* speed = "0";      // negative: a distance, whose echo waits for ENTER
  bool secondEarlier = false;   // observation 2 typed before 1: its notice waits for ENTER
  bool courseDropsRun = false;  // a course of 0 with a speed: its notice waits for ENTER
};

// The answers; `atTheFix` is typed after the sights, before the iterations
// (ENTER at the pause of an error of the intersection, say).
std::string input(const TwoSunSights& s, int iterations, const std::string& atTheFix = "") {
  std::string in = "\n\n\n";  // no reset, ENTER, the example
  in += std::string(s.date1) + "\n" + s.time1 + "\n";
  in += "1\n\n10\n1010\n\n";  // the editor: Delta-T kept, 10 deg C, 1010 hPa, ENTER
  in += std::string(s.estimatedLatitude) + "\n" + s.estimatedLongitude + "\n";
  in += "0\n0\n0\n" + std::string(s.sextant1) + "\n\n\n";  // Sun, Ic 0, eye 0 m, Hs
  in += std::string(s.date2) + "\n" + s.time2 + "\n" + s.course + "\n" + s.speed + "\n";
  if (s.speed[0] == '-') in += "\n";
  if (s.secondEarlier) in += "\n";
  if (s.courseDropsRun) in += "\n";
  in += "0\n" + std::string(s.sextant2) + "\n\n\n" + atTheFix;
  for (int i = 0; i < iterations; ++i) in += "4\n\n";
  return in + "9\n\n";
}

struct Fix {
  double latitude = -999, longitude = -999;  // degrees
  bool final = false;
};

// The last fix the final result screen shows.
Fix lastFix(const std::string& out) {
  Fix fix;
  const std::size_t at = out.rfind("POSITION Fixed:\n");
  if (at == std::string::npos) return fix;
  fix.final = out.compare(at - 7, 7, " FINAL ") == 0;
  int degrees = 0;
  double minutes = 0;
  const std::size_t lat = out.find("    Latitude  = ", at);
  if (std::sscanf(out.c_str() + lat, "    Latitude  = %d deg %lf", &degrees, &minutes) == 2)
    fix.latitude = degrees + minutes / 60;
  const std::size_t lon = out.find("    Longitude = ", at);
  if (std::sscanf(out.c_str() + lon, "    Longitude = %d deg %lf", &degrees, &minutes) == 2)
    fix.longitude = degrees + minutes / 60;
  return fix;
}

// Nautical miles between two positions (degrees), on the plane.
double miles(double lat1, double lon1, double lat2, double lon2) {
  const double dlon = std::remainder(lon2 - lon1, 360.0);
  const double dep = dlon * std::cos((lat1 + lat2) / 2 * 3.141592653589793 / 180);
  return 60 * std::hypot(lat2 - lat1, dep);
}

// The two sights run in a fresh working directory: the session, which must
// end normally, and the last fix it shows.
struct SightsRun {
  Session session;
  Fix fix;
};

SightsRun runSights(const TwoSunSights& sights, int iterations, const std::string& atTheFix = "") {
  TempWorkDir dir;
  SightsRun run;
  run.session = runProgram(input(sights, iterations, atTheFix));
  EXPECT_EQ(run.session.status, 0);
  run.fix = lastFix(run.session.output);
  return run;
}

// The fix within `budget` nautical miles of the true position.
::testing::AssertionResult within(const Fix& fix, double lat, double lon, double budget) {
  const double d = miles(fix.latitude, fix.longitude, lat, lon);
  if (d < budget) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the fix " << fix.latitude << " " << fix.longitude
                                       << " lies " << d << " nm from " << lat << " " << lon;
}

TEST(FixSession, MorningAndAfternoonSunSightsFixTheTruePosition) {
  // At 40 N 20 W on 2024-03-21 the Sun culminates at 13:27:10 UT; sights
  // three hours before and after bear 122.4 and 237.8 degrees, lines of
  // position mirrored about the meridian. Estimated position 10' N, 15' W
  // of the truth.
  const SightsRun run = runSights({"40 10", "-20 15", "2024 3 21", "10 27 10", "32 58.1661",
                                   "2024 3 21", "16 27 10", "32 59.2918"},
                                  2);
  const std::string& output = run.session.output;
  EXPECT_FALSE(contains(output, "bad intersection"));
  EXPECT_FALSE(contains(output, "not independent"));
  EXPECT_TRUE(run.fix.final);
  // Refraction formulas differ by about 0.04' at 33 degrees, and the sextant
  // altitudes are typed to 0.0001': the fix lies within 0.2 nm of the truth.
  EXPECT_TRUE(within(run.fix, 40, -20, 0.2));

  // Sunrise and sunset at the fix on the day after the March equinox: the
  // exact UT (tools/sunrise_reference.py) is 7:21:10 and 19:33:29; the
  // low-precision times shown at 40 degrees lie within a minute and a
  // quarter of them.
  int riseH = 0, riseM = 0, setH = 0, setM = 0;
  const std::size_t sun = output.rfind(" SUN_R/S(Az)=");
  ASSERT_NE(sun, std::string::npos);
  ASSERT_EQ(std::sscanf(output.c_str() + sun, " SUN_R/S(Az)=%dh%dm(%*d) %dh%dm", &riseH, &riseM,
                        &setH, &setM),
            4);
  const int rise = (riseH * 60 + riseM) * 60, set = (setH * 60 + setM) * 60;
  EXPECT_LE(std::abs(rise - (7 * 3600 + 21 * 60 + 10)), 75);
  EXPECT_LE(std::abs(set - (19 * 3600 + 33 * 60 + 29)), 75);
}

TEST(FixSession, SlowRunsAreSailed) {
  // The ship moves between the sights, at 40 N 20 W on 2024-03-21, three
  // hours either side of noon: drifting at 0.9 kn on 200 degrees for six
  // hours (5.4 nm), or 0.9 nm on 065 given as a distance. The second sight
  // is taken at the true second position, worked out on the rhumb line by
  // Mercator sailing. The fix must find that position, not the first.
  const struct {
    const char* course;
    const char* speed;
    const char* sextant2;
    double lat2, lon2;  // the true position at the second sight
  } runs[] = {
      {"200", "0.9", "33 3.5550", 39.91542766, -20.04015795},
      {"65", "-0.9", "32 58.3997", 40.00633927, -19.98225266},
  };
  for (const auto& r : runs) {
    const Fix fix = runSights({"40 10", "-20 15", "2024 3 21", "10 27 10", "32 58.1661",
                               "2024 3 21", "16 27 10", r.sextant2, r.course, r.speed},
                              2)
                        .fix;
    EXPECT_TRUE(fix.final) << r.speed;
    EXPECT_TRUE(within(fix, r.lat2, r.lon2, 0.2)) << r.speed;
  }
}

TEST(FixSession, SightsTypedLaterFirstAreSailedBack) {
  // The same two Sun sights three hours either side of noon on 2024-03-21,
  // typed in reversed order: observation 1 is the afternoon sight, taken
  // after a run of six hours, observation 2 the morning sight at 40 N 20 W.
  // The run follows the order of the instants: from the afternoon
  // position it is sailed back along the course, and the fix is the
  // morning position, whether the run is typed as a speed or as its
  // distance. A ship that lay still (speed 0, or a course of 0 that drops
  // the speed typed) sails nothing back, and the notice does not say it
  // does. Sights at the same instant draw no notice, and a distance is
  // sailed forward. The positions after a run are worked out on the rhumb
  // line by Mercator sailing (tools/rhumb_line.py), the sextant altitudes
  // with ERFA (tools/sight_reference.py).
  const std::string sailedBack =
      " ??? Observation 2 lies 6.00 hours before observation 1: run sailed back, check the "
      "dates\n" +
      waitsForEnter;
  const std::string nothingSailed =
      " ??? Observation 2 lies 6.00 hours before observation 1: check the dates\n" + waitsForEnter;
  const struct {
    TwoSunSights sights;
    const char* distance;        // the same run typed as a distance, or none
    const char* runLine;         // or none
    const std::string* notice;   // or none
    double latitude, longitude;  // the true position of observation 2
  } runs[] = {
      // 72 nm on 045 to 40.84853 N 18.88534 W.
      {{"41 0", "-18 40", "2024 3 21", "16 27 10", "31 49.2222", "2024 3 21", "10 27 10",
        "32 58.1661", "45", "12", true},
       "-72",
       " Tdif(hours)= -6.00 Dist(nm)= -72.00\n",
       &sailedBack,
       40,
       -20},
      // 5.4 nm on 200 to 39.91543 N 20.04016 W.
      {{"40 5", "-20 15", "2024 3 21", "16 27 10", "33 3.5550", "2024 3 21", "10 27 10",
        "32 58.1661", "200", "0.9", true},
       "-5.4",
       " Tdif(hours)= -6.00 Dist(nm)= -5.40\n",
       &sailedBack,
       40,
       -20},
      // Both sights at 40 N 20 W: speed 0, and a course of 0 with 12 kn.
      {{"40 10", "-20 15", "2024 3 21", "16 27 10", "32 59.2918", "2024 3 21", "10 27 10",
        "32 58.1661", "90", "0", true},
       nullptr,
       nullptr,
       &nothingSailed,
       40,
       -20},
      {{"40 10", "-20 15", "2024 3 21", "16 27 10", "32 59.2918", "2024 3 21", "10 27 10",
        "32 58.1661", "0", "12", true, true},
       nullptr,
       nullptr,
       &nothingSailed,
       40,
       -20},
      // The same instant, 30 nm on 045 from 3 N 20 W to 3.35355 N 19.64590 W:
      // the Sun 3.3 deg from the zenith, the lines crossing at 9 deg.
      {{"3 5", "-20 5", "2024 3 21", "13 20 0", "86 44.0787", "2024 3 21", "13 20 0", "86 36.8630",
        "45", "-30"},
       nullptr,
       " Tdif(hours)= 0.00 Dist(nm)= 30.00\n",
       nullptr,
       3.35355339,
       -19.64590191},
  };
  for (const auto& r : runs) {
    TwoSunSights typedAsDistance = r.sights;
    if (r.distance != nullptr) typedAsDistance.speed = r.distance;
    Fix fixes[2];
    int i = 0;
    for (const TwoSunSights& sights : {r.sights, typedAsDistance}) {
      const SightsRun run = runSights(sights, 2);
      const std::string& output = run.session.output;
      const std::string what = std::string(sights.course) + " " + sights.speed;
      if (r.notice != nullptr) {
        EXPECT_TRUE(contains(output, *r.notice)) << what;
      } else {
        EXPECT_FALSE(contains(output, "Observation 2 lies")) << what;
      }
      if (r.runLine != nullptr) {
        EXPECT_TRUE(contains(output, r.runLine)) << what;
      }
      EXPECT_FALSE(contains(output, "bad intersection")) << what;
      EXPECT_TRUE(run.fix.final) << what;
      EXPECT_TRUE(within(run.fix, r.latitude, r.longitude, 0.3)) << what;
      fixes[i++] = run.fix;
    }
    // One voyage, one fix.
    EXPECT_EQ(fixes[1].latitude, fixes[0].latitude) << r.sights.speed;
    EXPECT_EQ(fixes[1].longitude, fixes[0].longitude) << r.sights.speed;
  }
}

TEST(FixSession, NoonSightsAMinuteApartAreNotCrossed) {
  // At 40 N 20 W on 2024-03-21 the Sun bears 179.94 degrees at 13:26:50 UT
  // and 180.33 at 13:27:50: the lines of position cross at 0.4 degrees, and
  // a tenth of a minute of error in the second sight would move their
  // crossing some 14 nm along them. They are refused as not independent.
  const SightsRun run = runSights({"40 5", "-20 10", "2024 3 21", "13 26 50", "50 18.5825",
                                   "2024 3 21", "13 27 50", "50 18.6721"},
                                  0, "\n");  // ENTER at the pause of the error
  const std::string& output = run.session.output;
  EXPECT_TRUE(
      contains(output, "\n??? Error 4, bad intersection of position lines!\n" + waitsForEnter));
  EXPECT_TRUE(contains(output, " ??? Observations not independent ???\n"));
  EXPECT_TRUE(contains(output, " ??? Result probably not good ???\n"));
  // The fix shown is the second line's intercept point, due south of the
  // estimate, not a crossing far to the west.
  EXPECT_NEAR(run.fix.longitude, -(20 + 10.0 / 60), 0.01);
}

TEST(FixSession, DeadReckoningAcrossTheDateLineIsFolded) {
  // From 10 N 179 50 E on course 090 at 20 kn for 3 h 15 min: 65 nm, that
  // is 1.10005 degrees of longitude at 10 N, to 179 04.00' W (179.06662 W).
  TempWorkDir dir;
  std::string in = startLines() + "\n\n\n\n10 0\n179 50\n\n\n\n\n\n\n";
  in += "\n5 0 11\n90\n20\n\n\n\n9\n\n";
  const Session s = runProgram(in);
  ASSERT_EQ(s.status, 0);
  EXPECT_TRUE(contains(s.output, " DR-Longitude: -179 deg -4.00' \n"));
  EXPECT_TRUE(contains(s.output, " Longitude: -179 deg -4.00' \n"));
  EXPECT_FALSE(contains(s.output, "180 deg 56"));
  const std::string record = readFile("talvenor0x2.txt");
  int degrees = 0;
  double minutes = 0;
  std::size_t line4 = 0;
  for (int i = 0; i < 3; ++i) line4 = record.find('\n', line4) + 1;
  ASSERT_EQ(std::sscanf(record.c_str() + line4, "%d %lf", &degrees, &minutes), 2) << record;
  EXPECT_EQ(degrees, -179);
  EXPECT_NEAR(minutes, -3.9973, 0.0005);
}

TEST(FixSession, FixJustWestOfTheDateLineIsAnEastLongitude) {
  // True position 10 N 179 30 E; the estimate lies across the date line at
  // 10 05 N 179 50 W. Sights at 22:00 and 03:00 UT bear 62 and 293 degrees.
  const SightsRun run = runSights(
      {"10 5", "-179 50", "2024 6 9", "22 0 0", "57 57.1319", "2024 6 10", "3 0 0", "45 13.6408"},
      1);
  EXPECT_FALSE(contains(run.session.output, "Longitude = -180 deg"));
  EXPECT_GT(run.fix.longitude, 179);
  EXPECT_LE(run.fix.longitude, 180);
  EXPECT_TRUE(within(run.fix, 10, 179.5, 0.2));
}

TEST(FixSession, LinesCrossingBeyondThePoleRestartTheRun) {
  // Two Sun sights four minutes apart at 60 N 0 E (azimuths 101.3 and 102.2
  // degrees), the second read a degree low: the lines, almost parallel and
  // 60 nm apart, cross far beyond the North Pole. No fix is shown; the run
  // starts again from observation 1.
  TempWorkDir dir;
  std::string in = "\n\n\n2024 3 21\n7 0 0\n\n60 0\n0 0\n0\n0\n0\n6 49.48\n\n\n";
  in += "2024 3 21\n7 4 0\n90\n0\n0\n6 18.50\n\n\n";
  const Session s = runProgram(in + "\n");
  ASSERT_EQ(s.status, 0);
  const std::size_t error = s.output.find("\n ??? ERROR: calc. Latitude > 89: 12");
  ASSERT_NE(error, std::string::npos);
  EXPECT_TRUE(contains(s.output.substr(error), " press ENTER to restart!\n"));
  EXPECT_FALSE(contains(s.output, "POSITION Fixed"));
  EXPECT_TRUE(contains(s.output.substr(error), "E X A M P L E"));
}

TEST(FixSession, SightBelowTheHorizonKeepsItsSign) {
  // Sirius at Hs 0 deg 20' from a bridge 40 m high, no index error: dip
  // 11.1' and some 32' of refraction put it 23' below the horizon. The
  // intercept is worked from that signed altitude.
  TempWorkDir dir;
  std::string in = "\n\n\n\n\n\n\n\n8\n53\n\n0\n40\n0 20\n\n9\n";
  const Session s = runProgram(in);
  ASSERT_EQ(s.status, 0);
  double hoDegrees = 0, hoMinutes = 0, hcDegrees = 0, hcMinutes = 0, intercept = 0;
  const std::size_t ho = s.output.find(" Sextant corr. : Ho= ");
  ASSERT_NE(ho, std::string::npos);
  ASSERT_EQ(std::sscanf(s.output.c_str() + ho, " Sextant corr. : Ho= %lf deg %lf", &hoDegrees,
                        &hoMinutes),
            2);
  EXPECT_EQ(hoDegrees, 0);
  EXPECT_NEAR(hoMinutes, -23, 0.5);
  const std::size_t hc = s.output.find(" Sext. calculat. Hc= ");
  ASSERT_NE(hc, std::string::npos);
  ASSERT_EQ(std::sscanf(s.output.c_str() + hc, " Sext. calculat. Hc= %lf deg %lf", &hcDegrees,
                        &hcMinutes),
            2);
  const std::size_t position = s.output.find(" ==> Position = ");
  ASSERT_NE(position, std::string::npos);
  intercept = std::stod(s.output.substr(position + 16));
  // Degrees and minutes carry the sign of the angle; both are rounded to
  // 0.01', the intercept to 0.01 nm.
  const double hoArcmin = hoDegrees * 60 + hoMinutes;
  const double hcArcmin = hcDegrees * 60 + hcMinutes;
  EXPECT_NEAR(intercept, hoArcmin - hcArcmin, 0.02);
  // The report shows the signed altitude too.
  EXPECT_TRUE(contains(s.output, " Ho=0d-2"));
}

}  // namespace
}  // namespace talvenor
