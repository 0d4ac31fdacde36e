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
  // The routine to the minute: rise and set as tools/sunrise_model.py, a
  // second implementation of the same method in Python, works them out (the
  // mean right ascension of 18.697374558 h at J2000.0, the difference of the
  // right ascensions within 12 h, minutes rounded), with the azimuths and
  // twilight of the tables.
  const struct {
    int year, month, day;
    double lon, lat;
    SunTimes want;
  } cases[] = {
      // The default position of observation 1: the local morning falls on
      // the UT evening before.
      {1989, 10, 19, 90.633333, -49.283333, {22, 49, 12, 35, 106, 254, 38}},
      {2024, 6, 21, 0, 50, {3, 51, 20, 13, 52, 308, 43}},
      {2000, 1, 1, 0, 0, {6, 0, 18, 7, 113, 247, 22}},
      {2000, 1, 1, -75, 40, {12, 22, 21, 45, 121, 239, 30}},
      {2024, 3, 21, 0, 50, {5, 59, 18, 15, 89, 271, 36}},
      {2024, 12, 21, 0, 70, {0, 0, 0, 0, 180, 180, 999}},  // polar night
      {2024, 6, 21, 0, 70, {0, 0, 0, 0, 0, 360, 999}},     // midnight sun
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day) + " lat " + std::to_string(c.lat));
    expectTimes(times(c.year, c.month, c.day, c.lon, c.lat), c.want);
  }
}

TEST(Suntime, MinutesAreRoundedAndCarried) {
  // On 2024-06-21 at 50 N, by tools/sunrise_model.py: at 56.7 W the Sun
  // sets at 23.99692 h UT (23:59:49), shown as 0h0m, neither 23h59m nor
  // 24h0m; at 62.2 W it rises at 7.99545 h (7:59:44), shown as 8h0m.
  SunTimes s = times(2024, 6, 21, -56.7, 50);
  EXPECT_EQ(s.setHour, 0);
  EXPECT_EQ(s.setMinute, 0);
  s = times(2024, 6, 21, -62.2, 50);
  EXPECT_EQ(s.riseHour, 8);
  EXPECT_EQ(s.riseMinute, 0);
}

// Minutes of the UT day.
constexpr int minutes(int h, int m) { return h * 60 + m; }

// A difference of times of day in minutes, taken the short way round.
double minutesApart(int shownSeconds, int exactSeconds) {
  return std::remainder(shownSeconds - exactSeconds, 86400.0) / 60;
}

