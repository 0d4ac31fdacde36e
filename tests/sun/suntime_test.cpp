#include "sun/suntime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace talvenor {
namespace {

struct SunTimes {
  int riseHour, riseMinute, setHour, setMinute, riseAzimuth, setAzimuth, twilight;
};

SunTimes times(int year, int month, int day, double lon, double lat) {
  SunTimes s{-1, -1, -1, -1, -1, -1, -1};
  suntime(year, month, day, lon, lat, &s.riseHour, &s.riseMinute, &s.setHour, &s.setMinute,
          &s.riseAzimuth, &s.setAzimuth, &s.twilight);
  return s;
}

void expectTimes(const SunTimes& got, const SunTimes& want) {
  EXPECT_EQ(got.riseHour, want.riseHour);
  EXPECT_EQ(got.riseMinute, want.riseMinute);
  EXPECT_EQ(got.setHour, want.setHour);
  EXPECT_EQ(got.setMinute, want.setMinute);
  EXPECT_EQ(got.riseAzimuth, want.riseAzimuth);
  EXPECT_EQ(got.setAzimuth, want.setAzimuth);
  EXPECT_EQ(got.twilight, want.twilight);
}

TEST(Suntime, SunriseTable) {
  const struct {
    int year, month, day;
    double lon, lat;
    SunTimes want;
  } cases[] = {
      // The default position of observation 1: the local morning falls on
      // the UT evening before.
      {1989, 10, 19, 90.633333, -49.283333, {22, 48, 12, 34, 106, 254, 38}},
      {2024, 6, 21, 0, 50, {3, 49, 20, 11, 52, 308, 43}},
      {2000, 1, 1, 0, 0, {5, 58, 18, 5, 113, 247, 22}},
      {2000, 1, 1, -75, 40, {12, 20, 21, 43, 121, 239, 30}},
      {2024, 12, 21, 0, 70, {0, 0, 0, 0, 180, 180, 999}},  // polar night
      {2024, 6, 21, 0, 70, {0, 0, 0, 0, 0, 360, 999}},     // midnight sun
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day) + " lat " + std::to_string(c.lat));
    expectTimes(times(c.year, c.month, c.day, c.lon, c.lat), c.want);
  }
}

// Minutes of the UT day.
constexpr int minutes(int h, int m) { return h * 60 + m; }

TEST(Suntime, WithinThreeMinutesOfTheExactTimes) {
  // Exact UT of the apparent centre of the Sun at -0.83 degrees, from ERFA
  // (tools/sunrise_reference.py), to the whole second. The routine works
  // with the Sun of noon and short series, which puts its times up to about
  // two minutes off; it shows them truncated to the minute, up to one minute
  // earlier still. So a time shown lies from 3 minutes before the exact one
  // to 2 minutes after it. Around the March equinox the true right ascension
  // has passed 0 h while the mean one has not; their difference taken
  // without reduction put rise and set 4 to 7 minutes early.
  const struct {
    int year, month, day;
    double lon, lat;
    int riseExact, setExact;  // seconds of the UT day
  } cases[] = {
      {1989, 10, 19, 90.633333, -49.283333, 22 * 3600 + 48 * 60 + 37, 12 * 3600 + 35 * 60 + 25},
      {2000, 1, 1, 0, 0, 5 * 3600 + 59 * 60 + 34, 18 * 3600 + 7 * 60 + 1},
      {2000, 1, 1, -75, 40, 12 * 3600 + 21 * 60 + 52, 21 * 3600 + 45 * 60 + 2},
      {2024, 6, 21, 0, 50, 3 * 3600 + 50 * 60 + 47, 20 * 3600 + 13 * 60 + 3},
      {2024, 9, 22, 0, 60, 5 * 3600 + 45 * 60 + 12, 17 * 3600 + 58 * 60 + 29},
      // Around the March equinox.
      {2023, 3, 20, 0, 50, 6 * 3600 + 3 * 60 + 38, 18 * 3600 + 12 * 60 + 22},
      {2023, 3, 21, 0, 50, 6 * 3600 + 1 * 60 + 28, 18 * 3600 + 13 * 60 + 57},
      {2024, 3, 19, 0, 60, 6 * 3600 + 3 * 60 + 26, 18 * 3600 + 13 * 60 + 9},
      {2024, 3, 20, 0, 50, 6 * 3600 + 1 * 60 + 59, 18 * 3600 + 13 * 60 + 35},
      {2024, 3, 20, 0, 60, 6 * 3600 + 0 * 60 + 25, 18 * 3600 + 15 * 60 + 36},
      {2024, 3, 21, 0, 0, 6 * 3600 + 3 * 60 + 46, 18 * 3600 + 10 * 60 + 15},
      {2024, 3, 21, 0, -40, 6 * 3600 + 4 * 60 + 14, 18 * 3600 + 9 * 60 + 7},
      {2024, 3, 21, 0, 50, 5 * 3600 + 59 * 60 + 49, 18 * 3600 + 15 * 60 + 10},
      {2024, 3, 21, 0, 60, 5 * 3600 + 57 * 60 + 23, 18 * 3600 + 18 * 60 + 3},
      {2024, 3, 22, 0, 60, 5 * 3600 + 54 * 60 + 21, 18 * 3600 + 20 * 60 + 29},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day) + " lon " + std::to_string(c.lon) + " lat " +
                 std::to_string(c.lat));
    const SunTimes s = times(c.year, c.month, c.day, c.lon, c.lat);
    const int rise = minutes(s.riseHour, s.riseMinute) * 60;
    const int set = minutes(s.setHour, s.setMinute) * 60;
    EXPECT_GE(rise, c.riseExact - 3 * 60);
    EXPECT_LE(rise, c.riseExact + 2 * 60);
    EXPECT_GE(set, c.setExact - 3 * 60);
    EXPECT_LE(set, c.setExact + 2 * 60);
  }
}

