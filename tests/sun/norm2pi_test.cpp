// norm2pi against the plain loop it stands for (one rounded addition of 2pi
// per turn, tests/sun/lift_reference.h), compared bit for bit: edge
// arguments, random arguments in every binade the loop can still walk in a
// test, arguments C*t + B of the Earth's series, and the Earth's series
// themselves. Beyond that reach, norm2pi(x) must equal norm2pi of the value
// that some plain additions from x lead to, and within every binade one
// addition must add the same step, which is what the closed form relies on.
//
// A release build (NDEBUG) checks more and larger arguments; the sanitizer
// build checks a smaller sample so that it stays quick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "lift_reference.h"
#include "sun/earth_series.h"
#include "sun/vsop.h"

namespace talvenor {
namespace {

using testing::addTurns;
using testing::bitsOf;
using testing::liftAbove;
using testing::norm2piLoop;
using testing::twoPi;
using testing::vsopSumLoop;

#ifdef NDEBUG
constexpr bool thorough = true;
#else
constexpr bool thorough = false;
#endif

// Arguments up to this size are compared with the loop itself.
constexpr double loopReach = thorough ? 0x1p26 : 0x1p22;
constexpr double inf = std::numeric_limits<double>::infinity();

std::string show(double x) {
  std::ostringstream text;
  text << std::hexfloat << x << " (" << std::defaultfloat << x << ")";
  return text.str();
}

// Counts the arguments whose norm2pi differs from the loop in any bit, and
// reports the first few.
class Mismatches {
 public:
  void check(double x, double expected) {
    const double got = norm2pi(x);
    if (bitsOf(got) == bitsOf(expected)) return;
    if (++count_ <= 10)
      ADD_FAILURE() << "norm2pi(" << show(x) << ") = " << show(got) << ", expected "
                    << show(expected);
  }
  void checkLoop(double x) { check(x, norm2piLoop(x)); }
  int count() const { return count_; }

