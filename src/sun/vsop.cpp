#include "sun/vsop.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "core/constants.h"

namespace talvenor {

namespace {

constexpr int maxBlocks = 6;

// One block's sum: the terms in their order, a zero-frequency term added or
// subtracted at its place without a cosine.
double blockSum(const VsopBlock& block, double t) {
  double x = 0.0;
  for (int i = 0; i < block.count; ++i) {
    const VsopTerm& term = block.terms[i];
    if (term.c != 0) {
      x += term.a * cost(term.b + term.c * t);
    } else if (term.b == 0) {
      x += term.a;
    } else {
      x -= term.a;
    }
  }
  return x;
}

// -2^e for a negative normal x with 2^e <= |x| < 2^(e+1): the sign and the
// exponent of x with its significand cleared.
double binadeEdge(double x) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) & 0xfff0000000000000u);
}

// x reduced by whole turns of the double 2pi, exactly, into (0, 2pi].
double remainderOfTurn(double x) {
  const double twoPi = pi + pi;
  const double r = std::fmod(x, twoPi);
  return r < 0 ? r + twoPi : r;
}

}  // namespace

// The result is exactly that of the plain loop `while (x < 0) x = x + twoPi;`
// with every addition rounded, but the additions are counted binade by
// binade instead of made one by one (a few dozen operations per binade, where
// the loop would make up to 10^10 additions for the earliest instants).
//
// Why that gives the same bits. Take the binade [-2^(e+1), -2^e] in which x
// lies; every double in it is a multiple of u = 2^(e-52). As long as the
// exact sum x + 2pi stays in it too, rounding that sum means rounding 2pi to
// a multiple of u, so each addition adds the same step D, whatever x is.
// The only exception is a tie (2pi exactly halfway between two multiples of
// u): rounding to even then picks the candidate that makes the significand
// even, so the sum is an even multiple of u, and from an even multiple the
// even candidate is the same one every time. After one plain addition x is
// such a sum, and so D = (x + 2pi) - x, seen once and exact, is the step of
// every later addition in the binade; `turns` additions add turns * D, which
// is exact as well (a multiple of u smaller than 2^e). `turns` stays two
// short of the room left to the edge -2^e: enough for the rounding of the
// quotient and for the last addition's exact sum to stay in the binade,
// since D > pi wherever an addition still changes x. The few additions just
// before the edge, and those near 0, are made one by one.
double norm2pi(double x) {
  const double twoPi = pi + pi;
  // Where one addition no longer changes x, the loop would never end (such
  // angles come only from dates millions of years away): the exact remainder
  // of a turn serves there instead; minus infinity gives NaN.
  if (x < 0 && x + twoPi == x) return remainderOfTurn(x);
  if (x < 0) x = x + twoPi;
  while (x < -16.0) {
    const double edge = binadeEdge(x);
    const double step = (x + twoPi) - x;
    const double turns = std::floor((edge - x) / step) - 2;
    if (turns > 0) x = x + turns * step;
    while (x <= edge) x = x + twoPi;  // into the next binade
  }
  while (x < 0) x = x + twoPi;
  return x;
}

double cost(double x) { return std::cos(norm2pi(x)); }

double vsopSum(const VsopSeries& series, double t) {
  double x[maxBlocks] = {};
  const int n = series.count < maxBlocks ? series.count : maxBlocks;
  for (int k = 0; k < n; ++k) x[k] = blockSum(series.blocks[k], t);

  double power[maxBlocks];
  power[1] = t;
  for (int k = 2; k < n; ++k) power[k] = power[k - 1] * t;

  // Term after term from the left, not Horner's scheme.
  double s = x[1] * t;
  s = s + x[0];
  for (int k = 2; k < n; ++k) s = s + x[k] * power[k];
  return s;
}

}  // namespace talvenor
