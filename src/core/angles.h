// Angle, calendar and sidereal-time utilities: pure functions on which every
// other part of the program stands. Angles are degrees unless stated.
#pragma once

namespace talvenor {

// A double cut toward zero to an int: the one place where the program turns a
// double into an int. A value beyond the int range is held at its limit and a
// NaN gives 0, so that no typed number can make the conversion undefined.
int itrunc(double x);

double norm360(double x);  // reduces to [0, 360); NaN and infinities give NaN
double lim180(double x);   // a value above 180 loses 360, once
// A longitude folded into (-180, 180] from either side; a value already
// inside is returned unchanged, to the last bit.
double foldLongitude(double x);
double trunc2(double x);  // radians to [0, 2pi], 2pi only at the rounding edge

double sind(double x);
double cosd(double x);
double tand(double x);

// Splits an angle (or a time in hours) into sexagesimal parts, every part with
// the sign of x: whole degrees, whole minutes, rounded minutes, rounded
// seconds, decimal minutes, decimal seconds. There is no carry: the rounded
// parts may read 60.
void cxangle(double x, int* degrees, int* minutes, int* roundedMinutes, int* roundedSeconds,
             double* decimalMinutes, double* decimalSeconds);

// Whole degrees and decimal minutes to decimal degrees: the degrees carry the
// sign, the minutes only when the degrees are 0.
double dxangle(int degrees, double minutes);

int angcheck(double azimuth);  // 999 within 0.1 degree of north or south, else 0

// Julian Day of a civil date and clock time: Julian calendar up to 1582-10-04,
// Gregorian from then on (J. Meeus, Astronomical Algorithms, 2nd ed. 1998,
// ch. 7); for every date, also before the year 0 (astronomical numbering).
double julday(int year, int month, int day, int hour, int minute, int second);

// Greenwich mean sidereal time, degrees [0, 360), of a Julian Day of UT1: the
// IAU 1982 expression in the form of Meeus (eq. 12.4),
// 280.46061837 + 360.98564736629 d + 0.000387933 T^2 - T^3 / 38710000.
double green0mean(double jd);

// Members of the set that the dialogue does not call.
double delta1(int year);
int truncit(double x);
int roundit(double x);
double angdec(int degrees, int minutes, int seconds);

}  // namespace talvenor
