#include "records.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>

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

namespace {

// How a field is written: an integer; a double with six decimals (the
// minutes of an angle) or with two; or the reserved integer, written as 0
// and read into nothing. A line's unused places hold no field.
enum class Format { none, integer, sixDecimals, twoDecimals, reservedInteger };

struct Field {
  Format format = Format::none;
  int* (*integer)(ObservationRecord&) = nullptr;
  double* (*real)(ObservationRecord&) = nullptr;
};

constexpr Field integer(int* (*field)(ObservationRecord&)) { return {Format::integer, field}; }
constexpr Field minutes(double* (*field)(ObservationRecord&)) {
  return {Format::sixDecimals, nullptr, field};
}
constexpr Field hundredths(double* (*field)(ObservationRecord&)) {
  return {Format::twoDecimals, nullptr, field};
}
constexpr Field reservedInteger{Format::reservedInteger};

struct Line {
  Field fields[3];
};

// The nine lines of a record, the one description that both the writer and
// the reader follow. Every field is followed by a blank, every line by a line
// end.
constexpr Line recordLines[] = {
    {{integer([](ObservationRecord& r) { return &r.time.year; }),
      integer([](ObservationRecord& r) { return &r.time.month; }),
      integer([](ObservationRecord& r) { return &r.time.day; })}},
    {{integer([](ObservationRecord& r) { return &r.time.hour; }),
      integer([](ObservationRecord& r) { return &r.time.minute; }),
      integer([](ObservationRecord& r) { return &r.time.second; })}},
    {{integer([](ObservationRecord& r) { return &r.latitude.degrees; }),
      minutes([](ObservationRecord& r) { return &r.latitude.minutes; })}},
    {{integer([](ObservationRecord& r) { return &r.longitude.degrees; }),
      minutes([](ObservationRecord& r) { return &r.longitude.minutes; })}},
    {{integer([](ObservationRecord& r) { return &r.body; }),
      integer([](ObservationRecord& r) { return &r.star; })}},
    {{integer([](ObservationRecord& r) { return &r.sextant.degrees; }),
      minutes([](ObservationRecord& r) { return &r.sextant.minutes; }), reservedInteger}},
    {{hundredths([](ObservationRecord& r) { return &r.indexCorrection; }),
      hundredths([](ObservationRecord& r) { return &r.heightOfEye; })}},
    {{hundredths([](ObservationRecord& r) { return &r.intercept; }),
      hundredths([](ObservationRecord& r) { return &r.azimuth; }),
      hundredths([](ObservationRecord& r) { return &r.reserved; })}},
    {{hundredths([](ObservationRecord& r) { return &r.line9First; }),
      hundredths([](ObservationRecord& r) { return &r.line9Second; })}},
};

// What is typed and read stays within sizes whose arithmetic is finite; a
// value that still is not would write a field that no later run could read,
// and every field after it would be lost: it is written as 0.
double finiteOrZero(double x) { return std::isfinite(x) ? x : 0.0; }

std::string formatField(const Field& field, ObservationRecord& r) {
  switch (field.format) {
    case Format::integer:
      return formatText("%d", *field.integer(r));
    case Format::sixDecimals:
      return formatText("%f", finiteOrZero(*field.real(r)));
    case Format::twoDecimals:
      return formatText("%.2f", finiteOrZero(*field.real(r)));
    case Format::none:
    case Format::reservedInteger:
      break;
  }
  return "0";
}

bool scanField(FieldScanner& scanner, const Field& field, ObservationRecord& r) {
  if (field.integer != nullptr) return scanner.scan(*field.integer(r));
  if (field.real != nullptr) return scanner.scan(*field.real(r));
  int unused = 0;
  return scanner.scan(unused);
}

}  // namespace

std::string formatRecord(const ObservationRecord& record) {
  ObservationRecord r = record;
  std::string text;
  for (const Line& line : recordLines) {
    for (const Field& field : line.fields)
      if (field.format != Format::none) text += formatField(field, r) + " ";
    text += "\n";
  }
  return text;
}

