// The apparent geocentric place of the Sun at the instant of a sight, from
// the Earth's VSOP87D series with the FK5 correction, nutation and annual
// aberration.
#pragma once

namespace talvenor {

// DeltaT in seconds, the UTC date and time of the sight. Writes declination,
// Greenwich hour angle, GAST and right ascension in degrees, horizontal
// parallax and semi-diameter in minutes of arc, and the JDE of the instant.
void suneph(double DeltaT, int year, int month, int day, int hour, int minute, int second,
            double* dec, double* gha, double* gast, double* ra, double* hp, double* sd,
            double* jde);

}  // namespace talvenor
