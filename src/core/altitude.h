// Computed altitude and azimuth of a body at the observer's position, and the
// correction of a sextant altitude to the observed altitude, with each of its
// parts as a function of its own.
#pragma once

namespace talvenor {

// Local hour angle, computed altitude Hc and azimuth Zn of a body of the given
// declination and Greenwich hour angle seen from (latitude, longitude); all in
// degrees. The cosine formula of the navigational triangle. A body in the
// zenith or an observer at a pole still gets numbers (the inverse functions'
// arguments are held to [-1, 1]).
void HcAz(double latitude, double longitude, double declination, double gha, double* lha,
          double* hc, double* zn);

// Dip of the sea horizon, minutes of arc, for a height of eye in metres:
// D = 1.76' * sqrt(h), the formula of the dip table of the Nautical Almanac
// (HM Nautical Almanac Office), which includes the usual terrestrial
// refraction. Holds for heights of eye of up to some tens of metres.
double dip(double heightOfEye);

// Astronomical refraction, minutes of arc, at 10 deg C and 1010 hPa, for the
// apparent altitude ha (degrees). Below a sextant altitude hs of 15 degrees
// (lowAltitudeRefraction; the test reads hs, not ha):
//   R = (34.133 + 4.197 ha + 0.00428 ha^2) / (1 + 0.505 ha + 0.0845 ha^2),
// the low-altitude formula of the Explanatory Supplement to the Astronomical
// Almanac (1992), eq. 3.283-2, evaluated for 1010 hPa and 10 deg C, made for
// the altitudes from the horizon to 15 degrees. From 15 degrees up:
//   R = 0.96474' / tan ha - 0.00113' / tan^3 ha,
// the first two terms of the series of refraction in tan z (z = 90 - ha),
// which holds from some 15 degrees up to the zenith and, changing sign with
// tan ha, past it (refractionHolds).
double refraction(double hs, double ha);
bool lowAltitudeRefraction(double hs);  // hs < 15: the first formula

// Whether the refraction formula chosen for hs means anything at the
// apparent altitude ha (degrees), that is, whether it lifts the body toward
// the zenith. The low-altitude formula: ha at or below the zenith and a
// positive refraction, from about -8.2 degrees up (only an index correction
// of some 75 degrees brings it past the zenith). The formula from 15 degrees
// up, which divides by tan ha: a positive refraction from its zero at about
// 1.96 degrees to the zenith and, since it is odd about 90 degrees, a
// negative one from the zenith to about 178.04 degrees, where an upper limb
// measured past the zenith through the vertical lies. No number holds.
bool refractionHolds(double hs, double ha);

// The factor that scales the refraction of 10 deg C and 1010 hPa to the air's
// temperature (deg C) and pressure (hPa): 283.15 P / ((273.15 + T) 1010), the
// density of the air against the standard's (Explanatory Supplement, 3.283).
double airFactor(double temperature, double pressure);

// The Moon's semi-diameter as seen from the observer, degrees, augmented for
// its altitude: atan(k / (sqrt(1/sin^2 HP - (cos h + s k)^2) - sin h)) with
// k = 0.2725, the ratio of the Moon's radius to the Earth's equatorial radius
// (IAU: 0.2725076), HP the horizontal parallax and h the altitude (degrees),
// s = +1 for the lower limb and -1 for the upper. The exact geometry of the
// limb seen from the Earth's surface; holds at every altitude.
double moonSemiDiameter(double hpDegrees, double altitude, int limbSign);

// Parallax in altitude, degrees, of a body of horizontal parallax HP
// (degrees) at the altitude h, for an observer at `latitude` seeing it on the
// azimuth zn: asin(sin HP cos h), the parallax of a spherical Earth, plus the
// first-order terms of the Earth's flattening f = 1/298.257,
//   f HP (sin 2 phi cos Zn sin h - sin^2 phi cos h)
// (the observer's geocentric radius shorter than the equatorial one, and the
// geocentric vertical tilted from the geographic one). Made for the Moon, the
// only body whose parallax is large; exact to the first order in f.
double parallaxInAltitude(double hpDegrees, double altitude, double latitude, double zn);

// The sextant altitude Hs (degrees) corrected, in this order, for the index
// error IC (minutes of arc), dip, refraction (with air temperature, deg C, and
// pressure, hPa), semi-diameter by limb and parallax in altitude. The Sun's
// semi-diameter (minutes of arc) is used for the Sun's limbs only; the Moon's
// is formed from its horizontal parallax HP (minutes of arc). The parts come
// back in minutes of arc, the refraction before the air factor; the result is
// the observed altitude in degrees, negative for a body below the horizon.
// A sight whose corrections leave no altitude gives no number (NaN) as its
// result, the parts still filled in: where the refraction formula does not
// hold at the apparent altitude (refractionHolds), as when an index
// correction brings a sextant altitude of 15 degrees or more down to the
// horizon, or where the observed altitude would lie beyond +-90 degrees.
double BESCHICKUNG(int body, double latitude, double zn, double hs, double ic, double temperature,
                   double pressure, double heightOfEye, double sunSemiDiameter, double hp,
                   double* parallax, double* dipOut, double* refractionOut, double* semiDiameter,
                   double* totalCorrection);

}  // namespace talvenor
