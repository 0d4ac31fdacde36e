#include "records.h"

#include <unistd.h>

#include "console.h"
#include "deltat.h"
#include "format.h"
#include "numscan.h"
#include "textfile.h"
#include "valuelimits.h"

namespace talvenor {

const char* recordFileName(int observation) {
  return observation == 1 ? "talvenor0x1.txt" : "talvenor0x2.txt";
}

std::string formatRecord(const ObservationRecord& r) {
  const int reservedInteger = 0;
  return formatText(
      "%d %d %d \n%d %d %d \n%d %f \n%d %f \n%d %d \n%d %f %d \n%.2f %.2f \n"
      "%.2f %.2f %.2f \n%.2f %.2f \n",
      r.time.year, r.time.month, r.time.day, r.time.hour, r.time.minute, r.time.second,
      r.latitude.degrees, r.latitude.minutes, r.longitude.degrees, r.longitude.minutes, r.body,
      r.star, r.sextant.degrees, r.sextant.minutes, reservedInteger, r.indexCorrection,
      r.heightOfEye, r.intercept, r.azimuth, r.reserved, r.line9First, r.line9Second);
}

void scanRecord(std::string_view text, ObservationRecord& r) {
  FieldScanner s(text);
  int reservedInteger = 0;
  // One scan per line; a failed field makes every later scan fail as well.
  s.scanAll(r.time.year, r.time.month, r.time.day);
  s.scanAll(r.time.hour, r.time.minute, r.time.second);
  s.scanAll(r.latitude.degrees, r.latitude.minutes);
  s.scanAll(r.longitude.degrees, r.longitude.minutes);
  s.scanAll(r.body, r.star);
  s.scanAll(r.sextant.degrees, r.sextant.minutes, reservedInteger);
  s.scanAll(r.indexCorrection, r.heightOfEye);
  s.scanAll(r.intercept, r.azimuth, r.reserved);
  s.scanAll(r.line9First, r.line9Second);
}

void holdToLimits(int observation, ObservationRecord& r) {
  r.time.year = limitYear(r.time.year);
  r.heightOfEye = limitHeightOfEye(r.heightOfEye);
  if (observation == 1) {
    r.line9First = limitTemperature(r.line9First);
    r.line9Second = limitPressure(r.line9Second);
  }
}

bool readRecord(int observation, ObservationRecord& record) {
  std::string text;
  if (readTextFile(recordFileName(observation), text) != ReadResult::ok) return false;
  scanRecord(text, record);
  holdToLimits(observation, record);
  return true;
}

bool createRecord(int observation, const ObservationRecord& record) {
  return createTextFile(recordFileName(observation), formatRecord(record));
}

bool writeRecord(int observation, const ObservationRecord& record) {
  return replaceTextFile(recordFileName(observation), formatRecord(record));
}

void reportUnwritable(Console& con, int observation) {
  con.printf("??? file %s could not be written\n", recordFileName(observation));
}

void resetDialog(Console& con) {
  con.print("  To RESET files 0x1,0x2 enter:'R' or '1' ==>");
  const int answer = con.readChar();
  if (answer == 'R' || answer == 'r' || answer == '1') {
    con.line(" OK, + RESETTiNG files 0x1 and 0x2.txt");
    if (::unlink(recordFileName(1)) != 0) con.line(" ??? file talvenor0x1.txt possibly PROTECTED");
    if (::unlink(recordFileName(2)) != 0) con.line(" ??? file talvenor0x2.txt possibly PROTECTED");
    con.pause();
    con.print("  To RESET file 0x0 enter:'X' or '2' ==>");
    const int second = con.readChar();
    if (second == 'X' || second == 'x' || second == '2') {
      con.line(" OK, + RESETTiNG file 0x0.txt");
      if (::unlink(deltaTFileName) != 0) con.line(" ??? file talvenor0x0.txt is WRITE PROTECTED");
    } else {
      con.line(" OK, - No RESET of file 0x0.txt");
    }
    con.pause();
  } else {
    con.line(" OK, - No RESET of files 0x0,0x1,0x2.txt");
  }
  con.line("         ... press ENTER to continue: ");
  con.pause();
}

}  // namespace talvenor
