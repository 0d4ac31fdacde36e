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
  // is no altitude either, nor is an apparent altitude past the zenith on
  // the low-altitude formula. Measured through the vertical, an upper limb
  // whose centre lies within a semi-diameter of the zenith is reduced.
  const struct {
    int body;
    double hs, ic;  // degrees, minutes of arc
    bool reduced;
    const char* what;
  } cases[] = {
      {8, 15, -900, false, "Ha 0 on the formula from 15 deg up"},
      {8, 15, -899.99, false, "Ha 0.00017 deg: a refraction of -7.7e11 degrees"},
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
      {1, 90 + 10.0 / 60, 0, true, "the Sun's upper limb measured past the zenith: Ho 89.9 deg"},
      {1, 90 + 17.0 / 60, 0, false, "the Sun's upper limb 17' past the zenith: Ho 90.02 deg"},
      {8, 90 + 10.0 / 60, 0, false, "a star measured past the zenith: Ho 90.2 deg"},
      {5, 90 + 1.0 / 60, 0, false, "Mars measured past the zenith: Ho 90.02 deg"},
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
  // The formula from 15 deg up, chosen by Hs: from its zero at
  // atan(sqrt(0.00113 / 0.96474)) = 1.96014 deg to the zenith, and, odd about
  // 90 deg, past the zenith to 180 - 1.96014 = 178.03986 deg, where its
  // negative value lifts the body toward the zenith; the low-altitude
  // formula from -8.20131 deg to the zenith.
  const struct {
    double hs, ha;
    bool holds;
  } cases[] = {
      {15, 0, false},       {15, -0.001, false},   {15, 1.9601, false},     {15, 1.9602, true},
      {15, 45, true},       {15, 90, true},        {15, 90.0001, true},     {15, 135, true},
      {15, 178.0398, true}, {15, 178.0399, false}, {15, 180, false},        {15, 181, false},
      {15, 300, false},     {15, -90, false},      {14.99, -8.2013, true},  {14.99, -8.2014, false},
      {14.99, 0, true},     {14.99, 90, true},     {14.99, 90.0001, false}, {14.99, 135, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(refractionHolds(c.hs, c.ha), c.holds) << "Hs " << c.hs << ", Ha " << c.ha;
  EXPECT_FALSE(refractionHolds(14.99, std::nan("")));
  EXPECT_FALSE(refractionHolds(15, std::nan("")));
}

TEST(Beschickung, AnUpperLimbMeasuredPastTheZenith) {
  // The Sun's upper limb at noon in the tropics, 2024-06-21 12:02 UT from
  // 23 deg 26' N: Hs 90 deg 13', no index error, height of eye 3 m, 15 deg C
  // and 1013.25 hPa. The Sun's distance, 1.0162351 au (ERFA, eraEpv00),
  // gives a semi-diameter of 959.63" / R = 15.738320' and a horizontal
  // parallax of 8.794" / R = 0.144225'. Worked by hand:
  //   dip  1.76' sqrt(3) = 3.048409'
  //   Ha   90.216667 - 0.050807 = 90.165860 deg
  //   R    0.96474' / tan Ha - 0.00113' / tan^3 Ha = -0.0027927' (tan Ha = -345.45)
  //   H1   Ha - 0.985810 R / 60 = 90.165906 deg, lifted toward the zenith
  //   H2   H1 - 15.738320' / 60 = 89.903600 deg
  //   Ho   H2 + parallax (0.0000 deg on azimuth 180) = 89.903599 deg, 89 deg 54.216'
  const Correction c =
      correct(1, 23 + 26.0 / 60, 180, 90 + 13.0 / 60, 0, 15, 1013.25, 3, 15.738320, 0.144225);
  EXPECT_NEAR(c.dip, 3.048409, 1e-6);
  EXPECT_NEAR(c.r, -0.0027927, 1e-7);
  EXPECT_NEAR(c.sd, 15.738320, 1e-9);
  EXPECT_NEAR(c.ho, 89.903599, 2e-6);
  EXPECT_NEAR(c.total, (89.903599 - (90 + 13.0 / 60)) * 60, 1e-4);

  // The Moon's upper limb at the same instant and place, Hs 90 deg 12'. Its
  // distance, 382258 km (ERFA, eraMoon98), gives a horizontal parallax of
  // asin(6378.14 / 382258) = 57.3630'. Worked by hand, with the limb's
  // geometry rather than the program's formula for it:
  //   Ha   90.2 - 0.050807 = 90.149193 deg; R -0.0026201'; H1 90.149234 deg
  //   SD   asin(0.2725 / d) = 15.8960', d the distance in Earth radii from
  //        the eye to the centre, which stands SD below the limb
  //   H2   H1 - SD = 89.884301 deg
  //   p    asin(sin HP cos H2) - f HP (sin 2 phi sin H2 + sin^2 phi cos H2)
  //        on azimuth 180 = -0.02459'
  //   Ho   89.883892 deg, 89 deg 53.03'
  const Correction moon =
      correct(3, 23 + 26.0 / 60, 180, 90 + 12.0 / 60, 0, 15, 1013.25, 3, 0, 57.363011);
  EXPECT_NEAR(moon.sd, 15.8960, 1e-3);
  EXPECT_NEAR(moon.p, -0.02459, 1e-4);
  EXPECT_NEAR(moon.ho, 89.883892, 2e-5);
}

}  // namespace
}  // namespace talvenor
