#!/usr/bin/python3
"""Exact times of sunrise and sunset, for the tests of the program's sunrise.

For a date (UT), a longitude and a latitude (degrees, east and north
positive) it prints the UT instants at which the apparent centre of the Sun
stands at an altitude of -0.83 degrees (the usual 34' of refraction and 16' of
semi-diameter), found by bisection on the altitude computed with ERFA:

  - the Earth's heliocentric and barycentric position and velocity from
    eraEpv00, the Sun's direction with annual aberration (eraAb);
  - IAU 2006/2000A precession-nutation (eraPnm06a) to the true equator and
    equinox of date, and Greenwich apparent sidereal time (eraGst06a);
  - UT1 taken as UT, and TT = UT + 69 s (a minute of error in TT moves the
    Sun by 2.5", a fraction of a second of time at rise).

Needs the Debian package python3-erfa (run with the system python3):

    /usr/bin/python3 tools/sunrise_reference.py 2024 3 21 0 50

With --table it prints, for every place and date of TABLE below, one row of
the reference table of tests/sun/suntime_test.cpp: the date, longitude and
latitude, and the exact rise and set as seconds of the UT day, rounded to the
second (about a minute to run):

    /usr/bin/python3 tools/sunrise_reference.py --table
"""
import math
import sys

import erfa

ALTITUDE = math.radians(-0.83)
DELTA_T = 69.0 / 86400.0


def sun_altitude(jd_ut, lon, lat):
    tt = jd_ut + DELTA_T
    pvh, pvb = erfa.epv00(tt, 0.0)
    sun = -pvh[0]
    distance = math.sqrt(sum(c * c for c in sun))
    direction = sun / distance
    v = pvb[1] / (erfa.DC)  # velocity in units of c
    bm1 = math.sqrt(1.0 - sum(c * c for c in v))
    apparent = erfa.ab(direction, v, distance, bm1)
    true_of_date = erfa.rxp(erfa.pnm06a(tt, 0.0), apparent)
    ra, dec = erfa.c2s(true_of_date)
    gast = erfa.gst06a(jd_ut, 0.0, tt, 0.0)
    hour_angle = gast + math.radians(lon) - ra
    phi = math.radians(lat)
    return math.asin(math.sin(phi) * math.sin(dec) +
                     math.cos(phi) * math.cos(dec) * math.cos(hour_angle))


def crossings(jd0, lon, lat):
    """UT instants within [jd0, jd0 + 1) where the altitude crosses -0.83 deg."""
    step = 1.0 / 288  # five minutes
    found = []
    t = jd0
    a = sun_altitude(t, lon, lat) - ALTITUDE
    while t < jd0 + 1:
        u = t + step
        b = sun_altitude(u, lon, lat) - ALTITUDE
        if (a < 0) != (b < 0):
            lo, hi, fa = t, u, a
            for _ in range(60):
                mid = (lo + hi) / 2
                fm = sun_altitude(mid, lon, lat) - ALTITUDE
                if (fm < 0) == (fa < 0):
                    lo, fa = mid, fm
                else:
                    hi = mid
            found.append(("rise" if a < 0 else "set", (lo + hi) / 2))
        t, a = u, b
    return found


# The places and dates of the test's table: both hemispheres from the equator
# to 60 degrees, every season, and four longitudes, so that the events fall
# anywhere from a few hours to half a day from noon UT, whose declination the
# program's routine takes for the whole day. The first rows are the
# program's default position and dates around the March equinox, when the
# declination changes fastest.
TABLE = [
    (1989, 10, 19, 90.633333, -49.283333),
    (2000, 1, 1, 0, 0),
    (2000, 1, 1, -75, 40),
    (2024, 6, 21, 0, 50),
    (2024, 9, 22, 0, 60),
    (2023, 3, 20, 0, 50),
    (2023, 3, 21, 0, 50),
    (2024, 3, 19, 0, 60),
    (2024, 3, 20, 0, 50),
    (2024, 3, 20, 0, 60),
    (2024, 3, 21, 0, 0),
    (2024, 3, 21, 0, -40),
    (2024, 3, 21, 0, 50),
    (2024, 3, 21, 0, 60),
    (2024, 3, 22, 0, 60),
] + [
    (year, month, 21, lon, lat)
    for year, lon, months in (
        (1989, 90.633333, (2, 5)),
        (2000, -75, (8, 11)),
        (2024, 0, (2, 11)),
        (2050, 150, (5, 8)),
    )
    for month in months
    for lat in (-60, -55, -40, 20, 50, 60)
]


def table_rows():
    for year, month, day, lon, lat in TABLE:
        jd0 = sum(erfa.cal2jd(year, month, day))
        events = dict(crossings(jd0, lon, lat))
        if set(events) != {"rise", "set"}:
            sys.exit(f"{year}-{month}-{day} {lon} {lat}: not one rise and one set: {events}")
        rise, sets = (round((events[k] - jd0) * 86400) for k in ("rise", "set"))
        print(f"      {{{year}, {month}, {day}, {lon}, {lat}, {rise}, {sets}}},")


def main():
    if sys.argv[1:] == ["--table"]:
        table_rows()
        return
    year, month, day = (int(x) for x in sys.argv[1:4])
    lon, lat = float(sys.argv[4]), float(sys.argv[5])
    jd0 = sum(erfa.cal2jd(year, month, day))
    for kind, jd in crossings(jd0, lon, lat):
        hours = (jd - jd0) * 24
        h = int(hours)
        m = int((hours - h) * 60)
        s = ((hours - h) * 60 - m) * 60
        print(f"{kind} {year}-{month:02d}-{day:02d} {h:2d}h{m:02d}m{s:04.1f}s UT")


if __name__ == "__main__":
    main()
