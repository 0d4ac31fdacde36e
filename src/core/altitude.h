// Computed altitude and azimuth of a body at the observer's position, and the
// correction of a sextant altitude to the observed altitude.
#pragma once

namespace talvenor {

// Local hour angle, computed altitude Hc and azimuth Zn of a body of the given
// declination and Greenwich hour angle seen from (latitude, longitude); all in
// degrees. A body in the zenith or an observer at a pole still gets numbers.
void HcAz(double latitude, double longitude, double declination, double gha, double* lha,
          double* hc, double* zn);

// The sextant altitude Hs (degrees) corrected for index error IC, dip,
// refraction (with air temperature and pressure), semi-diameter by limb and
// parallax (with the Earth's flattening). The Sun's semi-diameter is used for
// the Sun's limbs only; HP is the horizontal parallax. The parts come back in
// minutes of arc; the result is the observed altitude in degrees.
double BESCHICKUNG(int body, double latitude, double zn, double hs, double ic, double temperature,
                   double pressure, double heightOfEye, double sunSemiDiameter, double hp,
                   double* parallaxInAltitude, double* dip, double* refraction,
                   double* semiDiameter, double* totalCorrection);

}  // namespace talvenor
