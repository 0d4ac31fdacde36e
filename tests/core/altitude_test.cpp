#include "core/altitude.h"

#include <gtest/gtest.h>

#include <cmath>

namespace talvenor {
namespace {

TEST(HcAz, WorkedExamples) {
  const struct {
    double gha, lha, hc, zn;
  } cases[] = {
      {100, 30, 57.48508, 240.93881},  // west of the meridian
      {10, 300, 35.43433, 92.81457},
  };
  for (const auto& c : cases) {
    double lha, hc, zn;
    HcAz(40, -70, 20, c.gha, &lha, &hc, &zn);
    EXPECT_NEAR(lha, c.lha, 1e-9);
    EXPECT_NEAR(hc, c.hc, 5e-6);
    EXPECT_NEAR(zn, c.zn, 5e-6);
  }
}

TEST(HcAz, MeridianKeepsZLhaJustWestMirrorsIt) {
  double lha, hc, zn;
  HcAz(40, 0, 20, 0, &lha, &hc, &zn);  // LHA 0: due south, Zn = Z
  EXPECT_EQ(lha, 0);
  EXPECT_NEAR(zn, 180, 1e-5);
  HcAz(60, 0, 40, 180, &lha, &hc, &zn);  // LHA 180: below the pole, Zn = Z
  EXPECT_EQ(lha, 180);
  EXPECT_NEAR(zn, 0, 1e-5);
  // Just west of the meridian the azimuth is 360 - Z, just east of it Z.
  HcAz(40, 0, 20, 0.0001, &lha, &hc, &zn);
  EXPECT_GT(zn, 180.0001);
  EXPECT_LT(zn, 180.001);
  HcAz(40, 0, 20, 359.9999, &lha, &hc, &zn);
  EXPECT_LT(zn, 179.9999);
  EXPECT_GT(zn, 179.999);
}

TEST(HcAz, ZenithAndPoleGiveNumbers) {
  const struct {
    double lat, dec, gha;
  } cases[] = {
      {40, 40, 0}, {-33.3, -33.3, 0}, {90, 20, 45}, {-90, -10, 200}, {23.44, 23.44, 359.9999999},
  };
  for (const auto& c : cases) {
    double lha, hc, zn;
    HcAz(c.lat, 0, c.dec, c.gha, &lha, &hc, &zn);
    EXPECT_FALSE(std::isnan(hc)) << c.lat;
    EXPECT_FALSE(std::isnan(zn)) << c.lat;
    EXPECT_GE(zn, 0);
    EXPECT_LE(zn, 360);
  }
}

struct Correction {
  double ho, p, dip, r, sd, total;
};

Correction correct(int body, double lat, double zn, double hs, double ic, double t, double pr,
                   double h, double sdSun, double hp) {
  Correction c{};
  c.ho =
      BESCHICKUNG(body, lat, zn, hs, ic, t, pr, h, sdSun, hp, &c.p, &c.dip, &c.r, &c.sd, &c.total);
  return c;
}

TEST(Beschickung, SunLowerLimb) {
  const Correction c = correct(0, -49.283333, 60, 27 + 2.0 / 60, 2.0, 15, 1013.25, 20, 16.05, 0.15);
  EXPECT_NEAR(c.dip, 7.87, 0.005);
  EXPECT_NEAR(c.r, 1.89, 0.005);
  EXPECT_NEAR(c.sd, 16.05, 1e-12);
  EXPECT_NEAR(c.p, 0.13, 0.005);
  EXPECT_NEAR(c.ho, 27.17415, 5e-6);
  EXPECT_NEAR(c.total, 8.45, 0.005);
  const double ha = 27 + 2.0 / 60 + 2.0 / 60 - c.dip / 60;
  EXPECT_NEAR(ha, 26.93548, 5e-6);
}

TEST(Beschickung, MoonLimbs) {
  const Correction lower = correct(2, 40, 120, 35.5, -1.5, 10, 1020, 3, 0, 58.0);
  EXPECT_NEAR(lower.dip, 3.05, 0.005);
  EXPECT_NEAR(lower.r, 1.35, 0.005);
  EXPECT_NEAR(lower.sd, 15.96, 0.005);
  EXPECT_NEAR(lower.p, 47.00, 0.005);
  EXPECT_NEAR(lower.ho, 36.45077, 5e-6);
  EXPECT_NEAR(lower.total, 57.05, 0.005);
  const Correction upper = correct(3, 40, 120, 35.5, -1.5, 10, 1020, 3, 0, 58.0);
  EXPECT_NEAR(upper.p, 47.31, 0.005);
  EXPECT_NEAR(upper.ho, 35.92391, 5e-6);
  EXPECT_NEAR(upper.total, 25.43, 0.005);
}

TEST(Beschickung, StarAtLowAltitude) {
  const Correction c = correct(8, 40, 120, 10.25, 0, 15, 1013.25, 0, 16.0, 0);
  EXPECT_NEAR(c.r, 5.15, 0.005);
  EXPECT_NEAR(c.ho, 10.16530, 5e-6);
  EXPECT_NEAR(c.total, -5.08, 0.005);
  EXPECT_EQ(c.p, 0);
  EXPECT_EQ(c.sd, 0);
  const double f = 283.15 * 1013.25 / (288.15 * 1010);
  EXPECT_NEAR(c.ho, 10.25 - f * c.r / 60, 1e-12);
}

TEST(Beschickung, RefractionFormulaFollowsTheSextantAltitude) {
  // Hs 14.99 with an index correction lifting Ha above 15 keeps the low formula.
  const Correction low = correct(8, 40, 120, 14.99, 60, 15, 1013.25, 0, 0, 0);
  const double ha = 14.99 + 1;
  const double lowFormula =
      (34.133 + 4.197 * ha + 0.00428 * ha * ha) / (1 + 0.505 * ha + 0.0845 * ha * ha);
  EXPECT_DOUBLE_EQ(low.r, lowFormula);
  const Correction standard = correct(8, 40, 120, 15.0, 0, 15, 1013.25, 0, 0, 0);
  const double t = std::tan(0.017453292519943278 * 15.0);
  EXPECT_DOUBLE_EQ(standard.r, 0.96474 / t - 0.00113 / (t * t * t));
}

TEST(Beschickung, UpperLimbSubtractsAndLargeCodesAreTheCentre) {
  const Correction lower = correct(0, 0, 0, 40, 0, 15, 1013.25, 0, 16, 0);
  const Correction upper = correct(1, 0, 0, 40, 0, 15, 1013.25, 0, 16, 0);
  const Correction centre = correct(9, 0, 0, 40, 0, 15, 1013.25, 0, 16, 0);
  EXPECT_NEAR(lower.total - centre.total, 16, 1e-9);
  EXPECT_NEAR(centre.total - upper.total, 16, 1e-9);
  EXPECT_EQ(upper.sd, 16);
  EXPECT_EQ(centre.sd, 0);
}

TEST(Beschickung, ASightThatLeavesNoAltitudeGivesNoNumber) {
  // Eye at sea level, standard air. The formula from 15 deg up divides by
  // tan Ha: it has a pole on the horizon and gives a negative refraction
  // below atan(sqrt(0.00113 / 0.96474)) = 1.96014 deg; the low-altitude
  // formula's numerator turns negative below -8.20131 deg. Ho beyond +-90 deg,
  // or an apparent altitude beyond the zenith, is no altitude either.
  const struct {
    int body;
    double hs, ic;  // degrees, minutes of arc
    bool reduced;
    const char* what;
  } cases[] = {
      {8, 15, -900, false, "Ha 0 on the formula from 15 deg up"},
      {8, 15, -899.99, false, "Ha 0.0002 deg: a refraction of -19 million degrees"},
      {8, 15, -960, false, "Ha -1 deg on the formula from 15 deg up"},
      {8, 15, (1.955 - 15) * 60, false, "Ha 1.955 deg: a negative refraction"},
      {8, 15, (1.965 - 15) * 60, true, "Ha 1.965 deg: a positive refraction"},
      {8, 15 - 1.0 / 60, -900, true, "Ha -0.0167 deg on the low-altitude formula"},
      {8, 5, (-8.19 - 5) * 60, true, "Ha -8.19 deg on the low-altitude formula"},
      {8, 5, (-8.21 - 5) * 60, false, "Ha -8.21 deg: a negative refraction"},
      {8, 95, 0, false, "Hs 95 deg: Ho above 90"},
      {8, 180, 0, false, "Hs 180 deg"},
      {8, 90, 0, true, "Hs 90 deg: Ho 90 deg exactly"},
      {8, 89 + 50.0 / 60, 0, true, "a star 10' from the zenith"},
      {0, 89 + 50.0 / 60, 0, false, "the Sun's lower limb: Ho 90.1 deg"},
      {1, 90 + 10.0 / 60, 0, false, "the Sun's upper limb: Ha above 90 deg, Ho 89.9 deg"},
      {8, 300, -900, false, "Hs 300, Ho 285 deg"},
  };
  for (const auto& c : cases) {
    const Correction got = correct(c.body, 40, 120, c.hs, c.ic, 15, 1013.25, 0, 16, 0);
    EXPECT_EQ(std::isfinite(got.ho), c.reduced) << c.what << ": Ho " << got.ho;
    if (c.reduced) {
      EXPECT_LE(std::fabs(got.ho), 90) << c.what;
    } else {
      EXPECT_TRUE(std::isnan(got.ho)) << c.what;
    }
  }
}

TEST(Beschickung, RefractionHoldsWhereItLiftsTheBody) {
  // The formula from 15 deg up, chosen by Hs: from its zero at 1.96014 deg
  // to the zenith; the low-altitude formula from -8.20131 deg to the zenith.
  EXPECT_FALSE(refractionHolds(15, 0));
  EXPECT_FALSE(refractionHolds(15, -0.001));
  EXPECT_FALSE(refractionHolds(15, 1.9601));
  EXPECT_TRUE(refractionHolds(15, 1.9602));
  EXPECT_TRUE(refractionHolds(15, 90));
  EXPECT_FALSE(refractionHolds(15, 90.0001));
  EXPECT_TRUE(refractionHolds(14.99, -8.2013));
  EXPECT_FALSE(refractionHolds(14.99, -8.2014));
  EXPECT_TRUE(refractionHolds(14.99, 0));
  EXPECT_TRUE(refractionHolds(14.99, 90));
  EXPECT_FALSE(refractionHolds(14.99, 90.0001));
  EXPECT_FALSE(refractionHolds(14.99, std::nan("")));
}

}  // namespace
}  // namespace talvenor
