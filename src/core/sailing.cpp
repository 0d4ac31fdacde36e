/*
 * Moves positions by dead reckoning, in short mid-latitude steps (verspos) or along one rhumb line
 * (shiftpos), and measures distance and direction on a plane of latitude and departure (bestver).
 * runDistance turns a speed or a typed distance into the signed run that verspos sails.
 */
#include "sailing.h"

#include <cmath>

#include "angles.h"
#include "constants.h"

namespace talvenor {

namespace {

// A latitude whose whole degrees have passed 89 has reached a pole.
bool pastPole(double lat) {
  const int whole = itrunc(lat);
  return whole > 89 || whole < -89;
}

}  // namespace

// Example: jd2 − jd1 = 0.5 is 12 hours, so 72 nm at 6 knots; a speed of −30 gives 30 nm, or −30
// when jd2 is the earlier.
double runDistance(double jd1, double jd2, double speed) {
  const double hours = (jd2 - jd1) * 24;
  if (speed >= 0) return speed * hours;
  return hours < 0 ? speed : -speed;
}

int verspos(double jd1, double jd2, double speed, double course, double lat, double lon,
            double* lat2, double* lon2) {
  const double d = runDistance(jd1, jd2, speed);
  const double size = std::fabs(d);
  int flag = size > 2000 ? runTooLong : runReckoned;
  // Five steps a whole nautical mile of the run's size, at most 1000; a run
  // under a mile is sailed in one step.
  int n = itrunc(5 * std::floor(size));
  // A 250 nm run hits the cap: 1000 steps of 0.25 nm.
  if (n > 1000) n = 1000;
  // A zero run leaves n at 0 and the position unmoved; 0.4 nm takes one step.
  if (n < 1 && size > 0) n = 1;
  if (n > 0) {
    const double s = d / n;
    const double dLat = cosd(course) * s / 60;
    const double dX = sind(course) * s / 60;
    for (int i = 0; i < n; ++i) {
      const double before = lat;
      lat = lat + dLat;
      // A pole flag overrides runTooLong; the remaining steps still run.
      if (pastPole(lat)) flag = runReachedPole;
      lon = lon + dX / cosd((before + lat) * 0.5);
    }
  }
  *lat2 = lat;
  *lon2 = foldLongitude(lon);
  return flag;
}

bool courseMeansNoRun(double course) { return itrunc(course) == 0; }

double speedSailed(double course, double speed) { return courseMeansNoRun(course) ? 0 : speed; }

void shiftpos(double distance, double lat, double lon, double course, double* lat2, double* lon2) {
  constexpr double rho = radiansPerDegreeOfRhumbLine;
  int kchk = 0;  // +1 due east, -1 due west, 0 otherwise
  if (lat > 89) lat = 89;
  if (lat < -89) lat = -89;
  course = std::fabs(course);
  if (course > 360) course -= 360;
  // Near due east or west tan(course) grows without bound, so those courses use the mid-latitude
  // form instead.
  if (std::fabs(course - 90) < 0.01) kchk = 1;
  if (std::fabs(course - 270) < 0.01) kchk = -1;
  const double a = distance / 60;
  const double latEnd = lat + std::cos(course * rho) * a;
  double lonEnd;
  if (kchk != 0) {
    lonEnd = lon + kchk * a / std::cos(((lat + latEnd) / 2) * rho);
  } else {
    lonEnd = (std::log(std::tan(latEnd * rho / 2 + pi13 / 4) / std::tan(lat * rho / 2 + pi13 / 4)) *
                  std::tan(course * rho) +
              lon * rho) *
             180 / pi13;
  }
  *lat2 = latEnd;
  *lon2 = lonEnd;
}

double bestver(int type, double lat1, double x1, double lat2, double x2, double cm) {
  double dLat = lat2 - lat1;
  const double dX = lim180(norm360((x2 - x1) / cm)) * cm;
  const double distance = 60 * std::sqrt(dLat * dLat + dX * dX);
  // The clamp serves only the direction, avoiding a division by zero; a zero dLat is taken as
  // positive.
  if (std::fabs(dLat) < 0.001) dLat = dLat < 0 ? -0.001 : 0.001;
  const double r = std::fabs(dX / dLat);
  const double a = std::atan(r) / radiansPerDegreeOfDirection;
  double direction = a;
  // Example: dLat −1 and dX 1 give a = 45 and a direction of 135.
  if (dLat > 0 && dX > 0)
    direction = a;
  else if (dLat < 0 && dX > 0)
    direction = 180 - a;
  else if (dLat < 0 && dX < 0)
    direction = 180 + a;
  else if (dLat > 0 && dX < 0)
    direction = 360 - a;
  else if (dLat > 0 && dX == 0)
    direction = 0;
  else if (dLat < 0 && dX == 0)
    direction = 180;
  return type == 1 ? distance : direction;
}

}  // namespace talvenor
