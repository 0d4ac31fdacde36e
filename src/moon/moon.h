// The apparent geocentric place of the Moon at the instant of a sight: the
// LEA-406b place with the nutation in longitude, turned to the equator with
// the true obliquity. No aberration, light time or topocentric correction.
#pragma once

#include "core/console.h"

namespace talvenor {

// Prints the screen separator (and, outside the span of the lunar series, its
// warning), then writes the declination, Greenwich hour angle, GHA of Aries
// and right ascension in degrees, and the equatorial horizontal parallax and
// the geocentric semi-diameter in minutes of arc.
void mooneph(Console& con, double DeltaT, int year, int month, int day, int hour, int minute,
             int second, double* dec, double* gha, double* gast, double* ra, double* hp,
             double* sd);

// Horizontal parallax and semi-diameter in minutes of arc for a distance of
// the centres in kilometres: sin HP = 6378.14 km / dist (the IAU 1976
// equatorial radius of the Earth) and the geocentric semi-diameter
// 358473400" km / dist (J. Meeus, Astronomical Algorithms, 2nd ed. 1998,
// ch. 55). Exact for any distance; the semi-diameter seen from the observer
// is formed in the altitude correction.
double moonparallax(double dist);
double moonsemidiameter(double dist);

}  // namespace talvenor
