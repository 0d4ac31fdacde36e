#include "sun/vsop.h"

#include <cmath>
#include <limits>

namespace talvenor {

namespace {

constexpr double pi = 3.141592653589793;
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

}  // namespace

double norm2pi(double x) {
  const double twoPi = pi + pi;
  // Each addition rounds, so the result is that of the repeated additions.
  // Where one addition no longer changes x, the loop would never end.
  if (x < 0 && x + twoPi == x) return std::numeric_limits<double>::quiet_NaN();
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
