#include "sun/suntime.h"

#include <cmath>

#include "core/angles.h"
#include "core/constants.h"

namespace talvenor {

namespace {

// Beyond this many turns (dates a million years away, reached only through
// nonsense months or days) the angle is reduced in one step, so that the
// turn-by-turn loop cannot run for ever.
constexpr double maxTurnsByLoop = 1e6;

// A whole turn, formed from pi as the routine writes it.
constexpr double twoPi = pi13 + pi13;

// Brings an angle in radians into [0, 2pi] a whole turn at a time.
double intoTurn(double x) {
  if (!(std::fabs(x) < maxTurnsByLoop * twoPi)) {
    double r = std::fmod(x, twoPi);  // NaN for infinite x
    if (r < 0) r = r + twoPi;
    return r;
  }
  while (x > twoPi) x = x - twoPi;
  while (x < 0) x = x + twoPi;
  return x;
}

// A time of day in hours, [0, 24], as whole hours and minutes rounded to the
// nearest minute: 60 minutes carry into the hour, and 24 h is 0 h.
void toHoursAndMinutes(double hours, int* wholeHours, int* minutes) {
  constexpr int minutesPerDay = 24 * 60;
  int total = itrunc(std::round(hours * 60));
  if (total >= minutesPerDay) total -= minutesPerDay;
  *wholeHours = total / 60;
  *minutes = total % 60;
}

// The twilight table: from each lower bound of latitude up to the next, the
// minutes for months up to 3, 4-5, 6-7, 8-11 and from 12 on. Below the
// first bound the table has no value.
struct TwilightBand {
  double from;
  int minutes[5];
};

constexpr int noValue = 999;

constexpr TwilightBand twilightBands[] = {
    {-50, {38, 38, 38, 38, 38}},
    {-40, {30, 30, 30, 30, 30}},
    {-30, {25, 25, 25, 25, 25}},
    {-20, {22, 22, 22, 22, 22}},
    {10, {23, 23, 23, 23, 23}},
    {20, {24, 24, 24, 24, 24}},
    {30, {25, 25, 25, 25, 25}},
    {40, {30, 30, 30, 30, 30}},
    {45, {33, 33, 33, 33, 33}},
    {50, {36, 36, 43, 36, 36}},
    {55, {40, 40, 55, 40, 40}},
    {60, {51, 51, 95, 48, 48}},
    {65, {75, 60, noValue, 60, 60}},
    {70, {noValue, 69, noValue, 61, noValue}},
    {75, {noValue, noValue, noValue, noValue, noValue}},
};

int monthColumn(int month) {
  if (month <= 3) return 0;
  if (month <= 5) return 1;
  if (month <= 7) return 2;
  if (month <= 11) return 3;
  return 4;
}

}  // namespace

double daemmerung(int month, double lat) {
  const int column = monthColumn(month);
  int minutes = noValue;
  for (const TwilightBand& band : twilightBands) {
    if (lat >= band.from) minutes = band.minutes[column];
  }
  return minutes;
}

void suntime(int year, int month, int day, double lon, double lat, int* riseHour, int* riseMinute,
             int* setHour, int* setMinute, int* riseAzimuth, int* setAzimuth, int* twilight) {
  const double jd = julday(year, month, day, 12, 0, 0);
  const double T = julianCenturies(jd);

  if (lat > 89.99) lat = 89.99;
  if (lat < -89.99) lat = -89.99;
  const double phi = pi13 * lat / 180;
  const double h0 = pi13 * (-0.83) / 180;  // altitude of the Sun's centre at rise and set

  // The Sun's mean anomaly, longitude, the obliquity, declination and right
  // ascension at noon.
  const double M = intoTurn(twoPi * (0.9931364 + 99.997361 * T));
  const double L =
      intoTurn(twoPi * (M / twoPi + 0.7859453 +
                        (6893 * std::sin(M) + 72 * std::sin(2 * M) + 6191.2 * T) / 1296000));
  const double eps =
      (obliquityJ2000OfSunrise + (-46.815 * T - 0.00059 * T * T + 0.001813 * T * T * T) / 3600) *
      twoPi / 360;
  const double delta = std::asin(std::sin(eps) * std::sin(L));
  double alpha = std::atan(std::cos(eps) * std::tan(L));
  if (alpha < 0) alpha = alpha + pi13;
  if (L > pi13) alpha = alpha + pi13;
  const double alphaHours = alpha * hoursPerRadianOfSunrise;

  // The Sun's mean right ascension in [0, 24) hours (at J2000.0 it is the
  // constant of Greenwich mean sidereal time at noon, 18h 41m 50.5s), and
  // its difference from the true one brought into (-12, 12]: around the
  // March equinox the true one has passed 0 h while the mean one has not.
  double raMean =
      std::fmod(18.697374558 + 2400.0513369 * T + (2.5862e-5 - 1.72e-9 * T) * T * T, 24);
  if (raMean < 0) raMean = raMean + 24;
  double difference = raMean - alphaHours;
  if (difference > 12) difference = difference - 24;
  if (difference <= -12) difference = difference + 24;
  const double A = difference * 1.0027379;

  // Cosine of the hour angle of rise and set; -1 where the Sun stays below
  // or above the rising altitude all day.
  double x = (std::sin(h0) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
  if (x > 1 || x < -1) x = -1;
  const double F = 12 * std::acos(x) / pi13;  // half the day arc, hours

  double rise = std::fmod(12 - F - A - lon / 15, 24);
  double set = std::fmod(12 + F - A - lon / 15, 24);

  double I = std::sin(delta) / std::cos(lat * pi13 / 180);
  if (I > 1) I = 1;
  if (I < -1) I = -1;
  const double Az = std::acos(I) * 180 / pi13;

  if (rise < 0) rise = rise + 24;
  if (set < 0) set = set + 24;
  if (x < -0.999999999) {
    rise = 0;
    set = 0;
  }

  toHoursAndMinutes(rise, riseHour, riseMinute);
  toHoursAndMinutes(set, setHour, setMinute);
  *riseAzimuth = itrunc(std::round(Az));
  *setAzimuth = 360 - *riseAzimuth;
  *twilight = itrunc(daemmerung(month, lat));
}

}  // namespace talvenor
