// Sailing calculations: positions moved over the sea surface and measured
// between. Latitudes positive north, longitudes positive east, courses from
// north through east, all in degrees; distances in nautical miles.
#pragma once

namespace talvenor {

// What verspos reports besides the position reached.
enum VersposFlag { runReckoned = 0, runTooLong = 1, runReachedPole = 2 };

// The signed run, nautical miles, between the Julian Days jd1 and jd2 at
// `speed` knots; a negative speed is the distance of the run in nautical
// miles. The run follows the order of the two instants: when jd2 is the
// earlier it is negative, to be sailed back along the course, whether it
// was given as a speed or as a distance. Equal instants sail a distance
// forward.
double runDistance(double jd1, double jd2, double speed);

// Dead reckoning from (lat, lon) on `course` over runDistance(jd1, jd2,
// speed). Sailed in short steps of mid-latitude sailing, five for each whole
// mile of the run's size (at most 1000); any run other than 0, however
// short, is sailed. The flag tells a run above 2000 nm in size, or a step
// that reached a pole. The longitude reached is folded into (-180, 180].
int verspos(double jd1, double jd2, double speed, double course, double lat, double lon,
            double* lat2, double* lon2);

// A course within a degree of north (above -1 and below 1) means no run:
// the speed it is sailed at is 0, whatever speed or distance was typed.
// Due north is typed as 360.
bool courseMeansNoRun(double course);
double speedSailed(double course, double speed);

// Moves (lat, lon) by a signed distance along `course` on a rhumb line.
void shiftpos(double distance, double lat, double lon, double course, double* lat2, double* lon2);

// Distance (type 1, nautical miles) or direction (type 2, degrees) from the
// first to the second position on a plane of latitude and departure, the
// departures being longitudes scaled by `cm`.
double bestver(int type, double lat1, double x1, double lat2, double x2, double cm);

}  // namespace talvenor
