/*
 * Splits decimal degrees into whole degrees and decimal minutes, and back, through cxangle and
 * dxangle.
 */
#include "observation.h"

#include "angles.h"

namespace talvenor {

DegMin toDegMin(double degrees) {
  int d, m, mr, sr;
  double dm, ds;
  cxangle(degrees, &d, &m, &mr, &sr, &dm, &ds);
  return {d, dm};
}

double fromDegMin(DegMin angle) { return dxangle(angle.degrees, angle.minutes); }

}  // namespace talvenor
