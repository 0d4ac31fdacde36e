// Everything the driver keeps for the whole run: the remembered values of
// both observations, the values the dialogues of the current pass edit, the
// shared values, and the results the screens show.
#pragma once

#include "core/constants.h"
#include "core/observation.h"
#include "core/runningfix.h"
#include "earthcon.h"
#include "reduction.h"

namespace talvenor {

struct RunState {
  int observation = 1;  // of the current pass, 1 or 2
  int autoflag = 0;     // 1 during the automatic re-run of the iteration

  ObservationMemory memory1;
  ObservationMemory memory2;
  ObservationMemory& memory() { return observation == 1 ? memory1 : memory2; }

  double lat1 = 0, lon1 = 0;  // position 1
  double lat2 = 0, lon2 = 0;  // position 2, reckoned from position 1
  double jd1 = 0, jd2 = 0;    // Julian Days (UT) of the two sights

  // The current values that the dialogues of a pass edit.
  UtcDateTime time{};
  DegMin latitude{}, longitude{};
  int body = 0;
  int star = 0;
  DegMin sextant{};
  double hs = 0;  // the sextant altitude in decimal degrees

  // Shared by both observations.
  double indexCorrection = 2.0;  // minutes of arc
  double heightOfEye = 20.0;     // metres
  double course = 128.0;         // degrees
  double speed = 15.0;           // knots; negative: the distance of the run in nm; as typed,
                                 // sailed at speedSailed(course, speed)
  double temperature = 15.0;     // deg C
  double pressure = 1013.25;     // hPa
  double DeltaT = 0;             // seconds
  EarthconMemory earthconMemory;

  double intercept = 0.0;  // of the latest reduction
  double azimuth = 180.0;  // of the latest reduction, or read from a record
  double reserved = pi11;  // carried through line 8 of the records, 3.14 until a stop

  // For the ephemeris report: sidereal time and nutation of the pass's date.
  double gmst = 0;
  double nutationLongitude = 0, nutationObliquity = 0, trueObliquity = 0;

  ReducedSight sight{};

  // Observation 1 as last reduced, for the running fix.
  struct {
    UtcDateTime time;
    DegMin latitude, longitude;
    double intercept, azimuth;
  } fix1{};

  // The running fix.
  double drLat = 0, drLon = 0;  // dead-reckoning position of observation 2
  Intersection fix{};
  DegMin fixLatitude{}, fixLongitude{};
  double deviationDistance = 0, deviationDirection = 0;
  int sunrise[7] = {};  // rise h, m, set h, m, rise and set azimuth, twilight
  int intersectionErrorCount = 0;

  RunState();
};

}  // namespace talvenor
