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
      // The mean right ascension has not yet passed 0 h where the true one
      // has: the difference is used as it comes, not brought into 12 hours.
      {2024, 3, 21, 0, 50, {5, 54, 18, 9, 89, 271, 36}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day) + " lat " + std::to_string(c.lat));
    expectTimes(times(c.year, c.month, c.day, c.lon, c.lat), c.want);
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
