// Checks shared by the tests and the fuzz targets: the record the program
// starts from, what makes a record file whole, and that a text shows no value
// that is not a number.
#pragma once

#include <string>
#include <string_view>

#include "core/records.h"

namespace talvenor::testing {

// Record 1 as a run without record files first writes it.
inline ObservationRecord defaultRecord1() {
  return {{1989, 10, 19, 1, 45, 11},
          {-49, -17.0},
          {90, 38.0},
          0,
          43,
          {27, 2.0},
          2.0,
          20.0,
          0.0,
          180.0,
          3.14159265359,
          15.0,
          1013.25};
}

// True when `text` has the shape the program writes a record in: nine lines,
// each ending in " \n", with 3, 3, 2, 2, 2, 3, 2, 3, 2 fields separated by
// single blanks. A field is any text without blanks.
inline bool isWholeRecord(std::string_view text) {
  constexpr int fields[9] = {3, 3, 2, 2, 2, 3, 2, 3, 2};
  std::size_t at = 0;
  for (int line = 0; line < 9; ++line) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return false;
    const std::string_view body = text.substr(at, end - at);
    if (body.size() < 2 || body.back() != ' ') return false;
    int count = 0;
    std::size_t f = 0;
    while (f < body.size()) {
      const std::size_t blank = body.find(' ', f);
      if (blank == f) return false;  // an empty field: two blanks in a row
      ++count;
      f = blank + 1;
    }
    if (count != fields[line]) return false;
    at = end + 1;
  }
  return at == text.size();
}

// True when reading the record's text and writing it again gives the same
// text, that is, when every field scans; fields that do not convert keep the
// odd values set here and show up in the text written.
inline bool recordRoundTrips(const std::string& text) {
  ObservationRecord r{{-7, -7, -7, -7, -7, -7},
                      {-7, -7.25},
                      {-7, -7.25},
                      -7,
                      -7,
                      {-7, -7.25},
                      -7.25,
                      -7.25,
                      -7.25,
                      -7.25,
                      -7.25,
                      -7.25,
                      -7.25};
  scanRecord(text, r);
  return formatRecord(r) == text;
}

// True when neither "inf" nor "nan" stands in `text` as a word of its own, as
// printf writes an infinite value or one that is not a number.
inline bool showsNoInfinityOrNan(std::string_view text) {
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (std::string_view word : {"inf", "nan", "INF", "NAN"}) {
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
      const bool letterBefore = at > 0 && isLetter(text[at - 1]);
      const bool letterAfter = at + word.size() < text.size() && isLetter(text[at + word.size()]);
      if (!letterBefore && !letterAfter) return false;
    }
  }
  return true;
}

}  // namespace talvenor::testing
