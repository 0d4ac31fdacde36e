// The IAU 1980 nutation with the mean and true obliquity of the ecliptic, and
// the constants of annual aberration. T is in Julian centuries from J2000.0;
// every angle is in degrees.
#pragma once

namespace talvenor {

// Nutation in longitude and in obliquity, mean and true obliquity.
void Nutation(double T, double* delta_psi, double* delta_eps, double* eps0, double* eps);

// Constant of annual aberration, longitude of the Earth's perihelion (not
// reduced) and eccentricity of the Earth's orbit.
void Aberration(double T, double* kappa, double* perihelion, double* ecc);

}  // namespace talvenor
