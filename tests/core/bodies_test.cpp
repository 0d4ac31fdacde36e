// The table of bodies: which planet each body code names.
#include "core/bodies.h"

#include <gtest/gtest.h>

#include <climits>

namespace talvenor {
namespace {

TEST(Bodies, PlanetCodesNameTheirPlanets) {
  EXPECT_EQ(bodyOf(4).planet, Planet::venus);
  EXPECT_EQ(bodyOf(5).planet, Planet::mars);
  EXPECT_EQ(bodyOf(6).planet, Planet::jupiter);
  EXPECT_EQ(bodyOf(7).planet, Planet::saturn);
}

// Codes from INT_MIN to INT_MAX are tried, and for each one a planet ephemeris and a named planet
// go together; outside 4 to 7 no planet is named.
TEST(Bodies, APlanetIsNamedExactlyWhereThePlanetEphemerisGivesThePlace) {
  for (int code : {INT_MIN, -8, -4, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, INT_MAX}) {
    const Body& body = bodyOf(code);
    EXPECT_EQ(body.ephemeris == Ephemeris::planet, body.planet != Planet::none) << code;
    if (code < 4 || code > 7) {
      EXPECT_EQ(body.planet, Planet::none) << code;
    }
  }
}

// Together with the test above, codes 0 to 3 and 8 are bodies that name no planet.
TEST(Bodies, OnlyTheCodesZeroToEightAreBodies) {
  for (int code : {INT_MIN, -1, 9, 12, INT_MAX}) EXPECT_FALSE(isBodyCode(code)) << code;
  for (int code = 0; code <= 8; ++code) EXPECT_TRUE(isBodyCode(code)) << code;
}

}  // namespace
}  // namespace talvenor
