// The shared constants against their published values, and the two ways of
// turning arc seconds into radians.
#include "core/constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace talvenor {
namespace {

// ERFA's ERFA_DAS2R, arc seconds to radians.
constexpr double erfaDas2r = 4.848136811095359935899141e-6;

TEST(Constants, RadiansPerArcsecondIsTheNearestDouble) {
  EXPECT_EQ(radiansPerArcsecond, erfaDas2r);
  EXPECT_EQ(radiansPerArcsecond, radiansPerDegree / 3600);
}

TEST(Constants, ArcsecondsViaDegreesRoundTwice) {
  // Both ways agree with the exact product to a rounding or two...
  for (double x : {0.03916, 0.09033, 1.0, 7.0, 47.0029, 5029.0966, -1296000.0}) {
    const double exact = x * erfaDas2r;
    EXPECT_NEAR(arcsecondsToRadiansViaDegrees(x), exact, 2 * std::fabs(exact) * 0x1p-53) << x;
    EXPECT_NEAR(x * radiansPerArcsecond, exact, std::fabs(exact) * 0x1p-53) << x;
  }
  // ...but not always in the last bit: 7" and 0.03916" come out one unit
  // apart, which is why the program keeps both.
  EXPECT_NE(arcsecondsToRadiansViaDegrees(7.0), 7.0 * radiansPerArcsecond);
  EXPECT_NE(arcsecondsToRadiansViaDegrees(0.03916), 0.03916 * radiansPerArcsecond);
  EXPECT_EQ(arcsecondsToRadiansViaDegrees(1.0), radiansPerArcsecond);
}

TEST(Constants, ObliquityOfJ2000) {
  // 84381.448", the IAU 1976 value (Lieske et al. 1977), to 9 and 8 decimals
  // of a degree.
  const double exact = 84381.448 / 3600;
  EXPECT_NEAR(obliquityJ2000, exact, 5e-10);
  EXPECT_NEAR(obliquityJ2000OfSunrise, exact, 5e-9);
  EXPECT_NE(obliquityJ2000, obliquityJ2000OfSunrise);
}

TEST(Constants, DegreeFactorsOfTheSailings) {
  // 2 pi / 360 with pi to 11 decimals, as the running fix was written (pi11
  // lies 2.1e-13 above pi), and with pi to 13 decimals for the rhumb line
  // (2.1e-14 above).
  EXPECT_EQ(radiansPerDegreeOfRunningFix, 0.017453292519944444);
  EXPECT_NEAR(radiansPerDegreeOfRunningFix, 3.14159265358979323846 / 180, 1.2e-15);
  EXPECT_NEAR(radiansPerDegreeOfRhumbLine, 3.14159265358979323846 / 180, 1.2e-16);
}

TEST(Constants, HoursPerRadianOfSunrise) {
  EXPECT_NEAR(hoursPerRadianOfSunrise, 12 / 3.14159265358979323846, 5e-6);
}

}  // namespace
}  // namespace talvenor
