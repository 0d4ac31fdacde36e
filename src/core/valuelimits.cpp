/*
 * Clamps typed values and values read from files to fixed ranges. held() swaps an out-of-range
 * value for a given substitute, which for Delta-T, temperature and pressure lies one unit inside
 * the limit.
 */
#include "valuelimits.h"

#include "bodies.h"

namespace talvenor {

namespace {

// Above `high` becomes `highTo`, below `low` becomes `lowTo`; the limits
// themselves stay.
double held(double value, double low, double lowTo, double high, double highTo) {
  if (value > high) return highTo;
  if (value < low) return lowTo;
  return value;
}

}  // namespace

double limitTypedNumber(double x) {
  return held(x, -typedNumberLimit, -typedNumberLimit, typedNumberLimit, typedNumberLimit);
}

// Every int result stays within ±1e6 and so fits an int.
int limitTypedWhole(int n) { return static_cast<int>(limitTypedNumber(n)); }

int limitYear(int year) {
  if (year < -1999) return -1999;
  if (year > 5999) return 5999;
  return year;
}

int limitBodyCode(int code) { return isBodyCode(code) ? code : SunLowerRim; }

double limitHeightOfEye(double metres) { return held(metres, 0, 0, 40, 40); }

// 6000 stays unchanged, while 6000.5 becomes 5999.
double limitDeltaT(double seconds) { return held(seconds, -1000, -999, 6000, 5999); }

double limitTemperature(double degreesCelsius) {
  return held(degreesCelsius, -100, -99, 2000, 1999);
}

double limitPressure(double hectopascals) { return held(hectopascals, 0, 0, 2000, 1999); }

}  // namespace talvenor
