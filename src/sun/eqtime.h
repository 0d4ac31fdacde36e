// The equation of time: apparent minus mean solar time, positive when the
// true Sun crosses the Greenwich meridian before 12:00 UTC.
#pragma once

namespace talvenor {

// From the Sun's hour angle at the sight (GAST and right ascension in
// degrees) and the UTC clock time of the sight; in hours, within (-12, 12)
// for clock times of 0 to 24 hours.
double equ_of_time(int hour, int minute, int second, double gast, double ra);

// From the Sun's mean longitude at a JDE, its apparent right ascension, the
// nutation in longitude and the true obliquity (degrees); in degrees, not
// reduced (four minutes of time per degree). The equation of time of J. Meeus
// (Astronomical Algorithms, 2nd ed. 1998, eq. 28.3), E = L0 - 0.0057183 -
// alpha + dpsi cos eps, with the mean longitude L0 of eq. 28.2 (VSOP87);
// good to a second of time for several thousand years around J2000.0.
double zeitgleichung(double jde, double ra, double delta_psi, double eps);

}  // namespace talvenor
