#include "navigator/reduction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/altitude.h"
#include "moon/moon.h"
#include "planets/planet.h"
#include "stars/star.h"
#include "sun/sun.h"
#include "testsupport.h"

namespace talvenor {
namespace {

using testing::ScriptedConsole;

Sight sightOf(int body, int star = 0) {
  Sight s{};
  s.time = {1992, 12, 20, 0, 0, 0};
  s.DeltaT = 57;
  s.body = body;
  s.star = star;
  s.latitude = 40;
  s.longitude = -70;
  s.hs = 30;
  s.indexCorrection = 1.5;
  s.heightOfEye = 4;
  s.temperature = 10;
  s.pressure = 1020;
  return s;
}

struct Place {
  double dec, gha, gast, ra, hp, sd, jde, sha;
};

Place sun(const Sight& s) {
  Place p{};
  const UtcDateTime& t = s.time;
  suneph(s.DeltaT, t.year, t.month, t.day, t.hour, t.minute, t.second, &p.dec, &p.gha, &p.gast,
         &p.ra, &p.hp, &p.sd, &p.jde);
  return p;
}

// Checks that the reduction used `place` with the given HP and Sun semi-diameter.
void expectReducedWith(const Sight& s, const ReducedSight& r, const Place& place, double hp,
                       double sunSd) {
  EXPECT_EQ(r.dec, place.dec);
  EXPECT_EQ(r.gha, place.gha);
  EXPECT_EQ(r.hp, hp);
  double lha, hc, zn;
  HcAz(s.latitude, s.longitude, place.dec, place.gha, &lha, &hc, &zn);
  EXPECT_EQ(r.hc, hc);
  EXPECT_EQ(r.zn, zn);
  double p, dip, refr, sd, total;
  const double ho = BESCHICKUNG(s.body, s.latitude, zn, s.hs, s.indexCorrection, s.temperature,
                                s.pressure, s.heightOfEye, sunSd, hp, &p, &dip, &refr, &sd, &total);
  EXPECT_EQ(r.ho, ho);
  EXPECT_EQ(r.intercept, (ho - hc) * 60);
  EXPECT_EQ(r.ha, s.hs + s.indexCorrection / 60 - dip / 60 + sd / 60);
  const Place theSun = sun(s);
  EXPECT_EQ(r.sunRa, theSun.ra);
  EXPECT_EQ(r.sunJde, theSun.jde);
}

TEST(Reduction, SunLimbsUseTheSunsParallaxAndSemiDiameter) {
  for (int body : {0, 1}) {
    const Sight s = sightOf(body);
    ScriptedConsole con("");
    const Place p = sun(s);
    expectReducedWith(s, reduceSight(con.con, s), p, p.hp, p.sd);
  }
}

TEST(Reduction, LargeBodyCodesAreTheSunsCentre) {
  const Sight s = sightOf(9);
  ScriptedConsole con("");
  const ReducedSight r = reduceSight(con.con, s);
  expectReducedWith(s, r, sun(s), 0, 0);
  EXPECT_EQ(r.semiDiameter, 0);
  EXPECT_EQ(r.parallax, 0);
}

TEST(Reduction, MoonPlanetAndStar) {
  {
    const Sight s = sightOf(2);
    const UtcDateTime& t = s.time;
    ScriptedConsole quiet("");
    Place p{};
    mooneph(quiet.con, s.DeltaT, t.year, t.month, t.day, t.hour, t.minute, t.second, &p.dec, &p.gha,
            &p.gast, &p.ra, &p.hp, &p.sd);
    ScriptedConsole con("");
    expectReducedWith(s, reduceSight(con.con, s), p, p.hp, 0);
    EXPECT_EQ(con.printed(), quiet.printed());  // the Moon's separator
  }
  {
    const Sight s = sightOf(5);
    const UtcDateTime& t = s.time;
    Place p{};
    planeteph(5, s.DeltaT, t.year, t.month, t.day, t.hour, t.minute, t.second, &p.dec, &p.gha,
              &p.gast, &p.ra, &p.hp);
    ScriptedConsole con("");
    expectReducedWith(s, reduceSight(con.con, s), p, p.hp, 0);
  }
  {
    const Sight s = sightOf(8, 53);
    const UtcDateTime& t = s.time;
    Place p{};
    starseph(53, s.DeltaT, t.year, t.month, t.day, t.hour, t.minute, t.second, &p.dec, &p.gha,
             &p.gast, &p.ra, &p.sha);
    ScriptedConsole con("");
    const ReducedSight r = reduceSight(con.con, s);
    expectReducedWith(s, r, p, 0, 0);
    EXPECT_EQ(r.sha, p.sha);
  }
}

TEST(Reduction, SightBelowTheHorizonKeepsItsSign) {
  // A star on the horizon seen from a high bridge: Hs 0 deg 20', no index
  // error, 40 m height of eye, standard air. Dip 1.76' * sqrt(40) = 11.1'
  // and about 32' of refraction at an apparent altitude of 9' (the almanac's
  // tables) put the star 23' below the horizon.
  Sight s = sightOf(8, 53);
  s.hs = 20.0 / 60;
  s.indexCorrection = 0;
  s.heightOfEye = 40;
  s.temperature = 15;
  s.pressure = 1013.25;
  ScriptedConsole con("");
  const ReducedSight r = reduceSight(con.con, s);
  EXPECT_NEAR(r.ho * 60, -23, 0.5);
  EXPECT_EQ(r.hoDegrees, 0);
  EXPECT_NEAR(r.hoMinutes, r.ho * 60, 1e-12);
  // The intercept measures from the signed altitude: made positive it would
  // move the line of position by 46 nautical miles.
  EXPECT_DOUBLE_EQ(r.intercept, (r.ho - r.hc) * 60);
}

TEST(Reduction, ASightThatLeavesNoAltitudeCannotBeReduced) {
  // Eye at sea level. Hs 15 deg brought down to an apparent altitude of 0 by
  // an index correction of -900', or of 0.0167 deg by -899' (where the
  // formula for 15 deg and more gives a refraction of about -7.7e5
  // degrees), and Hs 95 deg (Ho above 90 deg): every body gives no altitude,
  // and says so. Hs 15 deg at Ic -780' (Ha 2 deg), and Hs 14 deg 59' at
  // Ic -900' (the low-altitude formula, Ha just below the horizon), are
  // reduced.
  const struct {
    double hs, ic;
    bool reduced;
  } cases[] = {
      {15, -900, false}, {15, -899, false},           {95, 0, false},
      {15, -780, true},  {15 - 1.0 / 60, -900, true},
  };
  for (int body = 0; body <= 8; ++body) {
    for (const auto& c : cases) {
      Sight s = sightOf(body, 53);
      s.hs = c.hs;
      s.indexCorrection = c.ic;
      s.heightOfEye = 0;
      ScriptedConsole con("");
      const ReducedSight r = reduceSight(con.con, s);
      EXPECT_EQ(isReduced(r), c.reduced) << body << " " << c.hs << " " << c.ic;
      if (c.reduced) {
        EXPECT_LE(std::fabs(r.ho), 90) << body;
      }
    }
  }
}

}  // namespace
}  // namespace talvenor
