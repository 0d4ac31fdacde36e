// The planets' series with norm2pi against the same rule with the plain loop
// of one rounded addition of 2pi per turn (tests/sun/lift_reference.h), bit
// for bit: arguments C*t + B of all twelve series, and the series sums, at
// instants before J2000 down to the year -1999. A release build (NDEBUG)
// checks more and earlier instants than the sanitizer build.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lift_reference.h"
#include "planets/jupiter_series.h"
#include "planets/mars_series.h"
#include "planets/saturn_series.h"
#include "planets/venus_series.h"
#include "sun/vsop.h"

namespace talvenor {
namespace {

using testing::bitsOf;
using testing::norm2piLoop;
using testing::vsopSumLoop;

#ifdef NDEBUG
constexpr bool thorough = true;
#else
constexpr bool thorough = false;
#endif

struct NamedSeries {
  const char* name;
  const VsopSeries* series;
};

const NamedSeries allSeries[] = {
    {"Lvenus", &venusSeries.l},     {"Bvenus", &venusSeries.b},     {"Rvenus", &venusSeries.r},
    {"Lmars", &marsSeries.l},       {"Bmars", &marsSeries.b},       {"Rmars", &marsSeries.r},
    {"Ljupiter", &jupiterSeries.l}, {"Bjupiter", &jupiterSeries.b}, {"Rjupiter", &jupiterSeries.r},
    {"Lsaturn", &saturnSeries.l},   {"Bsaturn", &saturnSeries.b},   {"Rsaturn", &saturnSeries.r},
};

TEST(PlanetSeriesLifting, ArgumentsMatchTheLoop) {
  std::vector<VsopTerm> terms;
  for (const NamedSeries& s : allSeries)
    for (int k = 0; k < s.series->count; ++k)
      for (int i = 0; i < s.series->blocks[k].count; ++i)
        if (s.series->blocks[k].terms[i].c != 0) terms.push_back(s.series->blocks[k].terms[i]);
  std::mt19937_64 rng(5483);
  std::uniform_int_distribution<std::size_t> pick(0, terms.size() - 1);
  std::uniform_real_distribution<double> instant(-4.0, 0.0);
  int mismatches = 0;
  const int n = thorough ? 20000 : 2000;
  for (int i = 0; i < n; ++i) {
    const VsopTerm& term = terms[pick(rng)];
    const double x = term.b + term.c * instant(rng);
    if (bitsOf(norm2pi(x)) != bitsOf(norm2piLoop(x)) && ++mismatches <= 10)
      ADD_FAILURE() << "norm2pi(" << std::hexfloat << x << ")";
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(PlanetSeriesLifting, SumsMatchTheLoop) {
  std::vector<double> instants = {-0.0003, -0.2};
  if (thorough) instants.insert(instants.end(), {-1.3, -3.9997});
  for (double t : instants) {
    for (const NamedSeries& s : allSeries) {
      EXPECT_EQ(bitsOf(vsopSum(*s.series, t)), bitsOf(vsopSumLoop(*s.series, t)))
          << s.name << " at t = " << t;
    }
  }
}

}  // namespace
}  // namespace talvenor
