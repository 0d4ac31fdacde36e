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


def main():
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
