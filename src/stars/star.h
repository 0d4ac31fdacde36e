// The apparent geocentric place of a catalogue star at the instant of a sight.
#pragma once

namespace talvenor {

// From the star's FK5 mean place for J2000.0, in this order: proper motion up
// to the date (scaled for the radial velocity), ecliptic of J2000.0,
// precession to the date, annual parallax, nutation in longitude, annual
// aberration with the terms of the Earth's eccentricity, equator of date.
//
// Writes, in degrees: the declination, the Greenwich hour angle [0, 360), the
// apparent sidereal time of Greenwich (GHA of Aries) [0, 360), the right
// ascension (-180, 180] and the sidereal hour angle [0, 360). The date and
// time are UTC; DeltaT (TT - UT1) is in seconds. Returns `star`.
//
// `star` is a star number from 0 to 57; any other number is reduced as row 58,
// the dummy copy of Polaris, so that no number reads outside the catalogue.
//
// Sources: the FK5 catalogue (Fricke et al., Veroeff. Astron. Rechen-Inst.
// Heidelberg 32, 1988); the precession in ecliptic coordinates with the
// angles eta, Pi and p of Lieske et al. (A&A 58, 1, 1977) as J. Meeus gives
// them (Astronomical Algorithms, 2nd ed. 1998, ch. 21); the classical
// annual aberration in ecliptic coordinates with the terms of the Earth's
// eccentricity (Meeus ch. 23) and the annual parallax in the same
// coordinates; the IAU 1980 nutation. Good to about 1" for two centuries on
// either side of J2000.0; beyond that the proper motion, taken as uniform
// along great circles, and the FK5 motions themselves limit it.
int starseph(int star, double DeltaT, int year, int month, int day, int hour, int minute,
             int second, double* dec, double* gha, double* gast, double* ra, double* sha);

}  // namespace talvenor
