// The record files talvenor0x1.txt and talvenor0x2.txt: the values of each
// observation's last use, nine text lines each, and the reset dialogue that
// removes them on request at the start of a run.
#pragma once

#include <string>
#include <string_view>

#include "observation.h"
#include "textfile.h"

namespace talvenor {

class Console;

// The nine lines of one record file.
struct ObservationRecord {
  UtcDateTime time;  // lines 1, 2
  DegMin latitude;   // line 3
  DegMin longitude;  // line 4
  int body;          // line 5
  int star;
  DegMin sextant;          // line 6, with a reserved integer written as 0
  double indexCorrection;  // line 7
  double heightOfEye;
  double intercept;  // line 8
  double azimuth;
  double reserved;     // carried on, 3.14 in a running program, 0 after a stop
  double line9First;   // line 9: temperature and pressure (observation 1),
  double line9Second;  //         course and speed (observation 2)
};

const char* recordFileName(int observation);

// The nine lines; a value that is not finite is written as 0, so that every
// record reads back whole.
std::string formatRecord(const ObservationRecord& record);

// Reads the fields in order into `record`, each record line from a line of
// its own (lines of nothing but white space are passed over). A line that
// ends early leaves its later fields as they are, and numbers after a line's
// fields are ignored: no line lends a field to another. A field that does
// not convert (no number, one beyond the double range, or a fraction in a
// whole-number field) stops the reading there: it and every later field
// keep the values they had.
void scanRecord(std::string_view text, ObservationRecord& record);

// Holds the values that the dialogues limit (year, body code, height of eye,
// and the temperature and pressure of record 1) to the same limits, and
// every other value the dialogues offer (month, day and time, the degrees
// and minutes of the angles, the star number, the index correction, course
// and speed) to the size a prompt takes: no record offers what could not
// have been typed.
void holdToLimits(int observation, ObservationRecord& record);

// Reads the file into `record`, the values held to their limits. The file
// may be missing, or unreadable (also when it is no regular file); `record`
// is then left as it was. Of a file longer than maxFileSize the lines within
// it are read (ReadResult::cut).
ReadResult readRecord(int observation, ObservationRecord& record);
// Creates the file unless one exists already (which is never replaced).
bool createRecord(int observation, const ObservationRecord& record);
// Replaces the file in one step.
bool writeRecord(int observation, const ObservationRecord& record);

// The messages for a record file that could not be written, or read, or
// was read only in part.
void reportUnwritable(Console& con, int observation);
void reportUnreadable(Console& con, int observation);
void reportCut(Console& con, int observation);

// Asks whether to remove both record files and then the Delta-T file.
void resetDialog(Console& con);

}  // namespace talvenor