void scanRecord(std::string_view text, ObservationRecord& r) {
  // Each record line from a line of the file: lines of nothing but white
  // space are passed over, a line that ends early leaves the rest of its
  // fields as they are, and numbers after a line's fields are ignored, so
  // that no line lends a field to another. A field that does not convert
  // ends the reading there: it and every later field keep their values.
  std::size_t at = 0;
  for (const Line& line : recordLines) {
    std::string_view textLine;
    if (!nextLineWithText(text, at, textLine)) return;
    FieldScanner scanner(textLine);
    for (const Field& field : line.fields) {
      if (field.format == Format::none || scanner.atEnd()) break;
      if (!scanField(scanner, field, r)) return;
    }
  }
}

void holdToLimits(int observation, ObservationRecord& r) {
  r.time.year = limitYear(r.time.year);
  r.body = limitBodyCode(r.body);
  r.heightOfEye = limitHeightOfEye(r.heightOfEye);
  // Every other value the dialogues offer, to the size a prompt takes.
  UtcDateTime& t = r.time;
  for (int* typed : {&t.month, &t.day, &t.hour, &t.minute, &t.second, &r.latitude.degrees,
                     &r.longitude.degrees, &r.star, &r.sextant.degrees})
    *typed = limitTypedWhole(*typed);
  for (double* typed :
       {&r.latitude.minutes, &r.longitude.minutes, &r.sextant.minutes, &r.indexCorrection})
    *typed = limitTypedNumber(*typed);
  if (observation == 1) {
    r.line9First = limitTemperature(r.line9First);
    r.line9Second = limitPressure(r.line9Second);
  } else {
    r.line9First = limitTypedNumber(r.line9First);  // course and speed
    r.line9Second = limitTypedNumber(r.line9Second);
  }
}

ReadResult readRecord(int observation, ObservationRecord& record) {
  std::string text;
  const ReadResult result = readTextFile(recordFileName(observation), text);
  if (!wasRead(result)) return result;
  scanRecord(text, record);
  holdToLimits(observation, record);
  return result;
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

void reportUnreadable(Console& con, int observation) {
  con.printf("??? file %s could not be read\n", recordFileName(observation));
}

void reportCut(Console& con, int observation) {
  con.printf("??? file %s is longer than %zu bytes: only the lines within them are read\n",
             recordFileName(observation), maxFileSize);
}

namespace {

// An answer of the reset dialogue: its whole line without the white space
// around it, or nothing for a line that is no answer.
std::string resetAnswer(Console& con) {
  const std::optional<std::string> line = con.answerLine();
  if (!line) return "";
  const std::size_t first = line->find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  const std::size_t last = line->find_last_not_of(" \t\r\n");
  return line->substr(first, last - first + 1);
}

// False only when the file exists and could not be removed.
bool removeFile(const char* name) { return ::unlink(name) == 0 || errno == ENOENT; }

}  // namespace

void resetDialog(Console& con) {
  con.print("  To RESET files 0x1,0x2 enter:'R' or '1' ==>");
  const std::string answer = resetAnswer(con);
  if (answer == "R" || answer == "r" || answer == "1") {
    con.line(" OK, + RESETTiNG files 0x1 and 0x2.txt");
    if (!removeFile(recordFileName(1))) con.line(" ??? file talvenor0x1.txt possibly PROTECTED");
    if (!removeFile(recordFileName(2))) con.line(" ??? file talvenor0x2.txt possibly PROTECTED");
    con.print("  To RESET file 0x0 enter:'X' or '2' ==>");
    const std::string second = resetAnswer(con);
    if (second == "X" || second == "x" || second == "2") {
      con.line(" OK, + RESETTiNG file 0x0.txt");
      if (!removeFile(deltaTFileName)) con.line(" ??? file talvenor0x0.txt is WRITE PROTECTED");
    } else {
      con.line(" OK, - No RESET of file 0x0.txt");
    }
  } else {
    con.line(" OK, - No RESET of files 0x0,0x1,0x2.txt");
  }
  con.line("         ... press ENTER to continue: ");
  con.pause();
}

}  // namespace talvenor
