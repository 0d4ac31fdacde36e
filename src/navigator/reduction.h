// The reduction of one sight: the body's apparent place from its ephemeris,
// computed altitude and azimuth at the position, the corrected sextant
// altitude and the intercept.
#pragma once

#include "core/observation.h"

namespace talvenor {

class Console;

// What the reduction needs of one sight.
struct Sight {
  UtcDateTime time;
  double DeltaT;    // seconds
  int body;         // BodyCode
  int star;         // StarNumber, read for a star only
  double latitude;  // the position of the reduction, degrees
  double longitude;
  double hs;               // sextant altitude, degrees
  double indexCorrection;  // minutes of arc
  double heightOfEye;      // metres
  double temperature;      // deg C
  double pressure;         // hPa
};

// What one reduction leaves behind.
struct ReducedSight {
  double dec, gha, gast, ra;  // the body's apparent place (the Sun's for codes 0, 1, 9+)
  double sha;                 // a star's sidereal hour angle
  double sunRa, sunJde;       // kept from the Sun for the report
  double lha, hc, zn;
  double ho;         // observed altitude, negative below the horizon
  int hoDegrees;     // its whole degrees
  double hoMinutes;  // and the minutes beyond them
  double parallax, dip, refraction, semiDiameter, totalCorrection;  // minutes of arc
  double ha;                                                        // apparent altitude as shown
  double hp;         // horizontal parallax used, minutes of arc
  double intercept;  // nautical miles, positive towards the body
};

ReducedSight reduceSight(Console& con, const Sight& sight);

// True when every value of the reduction is a number. A sight whose
// corrections leave no observed altitude gives none (BESCHICKUNG: the
// refraction formula does not hold at the apparent altitude, or the altitude
// lies beyond +-90 degrees): such a sight cannot be reduced.
bool isReduced(const ReducedSight& r);

}  // namespace talvenor
