// Fuzzes the reader of the Delta-T file: the fuzz bytes are talvenor0x0.txt
// as a navigator might have edited it. delta0x is asked for the years of the
// file's own records, their neighbours and the edges of its range; it must be
// defined for every file, must never change a file that holds a record, and
// must write a file without one anew in its original form. The built-in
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

// Whether the text holds a record, worked out by other means than the
// file's reader: a line that begins (after white space) with two numbers,
// each the longest plain decimal number a regular expression finds there,
// with only white space between them, the first one whole, both finite.
bool holdsRecord(const std::string& text) {
  static const std::regex number("[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?");
  static const std::regex space("[ \t\v\f\r]*");
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    auto at = line.cbegin();
    double values[2];
    int found = 0;
    for (; found < 2; ++found) {
      std::smatch m;
      std::regex_search(at, line.cend(), m, space, std::regex_constants::match_continuous);
      at += m.length();
      if (!std::regex_search(at, line.cend(), m, number, std::regex_constants::match_continuous))
        break;
      values[found] = std::strtod(m.str().c_str(), nullptr);
      if (!std::isfinite(values[found])) break;
      at += m.length();
    }
    if (found == 2 && values[0] == std::trunc(values[0])) return true;
  }
  return false;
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
  if (holdsRecord(text))
    check(after == text, "a Delta-T file with a record is never rewritten");
  else
    check(after == freshFile, "a Delta-T file without a record is written anew");

  // Removed, it is created again in its original form.
  if (size == 0) {
    fuzzing::clearDirectory();
    delta0x(con, 2020);
    check(fuzzing::readWholeFile(deltaTFileName, after) && after == freshFile,
          "a missing Delta-T file is created in its original form");
  }
  return 0;
}
