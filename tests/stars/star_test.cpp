#include "stars/star.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/angles.h"
#include "stars/catalog.h"
#include "sun/nutation.h"

namespace talvenor {
namespace {

struct Place {
  double dec, gha, gast, ra, sha;
};

Place place(int star, double deltaT, int year, int month, int day, int hour, int minute,
            int second) {
  Place p{};
  EXPECT_EQ(starseph(star, deltaT, year, month, day, hour, minute, second, &p.dec, &p.gha, &p.gast,
                     &p.ra, &p.sha),
            star);
  return p;
}

TEST(Starseph, SiriusAtTheStartOf2024) {
  for (double deltaT : {0.0, 69.2, 180.0}) {
    const Place p = place(53, deltaT, 2024, 1, 1, 0, 0, 0);
    EXPECT_NEAR(p.dec, -16.7487, 0.0005) << deltaT;
    EXPECT_NEAR(p.ra, 101.5559, 0.0005) << deltaT;
    EXPECT_NEAR(p.sha, 258.4441, 0.0005) << deltaT;
  }
}

TEST(Starseph, AcruxComesBackWithANegativeRightAscension) {
  const Place p = place(2, 69.2, 2024, 1, 1, 0, 0, 0);
  EXPECT_LT(p.ra, -172.5);
  EXPECT_GT(p.ra, -173.5);
  EXPECT_NEAR(p.sha, -p.ra, 1e-9);
}

// Angular distance between two places, seconds of arc.
double separation(double ra1, double dec1, double ra2, double dec2) {
  const double c = sind(dec1) * sind(dec2) + cosd(dec1) * cosd(dec2) * cosd(ra1 - ra2);
  return std::acos(std::fmin(1.0, c)) * 180.0 / 3.141592653589793 * 3600.0;
}

// At J2000.0 itself (JDE 2451545.0) proper motion and precession vanish: the
// place differs from the catalogue only by parallax (below 1"), nutation (at
// most about 18" in longitude and 10" in obliquity) and aberration (20.5").
TEST(Starseph, AtJ2000OnlyParallaxNutationAndAberrationRemain) {
  for (int star = 0; star < starCount; ++star) {
    const Place p = place(star, 0.0, 2000, 1, 1, 12, 0, 0);
    const StarEntry e = parseStarEntry(star);
    const double moved = separation(p.ra, p.dec, e.ra * 15.0, e.dec);
    EXPECT_LT(moved, 50.0) << star;
    EXPECT_GT(moved, 1.0) << star;
  }
}

// Polaris (43) and its dummy copy (58) differ only in the radial velocity,
// whose factor vanishes at J2000.0 and not later.
TEST(Starseph, RadialVelocityActsOnlyAwayFromJ2000) {
  const Place a = place(43, 0.0, 2000, 1, 1, 12, 0, 0);
  const Place b = place(dummyStar, 0.0, 2000, 1, 1, 12, 0, 0);
  EXPECT_EQ(a.ra, b.ra);
  EXPECT_EQ(a.dec, b.dec);
  const Place c = place(43, 0.0, 2100, 1, 1, 12, 0, 0);
  const Place d = place(dummyStar, 0.0, 2100, 1, 1, 12, 0, 0);
  EXPECT_NE(c.ra, d.ra);
  EXPECT_NE(c.dec, d.dec);
}

TEST(Starseph, OutputsStayInTheirRanges) {
  const int dates[][6] = {
      {1850, 3, 1, 6, 30, 0}, {1989, 10, 19, 1, 45, 11},  {2000, 1, 1, 12, 0, 0},
      {2024, 1, 1, 0, 0, 0},  {2199, 12, 31, 23, 59, 59},
  };
  for (const auto& d : dates) {
    for (int star = 0; star < starCount; ++star) {
      const Place p = place(star, 69.0, d[0], d[1], d[2], d[3], d[4], d[5]);
      SCOPED_TRACE(::testing::Message() << "star " << star << " year " << d[0]);
      EXPECT_GE(p.gha, 0.0);
      EXPECT_LT(p.gha, 360.0);
      EXPECT_GE(p.gast, 0.0);
      EXPECT_LT(p.gast, 360.0);
      EXPECT_GE(p.sha, 0.0);
      EXPECT_LT(p.sha, 360.0);
      EXPECT_GT(p.ra, -180.0);
      EXPECT_LE(p.ra, 180.0);
      EXPECT_GE(p.dec, -90.0);
      EXPECT_LE(p.dec, 90.0);
      EXPECT_EQ(p.gha, norm360(p.gast - p.ra));
      EXPECT_EQ(p.sha, norm360(360.0 - p.ra));
    }
  }
}

// The apparent sidereal time is the mean one plus the nutation term, and the
// same whichever star is reduced.
TEST(Starseph, SiderealTimeIsMeanPlusNutationForEveryStar) {
  const double deltaT = 69.2;
  const double jd = julday(2024, 1, 1, 0, 0, 0);
  const double T = ((jd + deltaT / 86400.0) - 2451545.0) / 36525.0;
  double dpsi, deps, eps0, eps;
  Nutation(T, &dpsi, &deps, &eps0, &eps);
  const double expected = norm360(green0mean(jd) + dpsi * cosd(eps));
  for (int star = 0; star < starCount; ++star) {
    EXPECT_EQ(place(star, deltaT, 2024, 1, 1, 0, 0, 0).gast, expected) << star;
  }
}

TEST(Starseph, NumbersOutsideTheCatalogueReduceTheDummyRow) {
  const Place dummy = place(dummyStar, 69.2, 2024, 1, 1, 0, 0, 0);
  for (int star : {-1, 60, 1000, INT_MIN, INT_MAX}) {
    const Place p = place(star, 69.2, 2024, 1, 1, 0, 0, 0);
    EXPECT_EQ(p.ra, dummy.ra) << star;
    EXPECT_EQ(p.dec, dummy.dec) << star;
  }
}

}  // namespace
}  // namespace talvenor
