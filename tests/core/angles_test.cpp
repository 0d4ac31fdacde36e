/*
 * Tests, with gtest, of the angle and date helpers of core/angles.h: reducing degrees and radians
 * to one turn, the degree trigonometry, splitting an angle into degrees, minutes and seconds and
 * joining them back, and the Julian Day and mean sidereal time of worked dates. Many cases use
 * EXPECT_EQ on doubles, so they fix the exact bits of each result. The extreme cases require a
 * defined result for NaN, infinities and fields beyond the range of int.
 */
#include "core/angles.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace talvenor {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(Norm360, ReducesToOneTurn) {
  const struct {
    double in, out;
  } cases[] = {
      {-360, 0}, {720, 0}, {-725.5, 354.5}, {-1e-20, 0}, {359.99999999999994, 359.99999999999994},
      {0, 0},    {45, 45},
  };
  // The comparison is exact: -1e-20 must come back as 0, not 360, and the largest double below 360
  // must stay as it is.
  for (const auto& c : cases) EXPECT_EQ(norm360(c.in), c.out) << c.in;
}

TEST(Norm360, NotANumberAndInfinitiesGiveNaN) {
  EXPECT_TRUE(std::isnan(norm360(nan)));
  EXPECT_TRUE(std::isnan(norm360(inf)));
  EXPECT_TRUE(std::isnan(norm360(-inf)));
}

// Only the range [0, 360) is checked at these magnitudes, not a value; returning at all shows that
// the reduction ends.
TEST(Norm360, HugeValuesFinishInsideOneTurn) {
  for (double x : {-1e300, 1e300, -1.6e298, 1e20, -1e20, -DBL_MAX, DBL_MAX}) {
    const double y = norm360(x);
    EXPECT_GE(y, 0) << x;
    EXPECT_LT(y, 360) << x;
  }
}

// At most one turn is taken off, so 600 gives 240 rather than -120, while 180 stays 180.
TEST(Lim180, OneStepOnly) {
  EXPECT_EQ(lim180(180), 180);
  EXPECT_EQ(lim180(180.5), -179.5);
  EXPECT_EQ(lim180(600), 240);
  EXPECT_TRUE(std::isnan(lim180(nan)));
}

// Unlike norm360, a tiny negative angle here gives 2pi itself rather than 0.
TEST(Trunc2, ReducesRadians) {
  const struct {
    double in, out;
  } cases[] = {
      {0, 0},
      {6.283185307179586, 0},
      {7, 0.7168146928204144},
      {-7, 5.566370614359172},
      {-1e-20, 6.283185307179586},
  };
  for (const auto& c : cases) EXPECT_EQ(trunc2(c.in), c.out) << c.in;
}

// tand takes a factor that differs in its last digits from that of sind and cosd, and each test
// fixes its own factor.
TEST(DegreeTrigonometry, Factors) {
  EXPECT_EQ(sind(30), std::sin(0.017453292519943295 * 30));
  EXPECT_EQ(cosd(60), std::cos(0.017453292519943295 * 60));
  EXPECT_EQ(tand(45), std::tan(0.017453292519943278 * 45));
}

struct Split {
  int d, m, mr, sr;
  double dm, ds;
};

Split split(double x) {
  Split s{};
  cxangle(x, &s.d, &s.m, &s.mr, &s.sr, &s.dm, &s.ds);
  return s;
}

// With 0 degrees the minutes carry the sign, and the seconds come out as negative zero.
TEST(Cxangle, NegativeFractionKeepsSignInMinutes) {
  const Split s = split(-0.5);
  EXPECT_EQ(s.d, 0);
  EXPECT_EQ(s.m, -30);
  EXPECT_EQ(s.mr, -30);
  EXPECT_EQ(s.sr, 0);
  EXPECT_EQ(s.dm, -30.0);
  EXPECT_EQ(s.ds, 0.0);
  EXPECT_TRUE(std::signbit(s.ds));
}

