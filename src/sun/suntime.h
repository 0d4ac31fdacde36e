// Sunrise, sunset and twilight: a low-precision calculation for noon UT of
// a date, without Delta-T, for the final result of a running fix.
//
// Sources: the Sun's mean anomaly and ecliptic longitude of the short series
// of O. Montenbruck and T. Pfleger (Astronomy on the Personal Computer,
// Springer), good to about an arc minute around the present; the obliquity
// of the IAU 1976 system; the Sun's mean right ascension as a polynomial in
// T. The Sun's centre rises and sets at -0.83 degrees (34' of refraction and
// 16' of semi-diameter). With the Sun of noon UT and no iteration, the
// times as shown (rounded to the minute) lie within a minute of the exact
// ones up to 20 degrees of latitude, a minute and a quarter up to 40, a
// minute and a half up to 50 and two minutes up to 60, as measured in every
// month at four longitudes; most of it is the declination of noon UT kept
// for the whole day, which tells most near the equinoxes.
#pragma once

namespace talvenor {

// Sunrise and sunset in UT (hours and minutes; 0 and 0 when the Sun neither
// rises nor sets that day), the azimuth of sunrise in whole degrees from
// north through east and that of sunset (360 minus it), and the duration of
// twilight in minutes (999: no value). Latitude is held to +-89.99 degrees.
void suntime(int year, int month, int day, double lon, double lat, int* riseHour, int* riseMinute,
             int* setHour, int* setMinute, int* riseAzimuth, int* setAzimuth, int* twilight);

// Duration of twilight in minutes by month and latitude, 999 where the
// table gives no value.
double daemmerung(int month, double lat);

}  // namespace talvenor