 private:
  int count_ = 0;
};

// -2^e and its two neighbours.
void addAround(std::vector<double>& v, double x) {
  v.push_back(x);
  v.push_back(std::nextafter(x, 0.0));
  v.push_back(std::nextafter(x, -inf));
}

TEST(Norm2piClosedForm, EdgeArgumentsMatchTheLoop) {
  std::vector<double> v = {
      -0.0,
      0.0,
      7.0,
      1e300,
      inf,
      -inf,
      std::nan(""),
      -DBL_MAX,
      -1e17,
      -0x1p57,
      std::nextafter(-0x1p56, -inf),  // the first value beyond reach of the additions
      -1e-17,
      -DBL_MIN,
      -std::numeric_limits<double>::denorm_min(),
      -DBL_MIN / 3,
      -0x1.23456789abcdep-1030,
      -1e-300,
      -0.5,
      -1.0,
      -13.0,
      -3.141592653589793,
  };
  addAround(v, -twoPi);
  addAround(v, -3.141592653589793);
  // Multiples of 2pi: k times the double 2pi, and the double nearest to k
  // times the true 2pi.
  std::vector<double> ks;
  for (double k = 1; k <= 64; ++k) ks.push_back(k);
  for (double k = 128; k * 7 < loopReach; k *= 2) ks.insert(ks.end(), {k - 1, k, k + 1});
  for (double k = 100; k * 7 < loopReach; k *= 10) ks.insert(ks.end(), {k - 1, k, k + 1});
  for (double k : ks) {
    addAround(v, -(k * twoPi));
    addAround(v, -static_cast<double>(static_cast<long double>(k) * 6.283185307179586476925L));
  }
  // The edges of every binade.
  for (int e = -1074; std::ldexp(1.0, e) <= loopReach; ++e) addAround(v, -std::ldexp(1.0, e));
  // The binade [-128, -64], where 2pi lies halfway between two neighbouring
  // doubles, so that every addition there is a tie.
  ASSERT_EQ(std::fmod(twoPi, 0x1p-46), 0x1p-47);
  for (double x : {-64.0, -65.0, -100.0, -127.0, -128.0}) {
    for (int ulps = 0; ulps < 4; ++ulps) {
      v.push_back(x);
      x = std::nextafter(x, 0.0);
    }
  }

  Mismatches m;
  for (double x : v) m.checkLoop(x);
  EXPECT_EQ(m.count(), 0) << "of " << v.size() << " arguments";
}

// A negative double of random significand with 2^e <= |x| < 2^(e+1).
double randomIn(std::mt19937_64& rng, int e) {
  const double significand = 1.0 + static_cast<double>(rng() >> 12) * 0x1p-52;
  return -std::ldexp(significand, e);
}

TEST(Norm2piClosedForm, RandomArgumentsMatchTheLoop) {
  std::mt19937_64 rng(20240817);
  const int topBinade = std::ilogb(loopReach) - 1;
  const int topSampled = topBinade - 6;
  std::uniform_int_distribution<int> binade(-40, topSampled);
  Mismatches m;
  const int n = thorough ? 20000 : 3000;
  for (int i = 0; i < n; ++i) m.checkLoop(randomIn(rng, binade(rng)));
  // The binades too large for many samples: a few each.
  for (int e = topSampled + 1; e <= topBinade; ++e) {
    for (int i = 0; i < 2; ++i) m.checkLoop(randomIn(rng, e));
  }
  EXPECT_EQ(m.count(), 0);
}

// Whatever x, the loop from x passes through addTurns(x, n): norm2pi must give
// the same for both. This reaches binades where the loop to 0 would take too
// long, and tests the closed form's passage through a binade's edge.
TEST(Norm2piClosedForm, AgreesWithItselfAfterPlainAdditions) {
  std::mt19937_64 rng(7);
  Mismatches m;
  const int perBinade = thorough ? 40 : 8;
  const double near = thorough ? 1e5 : 1e4;  // turns before the binade's edge
  for (int e = 4; e <= 55; ++e) {
    const double edge = -std::ldexp(1.0, e);
    for (int i = 0; i < perBinade; ++i) {
      // Anywhere in the binade, a few additions on.
      const double x = randomIn(rng, e);
      m.check(x, norm2pi(addTurns(x, 1 + static_cast<int>(rng() % 50))));
      // Close to its edge, up to the first value past it.
      const double room = std::min(near * twoPi, -edge);
      const double y = edge - room * static_cast<double>(rng() % 1000000) / 1e6;
      m.check(y, norm2pi(liftAbove(y, edge)));
    }
    // The binade's first values, and its last values before the edge.
    for (double x : {2 * edge, std::nextafter(2 * edge, 0.0)}) m.check(x, norm2pi(addTurns(x, 3)));
    for (double x : {std::nextafter(edge, -inf), edge}) {
      m.check(x, norm2pi(liftAbove(x, edge)));
      m.check(x, norm2pi(addTurns(x, 3)));
    }
  }
  EXPECT_EQ(m.count(), 0);
}

// What the closed form rests on: within a binade, one addition of 2pi adds
// the same step to every x whose sum stays in the binade, once x is a sum
// itself (an even multiple of the spacing where the additions are ties).
TEST(Norm2piClosedForm, OneAdditionAddsTheSameStepThroughoutABinade) {
  std::mt19937_64 rng(99);
  for (int e = 4; e <= 55; ++e) {
    SCOPED_TRACE("binade 2^" + std::to_string(e));
    const double edge = -std::ldexp(1.0, e);
    const double spacing = std::ldexp(1.0, e - 52);
    double step = 0;
    for (int i = 0; i < 1000; ++i) {
      double x = randomIn(rng, e);
      if (x + 8 > edge) continue;
      if (std::fmod(twoPi, spacing) == spacing / 2 && std::fmod(x / spacing, 2.0) != 0)
        x -= spacing;
      const double d = (x + twoPi) - x;
      if (step == 0) step = d;
      ASSERT_EQ(d, step) << show(x);
    }
    EXPECT_GT(step, 3.141592653589793);
  }
  // Where the additions are ties, an odd multiple of the spacing takes the
  // other step once: hence the plain addition before the first stretch.
  const double odd = -100.0 + 0x1p-46;
  EXPECT_NE((odd + twoPi) - odd, (-100.0 + twoPi) - -100.0);
  EXPECT_EQ(norm2pi(odd), norm2piLoop(odd));
}

// The arguments the Earth's series pass: C*t + B at random instants up to
// the year -1999 (t down to -4), and at the most negative instant a date can
// give (t about -1.86e5), where the loop takes too long and only the
// agreement after plain additions is checked.
TEST(Norm2piClosedForm, EarthSeriesArgumentsMatchTheLoop) {
  std::mt19937_64 rng(2000);
  std::vector<VsopTerm> terms;
  for (const VsopSeries* s : {&earthSeries.l, &earthSeries.b, &earthSeries.r})
    for (int k = 0; k < s->count; ++k)
      for (int i = 0; i < s->blocks[k].count; ++i)
        if (s->blocks[k].terms[i].c != 0) terms.push_back(s->blocks[k].terms[i]);
  std::uniform_int_distribution<std::size_t> pick(0, terms.size() - 1);
  std::uniform_real_distribution<double> instant(-4.0, 0.0);
  Mismatches m;
  const int n = thorough ? 20000 : 2000;
  for (int i = 0; i < n; ++i) {
    const VsopTerm& term = terms[pick(rng)];
    m.checkLoop(term.b + term.c * instant(rng));
  }
  for (int i = 0; i < n / 10; ++i) {
    const VsopTerm& term = terms[pick(rng)];
    const double x = term.b + term.c * -1.86e5;
    m.check(x, norm2pi(addTurns(x, 1 + static_cast<int>(rng() % 1000))));
  }
  EXPECT_EQ(m.count(), 0);
}

TEST(Norm2piClosedForm, EarthSeriesSumsMatchTheLoop) {
  std::vector<double> instants = {-0.0001, -0.0137, -0.1, -0.25};
  if (thorough) instants.insert(instants.end(), {-1.0, -2.7, -3.9997});
  for (double t : instants) {
    SCOPED_TRACE("t = " + std::to_string(t));
    for (const VsopSeries* s : {&earthSeries.l, &earthSeries.b, &earthSeries.r}) {
      EXPECT_EQ(bitsOf(vsopSum(*s, t)), bitsOf(vsopSumLoop(*s, t)));
    }
    const double l = vsopSum(earthSeries.l, t);
    EXPECT_EQ(bitsOf(norm2pi(l)), bitsOf(norm2piLoop(l)));
  }
}

}  // namespace
}  // namespace talvenor
