// Constants that several parts of the program share: the epoch J2000.0, the
// Julian century and millennium, pi, the factors between degrees, arc seconds
// and radians, and the obliquity of the ecliptic at J2000.0.
//
// Every result is defined to the last bit, and the formulas behind them were
// written with pi, its factors and some constants rounded in more than one
// way. Each rounding that a result depends on is named here once, with the
// reason it stays; replacing one by another changes results in their last
// bits.
#pragma once

namespace talvenor {

// Julian Day of the epoch J2000.0, 2000-01-01 12:00 TT.
inline constexpr double J2000 = 2451545.0;
inline constexpr double daysPerJulianCentury = 36525.0;
inline constexpr double daysPerJulianMillennium = 365250.0;

// Julian centuries and millennia from J2000.0 of a Julian Day.
constexpr double julianCenturies(double jd) { return (jd - J2000) / daysPerJulianCentury; }
constexpr double julianMillennia(double jd) { return (jd - J2000) / daysPerJulianMillennium; }

// pi as the nearest double, and the factors computed from it: the angle
// utilities, the heliocentric series and the apparent places.
inline constexpr double pi = 3.141592653589793;
inline constexpr double radiansPerDegree = pi / 180;
inline constexpr double degreesPerRadian = 180 / pi;  // 57.29577951308232

// Arc seconds to radians, in two ways. As one factor, pi / 648000 (the same
// double as radiansPerDegree / 3600): the lunar series scales its amplitudes
// and turns its sums with it.
inline constexpr double radiansPerArcsecond = pi / 648000;
// In two steps, the degree factor first and then the division by 3600: the
// precession of the stars and the planets' FK5 correction were written so.
// x * (pi / 648000) rounds once and x * (pi / 180) / 3600 twice; the two
// differ in the last bit for about a quarter of all x.
constexpr double arcsecondsToRadiansViaDegrees(double arcsec) {
  return arcsec * radiansPerDegree / 3600;
}

// pi to 13 decimals, as the sunrise routine, the rhumb-line shift and the
// lunar series' way back to degrees were written.
inline constexpr double pi13 = 3.1415926535898;
// pi to 14 decimals, with which the Moon's place turns radians into degrees.
inline constexpr double pi14 = 3.14159265358979;
// pi to 11 decimals, with which the running fix forms its degree factor (and
// the value the record files carry in their reserved field).
inline constexpr double pi11 = 3.14159265359;

// The degree factors formed from these as 2 pi / 360: that of the rhumb-line
// shift (core/sailing.cpp), and that of the running fix, for the slopes of
// the lines of position and the scale of departure (core/runningfix.cpp),
// 0.017453292519944444.
inline constexpr double radiansPerDegreeOfRhumbLine = 2 * pi13 / 360;
inline constexpr double radiansPerDegreeOfRunningFix = 2 * pi11 / 360;

// The degree factor of tand, 5 units of the last place below pi/180, and its
// reciprocal, with which the sight reduction (HcAz, the altitude correction)
// and the Sun's place turn inverse functions back into degrees.
inline constexpr double radiansPerDegreeOfTand = 0.017453292519943278;
inline constexpr double degreesPerRadianOfTand = 57.29577951308238;

// The degree factor, 11 units of the last place above pi/180, with which the
// direction between two positions turns its arc tangent into degrees.
inline constexpr double radiansPerDegreeOfDirection = 0.017453292519943334;

// 12 / pi to 5 decimals, hours per radian, with which the sunrise routine
// (sun/suntime.cpp) turns the Sun's right ascension into hours.
inline constexpr double hoursPerRadianOfSunrise = 3.81972;

// The mean obliquity of the ecliptic at J2000.0, 84381.448" (the constant
// term of the polynomial in sun/nutation.cpp), in degrees to 9 decimals: a
// star's mean place of J2000.0 goes to the ecliptic with it.
inline constexpr double obliquityJ2000 = 23.439291111;
// The same to 8 decimals, as the sunrise routine (sun/suntime.cpp) writes the
// constant term of its obliquity.
inline constexpr double obliquityJ2000OfSunrise = 23.43929111;

}  // namespace talvenor
