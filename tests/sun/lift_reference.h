// The plain form of lifting a negative angle, one rounded addition of 2pi per
// turn, and the series rule evaluated with it: the reference that norm2pi and
// the series functions are checked against bit for bit. It takes about |x|/6
// additions, so the checks keep |x| where that stays quick.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "sun/vsop.h"

namespace talvenor::testing {

inline constexpr double twoPi = 3.141592653589793 + 3.141592653589793;

// Beyond the reach of the additions, the exact remainder of a turn.
inline double norm2piLoop(double x) {
  if (x < 0 && x + twoPi == x) {
    const double r = std::fmod(x, twoPi);
    return r < 0 ? r + twoPi : r;
  }
  while (x < 0) x = x + twoPi;
  return x;
}

// The additions of norm2piLoop from x up to the first value above `bound`.
inline double liftAbove(double x, double bound) {
  while (x <= bound) x = x + twoPi;
  return x;
}

// n additions of norm2piLoop, or as many as keep x negative.
inline double addTurns(double x, int n) {
  for (int i = 0; i < n && x < 0; ++i) x = x + twoPi;
  return x;
}

// vsopSum with every cosine taken of norm2piLoop.
inline double vsopSumLoop(const VsopSeries& series, double t) {
  double x[6] = {};
  const int n = series.count < 6 ? series.count : 6;
  for (int k = 0; k < n; ++k) {
    const VsopBlock& block = series.blocks[k];
    for (int i = 0; i < block.count; ++i) {
      const VsopTerm& term = block.terms[i];
      if (term.c != 0)
        x[k] += term.a * std::cos(norm2piLoop(term.b + term.c * t));
      else if (term.b == 0)
        x[k] += term.a;
      else
        x[k] -= term.a;
    }
  }
  double power[6];
  power[1] = t;
  for (int k = 2; k < n; ++k) power[k] = power[k - 1] * t;
  double s = x[1] * t;
  s = s + x[0];
  for (int k = 2; k < n; ++k) s = s + x[k] * power[k];
  return s;
}

inline std::uint64_t bitsOf(double x) { return std::bit_cast<std::uint64_t>(x); }

}  // namespace talvenor::testing
