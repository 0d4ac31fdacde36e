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

using testing::contains;
using testing::runProgram;
using testing::Session;
using testing::TempWorkDir;

// A stationary ship (course 90, speed 0), two Sun lower-limb sights, the
// air of the refraction formula (10 deg C, 1010 hPa), eye at sea level and
// no index error; then the running fix, `iterations` iterations and a stop.
struct TwoSunSights {
  const char* estimatedLatitude;
  const char* estimatedLongitude;
  const char* date1;
  const char* time1;
  const char* sextant1;
  const char* date2;
  const char* time2;
  const char* sextant2;
};

std::string input(const TwoSunSights& s, int iterations) {
  std::string in = "\n\n\n";  // no reset, ENTER, the example
  in += std::string(s.date1) + "\n" + s.time1 + "\n";
  in += "1\n\n10\n1010\n\n";  // the editor: Delta-T kept, 10 deg C, 1010 hPa, ENTER
  in += std::string(s.estimatedLatitude) + "\n" + s.estimatedLongitude + "\n";
  in += "0\n0\n0\n" + std::string(s.sextant1) + "\n\n\n";  // Sun, Ic 0, eye 0 m, Hs
  in += std::string(s.date2) + "\n" + s.time2 + "\n90\n0\n0\n" + s.sextant2 + "\n\n\n";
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

TEST(FixSession, MorningAndAfternoonSunSightsFixTheTruePosition) {
  // At 40 N 20 W on 2024-03-21 the Sun culminates at 13:27:10 UT; sights
  // three hours before and after bear 122.4 and 237.8 degrees, lines of
  // position mirrored about the meridian. Estimated position 10' N, 15' W
  // of the truth.
  TempWorkDir dir;
  const TwoSunSights sights{"40 10",      "-20 15",    "2024 3 21", "10 27 10",
                            "32 58.1661", "2024 3 21", "16 27 10",  "32 59.2918"};
  const Session s = runProgram(input(sights, 2));
  ASSERT_EQ(s.status, 0);
  EXPECT_FALSE(contains(s.output, "bad intersection"));
  EXPECT_FALSE(contains(s.output, "not independent"));
  const Fix fix = lastFix(s.output);
  EXPECT_TRUE(fix.final);
  // Refraction formulas differ by about 0.04' at 33 degrees, and the sextant
  // altitudes are typed to 0.0001': the fix lies within 0.2 nm of the truth.
  EXPECT_LT(miles(fix.latitude, fix.longitude, 40, -20), 0.2)
      << fix.latitude << " " << fix.longitude;

  // Sunrise and sunset at the fix on the day after the March equinox: the
  // exact UT (tools/sunrise_reference.py) is 7:21:10 and 19:33:29; the
  // low-precision times shown lie from 3 minutes before to 2 after.
  int riseH = 0, riseM = 0, setH = 0, setM = 0;
  const std::size_t sun = s.output.rfind(" SUN_R/S(Az)=");
  ASSERT_NE(sun, std::string::npos);
  ASSERT_EQ(std::sscanf(s.output.c_str() + sun, " SUN_R/S(Az)=%dh%dm(%*d) %dh%dm", &riseH, &riseM,
                        &setH, &setM),
            4);
  const int rise = (riseH * 60 + riseM) * 60, set = (setH * 60 + setM) * 60;
  EXPECT_GE(rise, 7 * 3600 + 21 * 60 + 10 - 180);
  EXPECT_LE(rise, 7 * 3600 + 21 * 60 + 10 + 120);
  EXPECT_GE(set, 19 * 3600 + 33 * 60 + 29 - 180);
  EXPECT_LE(set, 19 * 3600 + 33 * 60 + 29 + 120);
}

TEST(FixSession, FixJustWestOfTheDateLineIsAnEastLongitude) {
  // True position 10 N 179 30 E; the estimate lies across the date line at
  // 10 05 N 179 50 W. Sights at 22:00 and 03:00 UT bear 62 and 293 degrees.
  TempWorkDir dir;
  const TwoSunSights sights{"10 5",       "-179 50",   "2024 6 9", "22 0 0",
                            "57 57.1319", "2024 6 10", "3 0 0",    "45 13.6408"};
  const Session s = runProgram(input(sights, 1));
  ASSERT_EQ(s.status, 0);
  EXPECT_FALSE(contains(s.output, "Longitude = -180 deg"));
  const Fix fix = lastFix(s.output);
  EXPECT_GT(fix.longitude, 179);
  EXPECT_LE(fix.longitude, 180);
  EXPECT_LT(miles(fix.latitude, fix.longitude, 10, 179.5), 0.2)
      << fix.latitude << " " << fix.longitude;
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
