// The IAU 1980 nutation with the mean and true obliquity of the ecliptic, the
// apparent sidereal time that follows from it, and the constants of annual
// aberration. T is in Julian centuries from J2000.0; every angle is in
// degrees.
#pragma once

namespace talvenor {

// Nutation in longitude and in obliquity, mean and true obliquity.
//
// The IAU 1980 theory of nutation (Wahr 1981; Seidelmann 1982, Celest. Mech.
// 27, 79): the 106 terms of the table nut106, with the fundamental arguments
// l, l', F, D and Omega as J. Meeus gives them (Astronomical Algorithms, 2nd
// ed. 1998, ch. 22). The mean obliquity is Laskar's polynomial (A&A 157, 59,
// 1986; Meeus eq. 22.3), good to 0.01" over 1000 years and a few seconds of
// arc over 10000 years on either side of J2000.0 (|T| < 100), beyond which it
// does not hold. The nutation itself departs from the observed one by a few
// thousandths of an arc second near J2000.0; its periodic terms serve, with
// slowly growing errors, over the millennia the program accepts.
void Nutation(double T, double* delta_psi, double* delta_eps, double* eps0, double* eps);

// Greenwich apparent sidereal time, degrees in [0, 360).
//
// jdUT is the Julian Day of the instant in UT1; deltaPsi, the nutation in
// longitude, and eps, the true obliquity, are in degrees, as Nutation gives
// them for the same instant in TT. The result is the mean sidereal time of
// green0mean (core/angles.h) plus the equation of the equinoxes
// deltaPsi cos eps, the IAU 1980 era definition as J. Meeus gives it
// (Astronomical Algorithms, 2nd ed. 1998, ch. 12). It leaves out the
// complementary terms in the Moon's node adopted in 1994 (below 0.0002 s of
// time), and otherwise holds as far as the mean sidereal time and the
// nutation do.
double apparentSiderealTime(double jdUT, double deltaPsi, double eps);

// Constant of annual aberration, longitude of the Earth's perihelion (not
// reduced) and eccentricity of the Earth's orbit.
//
// The constant 20.49552" and the polynomials of the perihelion and the
// eccentricity in T of Meeus (Astronomical Algorithms, ch. 23 and eq. 25.4),
// for the classical annual aberration in ecliptic coordinates; good to a
// small part of an arc second for several thousand years around J2000.0.
void Aberration(double T, double* kappa, double* perihelion, double* ecc);

}  // namespace talvenor