TEST(Suntime, WithinAMinuteOrTwoOfTheExactTimes) {
  // Exact UT of the apparent centre of the Sun at -0.83 degrees, from ERFA:
  // the rows that tools/sunrise_reference.py --table prints. The routine
  // works with the Sun of noon UT and short series, and shows its times
  // rounded to the minute. The declination of noon, kept for the whole day,
  // moves an event by up to a minute and a half at 60 degrees near the
  // equinoxes, and less towards the equator; the rounding adds half a
  // minute. Over these places and dates, and over a wider grid of 400
  // events (four longitudes, every month, 0 to 60 degrees in both
  // hemispheres), the times shown lie within these budgets.
  const struct {
    int year, month, day;
    double lon, lat;
    int riseExact, setExact;  // seconds of the UT day
  } cases[] = {
      {1989, 10, 19, 90.633333, -49.283333, 82117, 45325},
      {2000, 1, 1, 0, 0, 21574, 65221},
      {2000, 1, 1, -75, 40, 44512, 78302},
      {2024, 6, 21, 0, 50, 13847, 72782},
      {2024, 9, 22, 0, 60, 20712, 64709},
      {2023, 3, 20, 0, 50, 21818, 65541},
      {2023, 3, 21, 0, 50, 21688, 65637},
      {2024, 3, 19, 0, 60, 21806, 65589},
      {2024, 3, 20, 0, 50, 21719, 65615},
      {2024, 3, 20, 0, 60, 21625, 65736},
      {2024, 3, 21, 0, 0, 21826, 65415},
      {2024, 3, 21, 0, -40, 21854, 65347},
      {2024, 3, 21, 0, 50, 21589, 65710},
      {2024, 3, 21, 0, 60, 21443, 65883},
      {2024, 3, 22, 0, 60, 21261, 66029},
      {1989, 2, 21, 90.633333, -60, 82231, 48762},
      {1989, 2, 21, 90.633333, -55, 83087, 47896},
      {1989, 2, 21, 90.633333, -40, 84692, 46271},
      {1989, 2, 21, 90.633333, 20, 1394, 43157},
      {1989, 2, 21, 90.633333, 50, 3449, 41135},
      {1989, 2, 21, 90.633333, 60, 4793, 39808},
      {1989, 5, 21, 90.633333, -60, 8572, 33870},
      {1989, 5, 21, 90.633333, -55, 6794, 35653},
      {1989, 5, 21, 90.633333, -40, 3651, 38807},
      {1989, 5, 21, 90.633333, 20, 83953, 44919},
      {1989, 5, 21, 90.633333, 50, 79385, 49471},
      {1989, 5, 21, 90.633333, 60, 75906, 52941},
      {2000, 8, 21, -75, -60, 44490, 78326},
      {2000, 8, 21, -75, -55, 43620, 79187},
      {2000, 8, 21, -75, -40, 41961, 80827},
      {2000, 8, 21, -75, 20, 38506, 84234},
      {2000, 8, 21, -75, 50, 35949, 465},
      {2000, 8, 21, -75, 60, 34180, 2250},
      {2000, 11, 21, -75, -60, 28818, 5449},
      {2000, 11, 21, -75, -55, 30798, 3475},
      {2000, 11, 21, -75, -40, 34192, 86560},
      {2000, 11, 21, -75, 20, 40359, 80351},
      {2000, 11, 21, -75, 50, 44578, 76114},
      {2000, 11, 21, -75, 60, 47629, 73054},
      {2024, 2, 21, 0, -60, 17382, 70551},
      {2024, 2, 21, 0, -55, 18278, 69678},
      {2024, 2, 21, 0, -40, 19954, 68039},
      {2024, 2, 21, 0, 20, 23152, 64900},
      {2024, 2, 21, 0, 50, 25224, 62859},
      {2024, 2, 21, 0, 60, 26581, 61520},
      {2024, 11, 21, 0, -60, 10819, 73996},
      {2024, 11, 21, 0, -55, 12798, 71987},
      {2024, 11, 21, 0, -40, 16191, 68556},
      {2024, 11, 21, 0, 20, 22356, 62349},
      {2024, 11, 21, 0, 50, 26574, 58114},
      {2024, 11, 21, 0, 60, 29623, 55055},
      {2050, 5, 21, 150, -60, 80858, 19624},
      {2050, 5, 21, 150, -55, 79050, 21408},
      {2050, 5, 21, 150, -40, 75863, 24564},
      {2050, 5, 21, 150, 20, 69711, 30679},
      {2050, 5, 21, 150, 50, 65141, 35233},
      {2050, 5, 21, 150, 60, 61660, 38705},
      {2050, 8, 21, 150, -60, 76844, 24238},
      {2050, 8, 21, 150, -55, 75983, 25119},
      {2050, 8, 21, 150, -40, 74341, 26795},
      {2050, 8, 21, 150, 20, 70917, 30272},
      {2050, 8, 21, 150, 50, 68384, 32834},
      {2050, 8, 21, 150, 60, 66632, 34602},
  };
  const auto budget = [](double lat) {
    const double a = std::fabs(lat);
    return a <= 20 ? 1.0 : a <= 40 ? 1.25 : a <= 50 ? 1.5 : 2.0;
  };
  double sum = 0, sumOfSizes = 0;
  int events = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day) + " lon " + std::to_string(c.lon) + " lat " +
                 std::to_string(c.lat));
    const SunTimes s = times(c.year, c.month, c.day, c.lon, c.lat);
    const double rise = minutesApart(minutes(s.riseHour, s.riseMinute) * 60, c.riseExact);
    const double set = minutesApart(minutes(s.setHour, s.setMinute) * 60, c.setExact);
    EXPECT_LE(std::fabs(rise), budget(c.lat)) << "rise";
    EXPECT_LE(std::fabs(set), budget(c.lat)) << "set";
    sum += rise + set;
    sumOfSizes += std::fabs(rise) + std::fabs(set);
    events += 2;
  }
  // No bias: a constant off by a minute would move every event the same way.
  EXPECT_LT(std::fabs(sum / events), 0.25);
  EXPECT_LT(sumOfSizes / events, 0.6);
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
