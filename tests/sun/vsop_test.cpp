/*
 * Tests the angle and series helpers with exact equality. norm2pi lifts a negative angle into [0,
 * 2pi] by adding 2pi, and returns positive values unchanged. cost takes the cosine of that lifted
 * angle, and vsopSum adds up a series block by block. The expected values repeat the same
 * operations in the same order, so they must match to the last bit.
 */
#include "sun/vsop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace talvenor {
namespace {

constexpr double pi = 3.141592653589793;
constexpr double twoPi = 6.283185307179586;

TEST(Norm2pi, LiftsNegativeAnglesByRepeatedAdditions) {
  EXPECT_EQ(pi + pi, twoPi);
  EXPECT_EQ(norm2pi(7.0), 7.0);
  EXPECT_EQ(norm2pi(0.0), 0.0);
  EXPECT_EQ(norm2pi(-0.5), 5.783185307179586);
  EXPECT_EQ(norm2pi(-13.0), 5.849555921538759);  // three additions
  EXPECT_EQ(norm2pi(-13.0), ((-13.0 + twoPi) + twoPi) + twoPi);
  EXPECT_EQ(norm2pi(-6.283185307179586), 0.0);
  // Adding 2pi to -1e-17 rounds back to 2pi, so the upper end of the range is reachable and the
  // range checks use LE.
  EXPECT_EQ(norm2pi(-1e-17), twoPi);  // exactly 2pi
  EXPECT_EQ(norm2pi(1e300), 1e300);
  EXPECT_EQ(norm2pi(std::numeric_limits<double>::infinity()),
            std::numeric_limits<double>::infinity());
}

TEST(Norm2pi, NanStaysNan) { EXPECT_TRUE(std::isnan(norm2pi(std::nan("")))); }

TEST(Norm2pi, AngleBeyondReachOfTheAdditionsIsReducedExactly) {
  // Near 1e17 the doubles are 16 apart: adding 2pi changes nothing, and the
  // additions would never end. The exact remainder of a turn serves instead.
  const double twoPi = 6.283185307179586;
  // -0x1p57 is -2^57, where doubles lie 32 apart, so an added 2pi is rounded away there as it is
  // near 1e17.
  for (double x : {-1e17, -1e300, -std::numeric_limits<double>::max(), -0x1p57}) {
    const double r = norm2pi(x);
    EXPECT_EQ(r, std::fmod(x, twoPi) + twoPi) << x;
    EXPECT_GE(r, 0) << x;
    EXPECT_LE(r, twoPi) << x;
  }
  // fmod of an infinite angle is NaN, so -inf comes out NaN while +inf passes unchanged.
  EXPECT_TRUE(std::isnan(norm2pi(-std::numeric_limits<double>::infinity())));
}

TEST(Norm2pi, ManyTurnsEndInRange) {
  const double x = norm2pi(-1e6);
  EXPECT_GE(x, 0.0);
  EXPECT_LE(x, twoPi);
  // About 160000 rounded additions: near, not equal to, the exact remainder.
  EXPECT_NEAR(x, std::fmod(-1e6, twoPi) + twoPi, 1e-5);
}

TEST(Cost, IsTheCosineOfTheLiftedAngle) {
  EXPECT_EQ(cost(0.0), 1.0);
  EXPECT_EQ(cost(2.5), std::cos(2.5));
  EXPECT_EQ(cost(1234.5), std::cos(1234.5));
  EXPECT_EQ(cost(-0.5), std::cos(5.783185307179586));
  EXPECT_EQ(cost(-13.0), std::cos(5.849555921538759));
}

// A small series with every kind of term, to pin the order of operations.
constexpr VsopTerm block0[] = {{2.0, 0.0, 0.0}, {0.5, 1.0, 3.0}, {0.25, 2.0, 7.0}};
constexpr VsopTerm block1[] = {{0.125, 0.3, 11.0}, {0.75, pi, 0.0}, {0.0625, 5.0, 13.0}};
constexpr VsopTerm block2[] = {{0.375, 4.0, 17.0}};
constexpr VsopTerm block3[] = {{0.1, 0.2, 19.0}};
// A block's index is the power of t its sum is multiplied by; each block pairs a term table with
// its length.
constexpr VsopBlock blocks[] = {{block0, 3}, {block1, 3}, {block2, 1}, {block3, 1}};
constexpr VsopSeries series = {blocks, 4};

TEST(VsopSum, SumsBlocksInOrderThenPowersFromTheLeft) {
  for (double t : {0.0, 0.3, -0.7, 2.5}) {
    SCOPED_TRACE("t = " + std::to_string(t));
    double x0 = 0.0;
    x0 += 2.0;
    x0 += 0.5 * std::cos(norm2pi(3.0 * t + 1.0));
    x0 += 0.25 * std::cos(norm2pi(7.0 * t + 2.0));
    double x1 = 0.0;
    x1 += 0.125 * std::cos(norm2pi(11.0 * t + 0.3));
    // The term with phase pi and zero frequency is written as a plain subtraction of its
    // amplitude.
    x1 -= 0.75;
    x1 += 0.0625 * std::cos(norm2pi(13.0 * t + 5.0));
    const double x2 = 0.375 * std::cos(norm2pi(17.0 * t + 4.0));
    const double x3 = 0.1 * std::cos(norm2pi(19.0 * t + 0.2));
    const double t2 = t * t;
    const double t3 = t2 * t;
    // The t-term is formed first and x0 is added to it; then come the t^2 and t^3 terms. Grouping
    // them another way can change the last bit.
    double s = x1 * t;
    s = s + x0;
    s = s + x2 * t2;
    s = s + x3 * t3;
    EXPECT_EQ(vsopSum(series, t), s);
  }
}

TEST(VsopSum, ZeroFrequencyTermsAddOrSubtractTheirAmplitude) {
  static constexpr VsopTerm plus[] = {{0.1, 0.0, 0.0}};
  static constexpr VsopTerm minus[] = {{0.3, 3.14159265359, 0.0}};
  static constexpr VsopBlock b[] = {{plus, 1}, {minus, 1}};
  static constexpr VsopSeries s = {b, 2};
  EXPECT_EQ(vsopSum(s, 0.0), 0.1);
  // At t = 2 the power-1 block gives -0.3, which is doubled before 0.1 is added.
  EXPECT_EQ(vsopSum(s, 2.0), -0.3 * 2.0 + 0.1);
  // The same, to the last bit, as A*cos(B).
  EXPECT_EQ(0.3 * std::cos(3.14159265359), -0.3);
}

}  // namespace
}  // namespace talvenor