// 0.9999 degree is 59.994' and 59.64"; the rounded fields reach 60 and are not carried into the
// next unit.
TEST(Cxangle, NoCarryIntoDegreesOrMinutes) {
  for (double sign : {1.0, -1.0}) {
    const Split s = split(sign * 12.9999);
    EXPECT_EQ(s.d, sign * 12);
    EXPECT_EQ(s.m, sign * 59);
    EXPECT_EQ(s.mr, sign * 60);
    EXPECT_EQ(s.sr, sign * 60);
    EXPECT_NEAR(s.dm, sign * 59.994, 1e-9);
    EXPECT_NEAR(s.ds, sign * 59.64, 1e-7);
  }
}

TEST(Cxangle, OutOfIntRangeAndNaNStayDefined) {
  const Split big = split(1e300);
  EXPECT_EQ(big.d, INT_MAX);
  const Split none = split(nan);
  EXPECT_EQ(none.d, 0);
  EXPECT_TRUE(std::isnan(none.dm));
}

// When the degrees are not zero they give the sign, whatever the sign of the minutes; when they
// are zero, the minutes give it.
TEST(Dxangle, DegreesCarryTheSign) {
  EXPECT_EQ(dxangle(0, -30.0), -0.5);
  EXPECT_EQ(dxangle(-49, 17.0), -49.28333333333333);
  EXPECT_EQ(dxangle(-49, -17.0), -49.28333333333333);
  EXPECT_EQ(dxangle(5, -30.0), 5.5);
}

// 999 is returned within 0.05 degree of north or south, on either side of 0, and 0 elsewhere.
TEST(Angcheck, NorthSouthLine) {
  for (double z : {0.0, 0.05, 359.95, -0.05, 180.0, 179.95}) EXPECT_EQ(angcheck(z), 999) << z;
  for (double z : {90.0, 359.8}) EXPECT_EQ(angcheck(z), 0) << z;
}

// October 5, 1582, inside the gap of the calendar reform, is counted as Gregorian: ten days before
// the 15th, while the 4th is the day just before it.
TEST(Julday, WorkedDates) {
  const struct {
    int y, mo, d, h, mi, s;
    double jd;
  } cases[] = {
      {2000, 1, 1, 12, 0, 0, 2451545.0},
      {1582, 10, 4, 0, 0, 0, 2299159.5},
      {1582, 10, 15, 0, 0, 0, 2299160.5},
      {1582, 10, 5, 0, 0, 0, 2299150.5},
      {1987, 4, 10, 0, 0, 0, 2446895.5},
      {-4712, 1, 1, 12, 0, 0, 0.0},
      {1989, 10, 19, 1, 45, 11, 2447818.5730439816},
  };
  for (const auto& c : cases)
    EXPECT_EQ(julday(c.y, c.mo, c.d, c.h, c.mi, c.s), c.jd) << c.y << "-" << c.mo << "-" << c.d;
}

TEST(Julday, ExtremeFieldsDoNotOverflow) {
  EXPECT_TRUE(std::isfinite(julday(5999, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX)));
  EXPECT_TRUE(std::isfinite(julday(-1999, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN)));
}

TEST(Green0mean, SiderealTime) {
  EXPECT_EQ(green0mean(2451545.0), 280.46061837);
  EXPECT_NEAR(green0mean(2446895.5), 197.693195090862, 1e-10);
}

// truncit sends -2.2 to -2 but -2.5 to -3; roundit rounds halves away from zero.
TEST(UnusedMembers, DeltaParabolaAndRounding) {
  EXPECT_DOUBLE_EQ(delta1(2015), 67.62);
  EXPECT_DOUBLE_EQ(delta1(2025), 67.62 + 3.41 + 0.03 * 10);
  EXPECT_EQ(truncit(2.7), 2);
  EXPECT_EQ(truncit(-2.2), -2);
  EXPECT_EQ(truncit(-2.5), -3);
  EXPECT_EQ(roundit(2.5), 3);
  EXPECT_EQ(roundit(-2.5), -3);
  EXPECT_EQ(roundit(2.4), 2);
  EXPECT_DOUBLE_EQ(angdec(10, 30, 36), 10.51);
  EXPECT_DOUBLE_EQ(angdec(0, -30, 0), -0.5);
  EXPECT_DOUBLE_EQ(angdec(-10, 30, 0), -10.5);
}

}  // namespace
}  // namespace talvenor