TEST(Suntime, LatitudeHeldTo8999) {
  for (double lat : {89.99, 95.0, 1e300, std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(lat);
    const SunTimes held = times(2024, 3, 1, 10, 89.99);
    expectTimes(times(2024, 3, 1, 10, lat), held);
    EXPECT_EQ(held.twilight, 999);
    expectTimes(times(2024, 3, 1, 10, -lat), times(2024, 3, 1, 10, -89.99));
  }
}

TEST(Suntime, NonsenseInputsGiveNumbersAndEnd) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    int year, month, day;
    double lon, lat;
  } cases[] = {
      {INT_MAX, INT_MAX, INT_MAX, 0, 50},
      {INT_MIN, INT_MIN, INT_MIN, 0, -50},
      {2024, INT_MAX, 1, 0, 10},
      {2024, 1, INT_MIN, 0, 10},
      {2024, 6, 21, inf, 50},
      {2024, 6, 21, 1e300, 50},
      {2024, 6, 21, nan, 50},
      {2024, 6, 21, 0, nan},
  };
  for (const auto& c : cases) {
    const SunTimes s = times(c.year, c.month, c.day, c.lon, c.lat);
    EXPECT_GE(s.riseHour, 0);
    EXPECT_LT(s.riseHour, 24);
    EXPECT_GE(s.setHour, 0);
    EXPECT_LT(s.setHour, 24);
    EXPECT_GE(s.riseAzimuth, 0);
    EXPECT_LE(s.riseAzimuth, 180);
    EXPECT_EQ(s.setAzimuth, 360 - s.riseAzimuth);
  }
}

TEST(Daemmerung, BandsInclusiveAtTheirLowerBound) {
  // Lower bound of each band and the minutes for months up to 3, 4-5, 6-7,
  // 8-11 and from 12 on.
  const struct {
    double from;
    int minutes[5];
  } bands[] = {
      {-50, {38, 38, 38, 38, 38}}, {-40, {30, 30, 30, 30, 30}},   {-30, {25, 25, 25, 25, 25}},
      {-20, {22, 22, 22, 22, 22}}, {10, {23, 23, 23, 23, 23}},    {20, {24, 24, 24, 24, 24}},
      {30, {25, 25, 25, 25, 25}},  {40, {30, 30, 30, 30, 30}},    {45, {33, 33, 33, 33, 33}},
      {50, {36, 36, 43, 36, 36}},  {55, {40, 40, 55, 40, 40}},    {60, {51, 51, 95, 48, 48}},
      {65, {75, 60, 999, 60, 60}}, {70, {999, 69, 999, 61, 999}}, {75, {999, 999, 999, 999, 999}},
  };
  const struct {
    int month, column;
  } months[] = {{INT_MIN, 0}, {0, 0}, {1, 0},  {3, 0},  {4, 1},  {5, 1},      {6, 2},
                {7, 2},       {8, 3}, {11, 3}, {12, 4}, {13, 4}, {INT_MAX, 4}};
  const int n = static_cast<int>(std::size(bands));
  for (int b = 0; b < n; ++b) {
    const double below = std::nextafter(bands[b].from, -1e9);
    for (const auto& m : months) {
      SCOPED_TRACE("lat " + std::to_string(bands[b].from) + " month " + std::to_string(m.month));
      EXPECT_EQ(daemmerung(m.month, bands[b].from), bands[b].minutes[m.column]);
      const double previous = b == 0 ? 999 : bands[b - 1].minutes[m.column];
      EXPECT_EQ(daemmerung(m.month, below), previous);
    }
  }
  EXPECT_EQ(daemmerung(6, -90), 999);
  EXPECT_EQ(daemmerung(6, 9.999), 22);
  EXPECT_EQ(daemmerung(6, 89.99), 999);
  EXPECT_EQ(daemmerung(6, std::nan("")), 999);
}

}  // namespace
}  // namespace talvenor
