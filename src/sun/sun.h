// The apparent geocentric place of the Sun at the instant of a sight, from
// the Earth's VSOP87D series with the FK5 correction, nutation and annual
// aberration.
//
// Sources: VSOP87D (Bretagnon & Francou, A&A 202, 309, 1988), whose Earth
// series holds to about 1" for four thousand years around J2000.0; the
// correction from its dynamical equinox to the FK5 system (nutation.h), of
// which the Sun takes dL = -0.09033" and dB = +0.03916" (cos L' - sin L'),
// and the aberration -20.4898" / R of J. Meeus (Astronomical Algorithms, 2nd
// ed. 1998, eq. 32.3 and ch. 25); the IAU 1980 nutation (nutation.h). The
// semi-diameter is 959.63" / R and the horizontal parallax 8.794" / R
// (R in astronomical units; Meeus ch. 55 and 40).
#pragma once

namespace talvenor {

// DeltaT in seconds, the UTC date and time of the sight. Writes declination,
// Greenwich hour angle, GAST and right ascension in degrees, horizontal
// parallax and semi-diameter in minutes of arc, and the JDE of the instant.
void suneph(double DeltaT, int year, int month, int day, int hour, int minute, int second,
            double* dec, double* gha, double* gast, double* ra, double* hp, double* sd,
            double* jde);

}  // namespace talvenor
