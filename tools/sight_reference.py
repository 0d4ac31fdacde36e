#!/usr/bin/python3
"""Sextant altitudes of the Sun's lower limb for a known position, for the
end-to-end tests of the running fix.

For an observer at a given latitude and longitude (degrees, north and east
positive) with the eye at sea level and no index error, it prints, for each
UT instant given, the Sun's azimuth and the sextant altitude Hs of its lower
limb, worked out independently of the program:

  - the Sun's apparent geocentric place from ERFA (eraEpv00 with annual
    aberration, IAU 2006/2000A precession-nutation, eraGst06a), TT = UT + 69 s;
  - the geocentric altitude of the centre, lowered by the parallax in
    altitude (8.794"/r cos h);
  - refraction by Bennett's formula for 10 deg C and 1010 hPa,
    R = cot(ha + 7.31/(ha + 4.4)) arc minutes (ha the apparent altitude);
  - the semi-diameter 959.63"/r subtracted for the lower limb.

Needs python3-erfa; run with the system python3:

    /usr/bin/python3 tools/sight_reference.py 40 -20 2024-03-21T10:27:00 ...
"""
import math
import sys

import erfa

DELTA_T = 69.0 / 86400.0


def sun_place(jd_ut):
    """Apparent right ascension and declination (radians) and distance (au)."""
    tt = jd_ut + DELTA_T
    pvh, pvb = erfa.epv00(tt, 0.0)
    sun = -pvh[0]
    distance = math.sqrt(sum(c * c for c in sun))
    v = pvb[1] / erfa.DC
    bm1 = math.sqrt(1.0 - sum(c * c for c in v))
    apparent = erfa.ab(sun / distance, v, distance, bm1)
    ra, dec = erfa.c2s(erfa.rxp(erfa.pnm06a(tt, 0.0), apparent))
    return ra, dec, distance, erfa.gst06a(jd_ut, 0.0, tt, 0.0)


def altitude_azimuth(jd_ut, lon, lat):
    ra, dec, distance, gast = sun_place(jd_ut)
    h = gast + math.radians(lon) - ra
    phi = math.radians(lat)
    alt = math.asin(math.sin(phi) * math.sin(dec) + math.cos(phi) * math.cos(dec) * math.cos(h))
    az = math.atan2(-math.cos(dec) * math.sin(h),
                    math.sin(dec) * math.cos(phi) - math.cos(dec) * math.sin(phi) * math.cos(h))
    return math.degrees(alt), math.degrees(az) % 360, distance


def bennett(ha):
    """Refraction in arc minutes for an apparent altitude ha in degrees."""
    return 1 / math.tan(math.radians(ha + 7.31 / (ha + 4.4)))


def sextant_lower_limb(jd_ut, lon, lat):
    alt, az, distance = altitude_azimuth(jd_ut, lon, lat)
    topocentric = alt - 8.794 / distance / 3600 * math.cos(math.radians(alt))
    ha = topocentric
    for _ in range(20):
        ha = topocentric + bennett(ha) / 60
    return ha - 959.63 / distance / 3600, az


def jd_of(text):
    date, time = text.split("T")
    y, mo, d = (int(x) for x in date.split("-"))
    h, mi, s = (int(x) for x in time.split(":"))
    return sum(erfa.cal2jd(y, mo, d)) + (h + mi / 60 + s / 3600) / 24


def main():
    lat, lon = float(sys.argv[1]), float(sys.argv[2])
    for text in sys.argv[3:]:
        hs, az = sextant_lower_limb(jd_of(text), lon, lat)
        d = int(hs)
        print(f"{text}  Zn {az:8.3f}  Hs {hs:.6f} = {d} {(hs - d) * 60:.4f}")


if __name__ == "__main__":
    main()
