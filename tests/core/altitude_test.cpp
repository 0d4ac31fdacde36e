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

}  // namespace
}  // namespace talvenor
