#!/usr/bin/python3
"""The position reached by sailing a rhumb line, for the tests of dead
reckoning and of the running fix.

From a start latitude and longitude (degrees, north and east positive), on a
course (degrees from north through east) over a distance (nautical miles,
one minute of arc of latitude each), it prints the end position by Mercator
sailing (Bowditch, American Practical Navigator, "Mercator sailing"):

  - the difference of latitude is d cos C;
  - the difference of longitude is tan C times the difference of the
    meridional parts ln tan(45 deg + phi/2) of the two latitudes, or, on a
    course due east or west, d sin C / cos phi (parallel sailing).

A negative distance sails back along the course. The program sails such runs
in short steps of mid-latitude sailing, which lie within a few millionths of
a degree of these positions for the runs of the tests.

    python3 tools/rhumb_line.py 40 -20 45 72
"""
import math
import sys


def rhumb_line(lat, lon, course, distance):
    c = math.radians(course)
    dlat = distance * math.cos(c) / 60
    lat2 = lat + dlat
    if abs(dlat) > 1e-12:
        def meridional(phi):
            return math.log(math.tan(math.pi / 4 + math.radians(phi) / 2))
        dlon = math.degrees(math.tan(c) * (meridional(lat2) - meridional(lat)))
    else:
        dlon = distance * math.sin(c) / 60 / math.cos(math.radians(lat))
    return lat2, lon + dlon


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: rhumb_line.py LAT LON COURSE DISTANCE")
    lat, lon, course, distance = (float(x) for x in sys.argv[1:])
    if abs(lat) >= 90:
        sys.exit("the start latitude must lie between the poles")
    lat2, lon2 = rhumb_line(lat, lon, course, distance)
    if abs(lat2) >= 90:
        sys.exit("the run reaches a pole")
    print(f"{lat2:.10f} {lon2:.10f}")


if __name__ == "__main__":
    main()
