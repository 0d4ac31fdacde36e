// What the apparent places of the Sun, the Moon, the planets and the stars
// share: the IAU 1980 nutation with the mean and true obliquity of the
// ecliptic, the apparent sidereal time that follows from it, the constants of
// annual aberration, the FK5 correction of the places from the VSOP87 series
// and the horizontal parallax from the solar parallax. T is in Julian
// centuries of TT from J2000.0; angles are in degrees unless stated.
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

// The FK5 correction: from the dynamical ecliptic and equinox of date of the
// VSOP87 series to the FK5 system, for a geocentric ecliptic longitude L and
// latitude B of date (J. Meeus, Astronomical Algorithms, 2nd ed. 1998,
// eq. 32.3; Bretagnon & Francou, A&A 202, 309, 1988):
//   L' = L - 1.397 T - 0.00031 T^2   (degrees)
//   dL = -0.09033" + 0.03916" (cos L' + sin L') tan B
//   dB = +0.03916" (cos L' - sin L')
// About a tenth of an arc second; it holds over the span of VSOP87, and for
// B near +-90 degrees dL grows without bound with tan B.
inline constexpr double fk5LongitudeShift = 0.09033;  // -dL where B = 0, arc seconds
inline constexpr double fk5Amplitude = 0.03916;       // arc seconds
inline constexpr double fk5EquinoxRate = 1.397;       // L - L', degrees per century
inline constexpr double fk5EquinoxRate2 = 0.00031;    // and per century squared

// dL and dB, arc seconds, of L' and B in radians.
double fk5LongitudeCorrection(double lp, double b);
double fk5LatitudeCorrection(double lp);

// The Sun's geometric geocentric longitude in the FK5 system, degrees in
// [0, 360), from the Earth's heliocentric longitude L of VSOP87 (degrees):
// L + 180 degrees - 0.09033". The Sun's latitude stays below 1.2", so the
// term in tan B is left out (it stays below 4e-7").
double sunLongitudeFK5(double earthLongitude);

// The same shift of the Sun's longitude to 0.000025 degree (0.09"), with
// which the planets' aberration takes the Sun's longitude.
inline constexpr double fk5SunLongitudeShiftOfPlanets = 0.000025;  // degrees

// Equatorial horizontal parallax, minutes of arc, of a body at a distance
// (astronomical units): the solar parallax 8.794" of the IAU 1976 system
// divided by the distance (Meeus, ch. 40, with the sines of the small
// angles taken as the angles: a few parts in 1e9 of the parallax). For the
// Sun and the planets; the Moon's parallax is formed from the Earth's radius.
inline constexpr double solarParallax = 8.794;  // arc seconds
double horizontalParallax(double distance);

}  // namespace talvenor
