// Fuzzes the reader of the Delta-T file: the fuzz bytes are talvenor0x0.txt
// as a navigator might have edited it. delta0x is asked for the years of the
// file's own records, their neighbours and the edges of its range; it must be
// defined for every file, must never change a file that holds any text, and
// must write a blank one anew in its original form. The built-in
// model deltatime is asked for the same years.

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/console.h"
#include "core/deltat.h"
#include "core/numscan.h"
#include "core/textfile.h"
#include "fuzzsupport.h"

namespace {

using namespace talvenor;
using fuzzing::check;

constexpr int fixedYears[] = {INT_MIN, -701, -700, 0,    1989, 2009, 2010, 2019, 2020,
                              2021,    2022, 2025, 2500, 2999, 3000, 3001, 3500, INT_MAX};

// The years the file's lines would give when read as records, each with its
// neighbours: the edges of every interval.
std::vector<int> yearsOf(const std::string& text) {
  std::vector<int> years(std::begin(fixedYears), std::end(fixedYears));
  std::size_t at = 0;
  std::string_view line;
  int year = 0;
  double value = 0;
  while (year < 3000 && nextLineWithText(text, at, line)) {
    if (FieldScanner(line).scanAll(year, value) == 0) break;
    years.push_back(year);
    if (year > INT_MIN) years.push_back(year - 1);
    if (year < INT_MAX) years.push_back(year + 1);
  }
  return years;
}

// Whether the text holds nothing but white space, worked out by other means
// than the file's reader.
bool isBlankText(const std::string& text) {
  static const std::regex blank("[ \t\n\v\f\r]*");
  return std::regex_match(text, blank);
}

std::string freshFile;  // the file as the program first writes it

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzing::enterPrivateDirectory(argc, argv);
  freshFile = fuzzing::freshDeltaTFile();
  std::istringstream none;
  fuzzing::DiscardedOutput out;
  Console con(none, out.stream());
  check(delta0x(con, 2020) == 69.36, "the new file gives the fixed value for 2020");
  for (int year = -710; year <= 3510; ++year) deltatime(year, &con);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzing::bytes(data, size);
  fuzzing::writeWholeFile(deltaTFileName, text);

  // A file whose years are out of order waits for ENTER on the console; the
  // console gives a few line ends and then ends.
  std::istringstream keys("\n\n\n");
  fuzzing::DiscardedOutput out;
  Console con(keys, out.stream());
  for (int year : yearsOf(text)) {
    const std::optional<double> fromFile = deltaTFromFile(con, year);
    check(!fromFile || std::isfinite(*fromFile), "a value from the file is finite");
    deltatime(year, &con);
  }

  std::string after;
  check(fuzzing::readWholeFile(deltaTFileName, after), "the Delta-T file is there");
  // A file longer than is read is never written; of a shorter one, only
  // white space (after a byte-order mark) is no text of the navigator's.
  const std::string mark = "\xEF\xBB\xBF";
  const bool hasMark = text.compare(0, mark.size(), mark) == 0;
  const bool blank = text.size() <= maxFileSize && isBlankText(hasMark ? text.substr(3) : text);
  if (blank)
    check(after == freshFile, "a blank Delta-T file is written anew");
  else
    check(after == text, "a Delta-T file with text is never written");

  // Removed, it is created again in its original form.
  if (size == 0) {
    fuzzing::clearDirectory();
    delta0x(con, 2020);
    check(fuzzing::readWholeFile(deltaTFileName, after) && after == freshFile,
          "a missing Delta-T file is created in its original form");
  }
  return 0;
}
