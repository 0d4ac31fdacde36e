#include "run.h"

namespace talvenor {

// The built-in defaults of a run without record files: observation 1 on
// 1989-10-19 at 01:45:11 UTC at 49 deg 17.0' S, 90 deg 38.0' E; observation 2
// at 05:00:50 on the same day, from the same position.
RunState::RunState() {
  const DegMin latitude = {-49, -17.0};
  const DegMin longitude = {90, 38.0};
  memory1 = {{1989, 10, 19, 1, 45, 11}, latitude, longitude, SunLowerRim, 43, {27, 2.0}, 180.0};
  memory2 = {{1989, 10, 19, 5, 0, 50}, latitude, longitude, SunLowerRim, 49, {49, 11.0}, 180.0};
  lat1 = fromDegMin(latitude);
  lon1 = fromDegMin(longitude);
  lat2 = lat1;
  lon2 = lon1;
}

}  // namespace talvenor
