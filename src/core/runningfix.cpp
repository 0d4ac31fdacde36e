/*
 * Lays off both intercepts from the dead-reckoning position with shiftpos, then intersects the two
 * lines on a plane where departure is longitude times the cosine of the intercept points' mean
 * latitude. interceptPoints must fill the points before intersectLines reads them; deviation and
 * intersectionAtPole read the fix it stores.
 */
#include "runningfix.h"

#include <cmath>

#include "angles.h"
#include "constants.h"
#include "sailing.h"

namespace talvenor {

namespace {

constexpr double rho = radiansPerDegreeOfRunningFix;
// Sentinel slope for an east-west line; intersectLines tells such a line by comparing the slope
// against it.
constexpr double eastWest = 9999;

// Departure per degree of latitude, tan(zn − 90): an azimuth of 135 gives a slope of 1.
double lineSlope(double zn) { return angcheck(zn) != 0 ? eastWest : std::tan((zn - 90) * rho); }

// Lines of position cross at the angle between their azimuths. Below about
// 0.57 degrees (a sine of 0.01) the crossing point is too uncertain to use,
// whichever way the lines run: the slopes cannot tell it, since near
// east-west they change by hundreds for a fraction of a degree.
bool nearlyParallel(double zn1, double zn2) { return std::fabs(sind(zn1 - zn2)) < 0.01; }

bool atPole(double lat) {
  const int whole = itrunc(lat);
  return whole > 89 || whole < -89;
}

}  // namespace

void interceptPoints(double drLat, double drLon, double intercept1, double zn1, double intercept2,
                     double zn2, Intersection* r) {
  shiftpos(intercept1, drLat, drLon, zn1, &r->point1Lat, &r->point1Lon);
  shiftpos(intercept2, drLat, drLon, zn2, &r->point2Lat, &r->point2Lon);
}

bool interceptPointAtPole(const Intersection& r) {
  return atPole(r.point1Lat) || atPole(r.point2Lat);
}

bool intersectionAtPole(const Intersection& r) { return atPole(r.fixLat); }

void intersectLines(double zn1, double zn2, Intersection* r) {
  const double s1 = lineSlope(zn1);
  const double s2 = lineSlope(zn2);
  const double y1 = r->point1Lat;
  const double y2 = r->point2Lat;
  // One scale for both points, reused by deviation so that the dead-reckoning position lies on the
  // same plane.
  const double cm = std::cos(((y1 + y2) / 2) * rho);
  const double x1 = r->point1Lon * cm;
  const double x2 = r->point2Lon * cm;
  const bool ew1 = s1 == eastWest;
  const bool ew2 = s2 == eastWest;
  double lat, dep;
  int which;
  if (ew1 && ew2) {
    which = bothEastWest;
    lat = y2;
    dep = x2;
  } else if (nearlyParallel(zn1, zn2)) {
    which = parallelLines;
    lat = y2;
    dep = x2;
  } else if (ew1) {
    which = firstLineEastWest;
    lat = y1;
    dep = (y1 - y2) * s2 + x2;
  } else if (ew2) {
    which = secondLineEastWest;
    lat = y2;
    dep = (y2 - y1) * s1 + x1;
  } else {
    which = linesCross;
    // Solves (lat − y1)·s1 + x1 = (lat − y2)·s2 + x2: s1 = 1, y1 = x1 = 0, s2 = −1, y2 = 0, x2 = 2
    // give lat 1, dep 1.
    lat = (s2 * y2 - s1 * y1 + x1 - x2) / (s2 - s1);
    dep = (lat - y1) * s1 + x1;
  }
  r->slope1 = s1;
  r->slope2 = s2;
  r->cm = cm;
  r->intersectionCase = which;
  r->fixLat = lat;
  r->fixLon = foldLongitude(dep / cm);
  r->fixDeparture = dep;
}

void deviation(double drLat, double drLon, const Intersection& r, double* distance,
               double* direction) {
  const double drDeparture = drLon * r.cm;
  *distance = bestver(1, drLat, drDeparture, r.fixLat, r.fixDeparture, r.cm);
  *direction = bestver(2, drLat, drDeparture, r.fixLat, r.fixDeparture, r.cm);
}

void iterationStart(double jd1, double jd2, double speed, double course, double fixLat,
                    double fixLon, double* lat1, double* lon1) {
  // The reversed course kept in 0 to 360: 90 gives 270, 30 gives 210.
  double back = course - 180;
  if (back < 0) back = back + 360;
  verspos(jd1, jd2, speed, back, fixLat, fixLon, lat1, lon1);
}

}  // namespace talvenor
