// The values that describe one observation, shared by the dialogues, the
// record files, the sight reduction and the screens.
#pragma once

#include "bodies.h"

namespace talvenor {

// The civil date and UTC clock time of a sight.
struct UtcDateTime {
  int year, month, day, hour, minute, second;
};

// An angle as signed whole degrees and decimal minutes: the degrees carry the
// sign, and the minutes carry it too (only they do when the degrees are 0).
struct DegMin {
  int degrees;
  double minutes;
};

// The remembered values of one observation, offered as defaults by its next
// dialogues.
struct ObservationMemory {
  UtcDateTime time;
  DegMin latitude;
  DegMin longitude;
  int body;
  int star;
  DegMin sextant;
  double azimuth;  // Zn of the latest reduction
};

// The split of decimal degrees into whole degrees and decimal minutes.
DegMin toDegMin(double degrees);
// The combination back, by the degmin sign rule.
double fromDegMin(DegMin angle);

}  // namespace talvenor
