#!/usr/bin/python3
"""The program's low-precision sunrise and sunset, computed a second time in
Python by the same method, step by step, for the table of
tests/sun/suntime_test.cpp that pins the routine down to the minute.

It is not a reference for where the Sun really is (tools/sunrise_reference.py
is, with ERFA): it tells what the routine must give, so that a slip in the
C++ (a constant, an operation, the rounding of the minutes) shows as a
difference. Every step is IEEE double arithmetic with one rounding per
operation and the C library's functions, as in the program:

  - noon UT of the date, T in Julian centuries from J2000.0;
  - the Sun's mean anomaly and longitude of the short series of Montenbruck
    and Pfleger, each brought into [0, 2 pi] a turn at a time;
  - the obliquity polynomial, declination and right ascension;
  - the Sun's mean right ascension, 18.697374558 h at J2000.0, in [0, 24),
    its difference from the true one brought into (-12, 12];
  - the hour angle at -0.83 degrees, rise and set in [0, 24) hours, rounded
    to the nearest minute (60 minutes carry into the hour, 24 h is 0 h);
  - the azimuth of rise rounded to the degree, halves away from zero.

Run it with the date, the longitude and the latitude (degrees, east and
north positive); it prints rise and set as hours and minutes and the two
azimuths:

    python3 tools/sunrise_model.py 2024 6 21 0 50
"""
import math
import sys

PI = 3.1415926535898  # pi as the routine writes it
TWO_PI = PI + PI


def julday(year, month, day, hour):
    """Julian Day of a date and hour; the Gregorian correction from
    1582-10-15 on (J. Meeus, Astronomical Algorithms, ch. 7)."""
    y, n = float(year), float(month)
    if month < 3:
        y, n = y - 1, n + 12
    a = math.floor(y / 100)
    b = (2 - a) + math.floor(a / 4)
    j = math.floor((y + 4716) * 365.25) + math.floor((n + 1) * 30.6001) + day - 1524.5
    if j > 2299160.0:
        j = j + b
    return j + hour / 24


def into_turn(x):
    while x > TWO_PI:
        x = x - TWO_PI
    while x < 0:
        x = x + TWO_PI
    return x


def hours_minutes(hours):
    total = math.floor(hours * 60 + 0.5)  # hours * 60 >= 0: halves away from zero
    if total >= 24 * 60:
        total -= 24 * 60
    return total // 60, total % 60


def suntime(year, month, day, lon, lat):
    T = (julday(year, month, day, 12) - 2451545.0) / 36525
    lat = max(-89.99, min(89.99, lat))
    phi = PI * lat / 180
    h0 = PI * (-0.83) / 180
    M = into_turn(TWO_PI * (0.9931364 + 99.997361 * T))
    L = into_turn(TWO_PI * (M / TWO_PI + 0.7859453 +
                            (6893 * math.sin(M) + 72 * math.sin(2 * M) + 6191.2 * T) / 1296000))
    eps = (23.43929111 + (-46.815 * T - 0.00059 * T * T + 0.001813 * T * T * T) / 3600) * TWO_PI / 360
    delta = math.asin(math.sin(eps) * math.sin(L))
    alpha = math.atan(math.cos(eps) * math.tan(L))
    if alpha < 0:
        alpha = alpha + PI
    if L > PI:
        alpha = alpha + PI
    alpha_hours = alpha * 3.81972
    ra_mean = math.fmod(18.697374558 + 2400.0513369 * T + (2.5862e-5 - 1.72e-9 * T) * T * T, 24)
    if ra_mean < 0:
        ra_mean = ra_mean + 24
    difference = ra_mean - alpha_hours
    if difference > 12:
        difference = difference - 24
    if difference <= -12:
        difference = difference + 24
    A = difference * 1.0027379
    x = (math.sin(h0) - math.sin(phi) * math.sin(delta)) / (math.cos(phi) * math.cos(delta))
    if x > 1 or x < -1:
        x = -1
    F = 12 * math.acos(x) / PI
    rise = math.fmod(12 - F - A - lon / 15, 24)
    sets = math.fmod(12 + F - A - lon / 15, 24)
    I = max(-1.0, min(1.0, math.sin(delta) / math.cos(lat * PI / 180)))
    Az = math.acos(I) * 180 / PI
    if rise < 0:
        rise = rise + 24
    if sets < 0:
        sets = sets + 24
    if x < -0.999999999:
        rise = sets = 0
    azimuth = int(math.floor(Az + 0.5))  # Az >= 0
    return hours_minutes(rise) + hours_minutes(sets) + (azimuth, 360 - azimuth)


def main():
    year, month, day = (int(x) for x in sys.argv[1:4])
    lon, lat = float(sys.argv[4]), float(sys.argv[5])
    rh, rm, sh, sm, raz, saz = suntime(year, month, day, lon, lat)
    print(f"{rh}h{rm}m({raz}) {sh}h{sm}m({saz})")


if __name__ == "__main__":
    main()
