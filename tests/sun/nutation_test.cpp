#include "sun/nutation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/texttable.h"
#include "sun/nut106.h"

namespace talvenor {
namespace {

// The nine numbers of one term as Nutation reads them from its table row.
struct Row {
  int l, lp, f, d, om, s;
  double sp;
  int c;
  double cp;
};

Row readRow(int i) {
  const char* t = &nut106[0][0];
  return {iarr35(t, i, 0, 2),   iarr35(t, i, 2, 4),   iarr35(t, i, 4, 6),
          iarr35(t, i, 6, 8),   iarr35(t, i, 8, 10),  iarr35(t, i, 10, 17),
          farr35(t, i, 17, 23), iarr35(t, i, 23, 29), farr35(t, i, 29, 35)};
}

void expectRow(const Row& got, const Row& want, int i) {
  SCOPED_TRACE("row " + std::to_string(i));
  EXPECT_EQ(got.l, want.l);
  EXPECT_EQ(got.lp, want.lp);
  EXPECT_EQ(got.f, want.f);
  EXPECT_EQ(got.d, want.d);
  EXPECT_EQ(got.om, want.om);
  EXPECT_EQ(got.s, want.s);
  EXPECT_EQ(got.sp, want.sp);
  EXPECT_EQ(got.c, want.c);
  EXPECT_EQ(got.cp, want.cp);
}

TEST(Nut106, RowsAre34CharactersAndANul) {
  for (int i = 0; i < nut106Rows; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(std::strlen(nut106[i]), 34u);
    EXPECT_EQ(nut106[i][33], ' ');
  }
}

TEST(Nut106, SampleRowsReadAsTheirTerms) {
  const struct {
    int row;
    Row want;
  } cases[] = {
      {0, {0, 0, 0, 0, 1, -171996, -174.2, 92025, 8.9}},
      {1, {0, 0, 2, -2, 2, -13187, -1.6, 5736, -3.1}},
      {2, {0, 0, 2, 0, 2, -2274, -0.2, 977, -0.5}},
      {3, {0, 0, 0, 0, 2, 2062, 0.2, -895, 0.5}},
      {4, {0, -1, 0, 0, 0, -1426, 3.4, 54, -0.1}},
      {10, {-1, 0, 0, 2, 0, 158, 0.0, -1, 0.0}},
      {18, {-2, 0, 0, 2, 0, -48, 0.0, 1, 0.0}},
      {105, {0, 1, 0, 1, 0, 1, 0.0, 0, 0.0}},
  };
  for (const auto& c : cases) expectRow(readRow(c.row), c.want, c.row);
}

TEST(Nut106, AMultiplierFieldStopsAtTheNextFieldsMinusSign) {
  // Row 4 begins " 0-1": the range [0,2] holds blank, 0, minus.
  EXPECT_EQ(std::string(nut106[4], 3), " 0-");
  EXPECT_EQ(iarr35(&nut106[0][0], 4, 0, 2), 0);
  EXPECT_EQ(iarr35(&nut106[0][0], 4, 2, 4), -1);
}

// Every row against the published terms; rows 4, 10 and 18 carry their term
// with the multipliers, S and S' negated.
TEST(Nut106, MatchesThePublishedTerms) {
  std::ifstream file(TALVENOR_DATA_DIR "/nutation/iau1980.txt");
  ASSERT_TRUE(file.good());
  std::vector<Row> published;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    Row r{};
    in >> r.l >> r.lp >> r.f >> r.d >> r.om >> r.s >> r.sp >> r.c >> r.cp;
    ASSERT_FALSE(in.fail()) << line;
    published.push_back(r);
  }
  ASSERT_EQ(published.size(), static_cast<size_t>(nut106Rows));
  for (int i = 0; i < nut106Rows; ++i) {
    Row want = published[i];
    if (i == 4 || i == 10 || i == 18) {
      want = {-want.l, -want.lp,       -want.f, -want.d, -want.om,
              -want.s, -want.sp + 0.0, want.c,  want.cp};
    }
    expectRow(readRow(i), want, i);
  }
}

struct NutationCase {
  double T;
  double dpsi, dpsiArcsec, deps, depsArcsec, eps0, eps;
};

TEST(Nutation, WorkedValues) {
  const NutationCase cases[] = {
      {0.0, -0.003867607, -13.9234, -0.001603836, -5.7738, 23.439291111, 23.437687275},
      {-0.1, 0.003287640, 11.8355, 0.001778142, 6.4013, 23.440591368, 23.442369510},
  };
  for (const NutationCase& c : cases) {
    SCOPED_TRACE("T = " + std::to_string(c.T));
    double dpsi = 0, deps = 0, eps0 = 0, eps = 0;
    Nutation(c.T, &dpsi, &deps, &eps0, &eps);
    EXPECT_NEAR(dpsi, c.dpsi, 5e-10);
    EXPECT_NEAR(dpsi * 3600, c.dpsiArcsec, 5e-5);
    EXPECT_NEAR(deps, c.deps, 5e-10);
    EXPECT_NEAR(deps * 3600, c.depsArcsec, 5e-5);
    EXPECT_NEAR(eps0, c.eps0, 5e-10);
    EXPECT_NEAR(eps, c.eps, 5e-10);
    EXPECT_EQ(eps, eps0 + deps);
  }
}

TEST(Nutation, MeanObliquityAtJ2000IsTheConstantTerm) {
  double dpsi = 0, deps = 0, eps0 = 0, eps = 0;
  Nutation(0.0, &dpsi, &deps, &eps0, &eps);
  EXPECT_EQ(eps0, 84381.448 / 3600);
}

TEST(Nutation, NanGivesNan) {
  double dpsi = 0, deps = 0, eps0 = 0, eps = 0;
  Nutation(std::nan(""), &dpsi, &deps, &eps0, &eps);
  EXPECT_TRUE(std::isnan(dpsi));
  EXPECT_TRUE(std::isnan(deps));
  EXPECT_TRUE(std::isnan(eps0));
  EXPECT_TRUE(std::isnan(eps));
}

// J. Meeus, Astronomical Algorithms, 2nd ed. 1998, examples 12.a and 22.a:
// 1987 April 10, 0h UT, mean sidereal time 13h10m46.3668s; with the nutation
// in longitude -3.788" and the true obliquity 23 26' 36.850" the equation of
// the equinoxes is -0.2317 s and the apparent sidereal time 13h10m46.1351s.
TEST(ApparentSiderealTime, MeeusExample) {
  const double deltaPsi = -3.788 / 3600;
  const double eps = 23 + 26 / 60.0 + 36.850 / 3600;
  const double gast = apparentSiderealTime(2446895.5, deltaPsi, eps);
  const double want = (13 + 10 / 60.0 + 46.1351 / 3600) * 15;
  EXPECT_NEAR(gast, want, 0.00005 / 240);  // half a unit of the book's 0.0001 s
}

TEST(ApparentSiderealTime, NoNutationLeavesTheMeanSiderealTime) {
  // 1987 April 10, 0h UT, 13h10m46.3668s (Meeus, example 12.a).
  const double want = (13 + 10 / 60.0 + 46.3668 / 3600) * 15;
  EXPECT_NEAR(apparentSiderealTime(2446895.5, 0.0, 23.44), want, 0.00005 / 240);
}

TEST(ApparentSiderealTime, StaysInsideOneTurn) {
  // 2000 January 1, 17h17m17.7s UT: the mean sidereal time is 0.0015 degree
  // (0.36 s of time) past 0h, less than the equation of the equinoxes of that
  // day (-0.85 s), so the apparent time falls just below 24h.
  const double jd = 2451545.0 + 0.2203436;
  const double gast = apparentSiderealTime(jd, -13.92 / 3600, 23.4377);
  EXPECT_GE(gast, 359.99);
  EXPECT_LT(gast, 360);
}

TEST(Aberration, Constants) {
  double kappa = 0, perihelion = 0, ecc = 0;
  Aberration(0.0, &kappa, &perihelion, &ecc);
  EXPECT_EQ(kappa, 0.0056932);
  EXPECT_EQ(perihelion, 102.93735);
  EXPECT_EQ(ecc, 0.016708634);
  Aberration(1.0, &kappa, &perihelion, &ecc);
  EXPECT_EQ(kappa, 0.0056932);
  EXPECT_NEAR(perihelion, 104.65727, 5e-6);
  EXPECT_NEAR(ecc, 0.0166664703, 5e-11);
}

// The FK5 correction at the angles where its published expression (Meeus,
// eq. 32.3) gives round values: dL = -0.09033" on the ecliptic, and
// dB = 0.03916" (cos L' - sin L').
TEST(FK5Correction, ValuesOfTheFormula) {
  constexpr double pi = 3.141592653589793;
  EXPECT_EQ(fk5LongitudeCorrection(0.0, 0.0), -0.09033);
  EXPECT_EQ(fk5LongitudeCorrection(2.0, 0.0), -0.09033);
  EXPECT_NEAR(fk5LongitudeCorrection(0.0, pi / 4), -0.09033 + 0.03916, 1e-16);
  EXPECT_NEAR(fk5LongitudeCorrection(pi, pi / 4), -0.09033 - 0.03916, 1e-16);
  EXPECT_NEAR(fk5LongitudeCorrection(pi / 4, -pi / 4), -0.09033 - 0.03916 * std::sqrt(2.0), 1e-16);
  EXPECT_EQ(fk5LatitudeCorrection(0.0), 0.03916);
  EXPECT_NEAR(fk5LatitudeCorrection(pi / 4), 0, 1e-17);
  EXPECT_NEAR(fk5LatitudeCorrection(pi / 2), -0.03916, 1e-17);
  EXPECT_NEAR(fk5LatitudeCorrection(pi), -0.03916, 1e-17);
  EXPECT_NEAR(fk5LatitudeCorrection(-pi / 4), 0.03916 * std::sqrt(2.0), 1e-16);
}

TEST(FK5Correction, SunLongitude) {
  const double shift = 0.09033 / 3600;  // degrees
  EXPECT_NEAR(sunLongitudeFK5(0.0), 180 - shift, 1e-12);
  EXPECT_NEAR(sunLongitudeFK5(190.0), 10 - shift, 1e-12);
  EXPECT_NEAR(sunLongitudeFK5(-170.0), 10 - shift, 1e-12);
  // Just past the equinox the shift takes the Sun back below 360 degrees.
  EXPECT_NEAR(sunLongitudeFK5(180.00001), 360 + 0.00001 - shift, 1e-10);
  EXPECT_LT(sunLongitudeFK5(180.00001), 360);
  // The planets' rounding of the same shift is 0.09", within 0.001".
  EXPECT_NEAR(fk5SunLongitudeShiftOfPlanets * 3600, 0.09033, 0.001);
}

TEST(HorizontalParallax, SolarParallaxOverTheDistance) {
  // 8.794" at one astronomical unit, in minutes of arc.
  EXPECT_NEAR(horizontalParallax(1.0), 8.794 / 60, 1e-16);
  EXPECT_NEAR(horizontalParallax(0.98329), 8.9434 / 60, 0.00005 / 60);  // the Sun at perihelion
  EXPECT_NEAR(horizontalParallax(0.2666), 32.9857 / 60, 0.00005 / 60);  // Venus near conjunction
  EXPECT_NEAR(horizontalParallax(2.0), horizontalParallax(1.0) / 2, 1e-17);
}

}  // namespace
}  // namespace talvenor
