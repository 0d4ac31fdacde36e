/*
 * Reduces one sight to an intercept. suneph runs first, and its right ascension and JDE are stored
 * for the report. The body's ephemeris then overwrites the place. Next come the computed altitude
 * and azimuth at the assumed position, then the corrected sextant altitude, and last the
 * difference between the two. isReduced accepts a result only when each of its double fields is
 * finite.
 */
#include "reduction.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/altitude.h"
#include "core/bodies.h"
#include "moon/moon.h"
#include "planets/planet.h"
#include "stars/star.h"
#include "sun/sun.h"

namespace talvenor {

ReducedSight reduceSight(Console& con, const Sight& s) {
  ReducedSight r{};
  const UtcDateTime& t = s.time;
  double hp, sd, jde;
  suneph(s.DeltaT, t.year, t.month, t.day, t.hour, t.minute, t.second, &r.dec, &r.gha, &r.gast,
         &r.ra, &hp, &sd, &jde);
  r.sunRa = r.ra;
  r.sunJde = jde;
  // The Sun's place heads every reduction; the body's own ephemeris then
  // replaces it, with the parallax and semi-diameter that the body has.
  double sunSemiDiameter = 0;
  // This stays 0 for a star and for sunCentre. The Moon and the planets write their own parallax
  // into it.
  double usedHp = 0;
  switch (bodyOf(s.body).ephemeris) {
    case Ephemeris::sun:
      usedHp = hp;
      sunSemiDiameter = sd;
      break;
    // The Moon's semi-diameter goes into sd, not sunSemiDiameter. So the corrections receive 0
    // there, as they do for every body except the Sun.
    case Ephemeris::moon:
      mooneph(con, s.DeltaT, t.year, t.month, t.day, t.hour, t.minute, t.second, &r.dec, &r.gha,
              &r.gast, &r.ra, &usedHp, &sd);
      break;
    case Ephemeris::planet:
      planeteph(s.body, s.DeltaT, t.year, t.month, t.day, t.hour, t.minute, t.second, &r.dec,
                &r.gha, &r.gast, &r.ra, &usedHp);
      break;
    // Only a star sets r.sha; every other body keeps the 0 from r{}.
    case Ephemeris::star:
      starseph(s.star, s.DeltaT, t.year, t.month, t.day, t.hour, t.minute, t.second, &r.dec, &r.gha,
               &r.gast, &r.ra, &r.sha);
      break;
    // This keeps the Sun's place from suneph but passes on neither its parallax nor its
    // semi-diameter.
    case Ephemeris::sunCentre:
      break;
  }
  r.hp = usedHp;

  HcAz(s.latitude, s.longitude, r.dec, r.gha, &r.lha, &r.hc, &r.zn);
  const double ho = BESCHICKUNG(s.body, s.latitude, r.zn, s.hs, s.indexCorrection, s.temperature,
                                s.pressure, s.heightOfEye, sunSemiDiameter, usedHp, &r.parallax,
                                &r.dip, &r.refraction, &r.semiDiameter, &r.totalCorrection);
  // Ho keeps its sign: corrections larger than a low sextant altitude put the
  // body below the horizon, and the intercept must measure from there.
  r.ho = ho;
  const DegMin split = toDegMin(r.ho);
  r.hoDegrees = split.degrees;
  // Whatever whole degrees toDegMin returns, this remainder makes hoDegrees + hoMinutes / 60 equal
  // ho.
  r.hoMinutes = (r.ho - r.hoDegrees) * 60;
  // The index correction, dip and semi-diameter are in minutes, hence the / 60. Refraction and
  // parallax are left out. Example: hs 27.0 with IC 2', dip 7.9' and SD 16' gives 27 + 10.1/60 =
  // 27.168 deg.
  r.ha = s.hs + s.indexCorrection / 60 - r.dip / 60 + r.semiDiameter / 60;
  // One minute of arc counts as one nautical mile. Example: ho 27.50 and hc 27.45 give +3.0 nm,
  // towards the body.
  r.intercept = (r.ho - r.hc) * 60;
  return r;
}

bool isReduced(const ReducedSight& r) {
  const double values[] = {r.dec,
                           r.gha,
                           r.gast,
                           r.ra,
                           r.sha,
                           r.sunRa,
                           r.sunJde,
                           r.lha,
                           r.hc,
                           r.zn,
                           r.ho,
                           r.hoMinutes,
                           r.parallax,
                           r.dip,
                           r.refraction,
                           r.semiDiameter,
                           r.totalCorrection,
                           r.ha,
                           r.hp,
                           r.intercept};
  // A NaN or an infinity in any listed field fails the whole sight. The int hoDegrees is not
  // checked.
  return std::all_of(std::begin(values), std::end(values),
                     [](double x) { return std::isfinite(x); });
}

}  // namespace talvenor
