// The running fix: both lines of position laid off from the dead-reckoning
// position of the second sight, intersected on a plane of latitude and
// departure; and the position the iteration carries back from the fix.
#pragma once

namespace talvenor {

// How the two lines were intersected.
enum IntersectionCase {
  linesCross = 0,          // neither line east-west
  firstLineEastWest = 1,   // line 1 runs east-west
  secondLineEastWest = 2,  // line 2 runs east-west
  bothEastWest = 3,        // no intersection: both east-west
  parallelLines = 4,       // no trustworthy intersection: lines within 0.57 deg
};

struct Intersection {
  double point1Lat, point1Lon;  // the intercept point of each line
  double point2Lat, point2Lon;
  double slope1, slope2;  // d(departure)/d(latitude); 9999 for an east-west line
  double cm;              // departure = longitude * cm
  int intersectionCase;
  double fixLat;  // the fix, longitude in (-180, 180]
  double fixLon;
  double fixDeparture;  // the fix's departure on the plane
};

// The intercept points: each intercept laid off from the dead-reckoning
// position (drLat, drLon) along its azimuth.
void interceptPoints(double drLat, double drLon, double intercept1, double zn1, double intercept2,
                     double zn2, Intersection* result);

// True when either intercept point has reached a pole: the fix cannot be made.
bool interceptPointAtPole(const Intersection& result);

// Slopes, plane and intersection of the two lines through the intercept
// points (filled in by interceptPoints) at right angles to their azimuths.
// Lines that cross at less than about 0.57 degrees (the sine of the angle
// between the azimuths below 0.01) count as parallel, in every orientation,
// and then the fix is intercept point 2; so do two east-west lines. The fix
// longitude is folded into (-180, 180].
void intersectLines(double zn1, double zn2, Intersection* result);

// True when the intersection lies at or beyond a pole: bad sights, no fix.
bool intersectionAtPole(const Intersection& result);

// Distance (nautical miles) and direction (degrees) from the dead-reckoning
// position to the fix on the same plane.
void deviation(double drLat, double drLon, const Intersection& result, double* distance,
               double* direction);

// The fix carried back along the reversed course over the same run; the
// longitude is folded into (-180, 180].
void iterationStart(double jd1, double jd2, double speed, double course, double fixLat,
                    double fixLon, double* lat1, double* lon1);

}  // namespace talvenor
