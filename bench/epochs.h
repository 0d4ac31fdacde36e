// The instants the benchmarks take, with the Delta-T the program offers for
// them: J2000, the year 1800, the earliest day of the earliest year the
// dialogue accepts, and the most negative instant a date can give at all
// (that year with month, day, hour, minute and second all -2^31, INT_MIN,
// which only a record file edited by hand can hold).
#pragma once

#include <climits>

namespace talvenor::bench {

struct Epoch {
  const char* name;
  int year, month, day, hour, minute, second;
  double DeltaT;  // seconds
};

inline constexpr Epoch epochs[] = {
    {"J2000", 2000, 1, 1, 12, 0, 0, 63.8},
    {"1800", 1800, 1, 1, 0, 0, 0, 18.4},
    {"-1999", -1999, 1, 1, 0, 0, 0, 0.0},
    {"-1999-INT_MIN", -1999, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0.0},
};

}  // namespace talvenor::bench
