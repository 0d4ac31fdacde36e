// The apparent geocentric place of Venus, Mars, Jupiter or Saturn at the
// instant of a sight: the Earth's and the planet's heliocentric positions, one
// light-time correction, annual aberration, the FK5 correction, nutation in
// longitude, then the equator of date with the true obliquity.
//
// Sources: the VSOP87D series (Bretagnon & Francou, A&A 202, 309, 1988),
// which hold to about 1" for four thousand years around J2000.0 for Venus,
// the Earth and Mars and for two thousand years for Jupiter and Saturn; the
// reduction to the apparent place of J. Meeus (Astronomical Algorithms, 2nd
// ed. 1998, ch. 33), with the FK5 correction of eq. 32.3, the classical
// annual aberration of ch. 23 and the IAU 1980 nutation; light time 0.0057755183
// days per astronomical unit; horizontal parallax 8.794" divided by the
// distance in astronomical units.
#pragma once

namespace talvenor {

// body: a body code, whose entry in the table of bodies (core/bodies.h) names
// the planet: 4 Venus, 5 Mars, 6 Jupiter, 7 Saturn; DeltaT = TT - UT1 in
// seconds; the date and UTC time of the sight. Writes the declination
// (degrees), GHA, GAST (the GHA of Aries) and right ascension (degrees in
// [0, 360)) and the equatorial horizontal parallax (minutes of arc).
// A body code without a planet has no place: GAST is still that of the
// instant, the declination, right ascension and parallax are 0, and the GHA
// equals GAST.
void planeteph(int body, double DeltaT, int year, int month, int day, int hour, int minute,
               int second, double* dec, double* gha, double* gast, double* ra, double* hp);

// What planeteph computes, together with the geocentric distance that gives
// the parallax (au; 0 for an unknown body) and the light time (days).
struct PlanetPlace {
  double dec, gha, gast, ra, hp;
  double distance;
  double lightTime;
};

PlanetPlace planetplace(int body, double DeltaT, int year, int month, int day, int hour, int minute,
                        int second);

// Apparent ecliptic longitude and latitude of date (radians) to right ascension
// in [0, 360) and declination (degrees) with the true obliquity eps (degrees).
void eclipticToEquator(double lambda, double beta, double eps, double* ra, double* dec);

}  // namespace talvenor
