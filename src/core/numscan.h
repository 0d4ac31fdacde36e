// Number conversions shared by the console readers, the built-in text tables
// and the readers of the files in the working directory.
//
// A number is plain decimal text: white space, an optional sign, digits with an
// optional decimal point and an optional exponent (e or E, optional sign,
// digits). Words such as "nan" or "inf" and hexadecimal forms are not numbers.
// An integer too large for an int is clamped to the int range; a double too
// large for a double becomes infinite, as the conversion gives it.
#pragma once

#include <cstddef>
#include <string_view>

namespace talvenor {

// C-locale white space: blank, tab, line feed, vertical tab, form feed, return.
bool isSpace(char c);

// Converts the number at the start of `text` (after white space). Returns the
// count of characters consumed, white space included, or 0 when no number
// starts there; `value` is written only on success.
std::size_t scanInt(std::string_view text, int& value);
std::size_t scanDouble(std::string_view text, double& value);

// The same conversions on a NUL-terminated field: 0 when it holds no number.
int toInt(const char* field);
double toDouble(const char* field);

// Reads numbers one field after another the way the "%d %lf" scan formats do:
// white space before a field is skipped, and a field that does not convert
// stops the scan there, so that every later scan of the same text fails at
// that spot as well and its variables keep their values. A number beyond the
// double range does not convert: no value that is not finite comes out.
class FieldScanner {
 public:
  explicit FieldScanner(std::string_view text) : text_(text) {}

  bool scan(int& value);
  bool scan(double& value);
  void skipSpace();

  // Scans the fields in order and stops at the first that does not convert;
  // after a complete scan the white space that follows is skipped too (the
  // trailing " \n" of the formats). Returns the number of fields converted.
  template <class... Fields>
  int scanAll(Fields&... fields) {
    int converted = 0;
    bool complete = (... && (scan(fields) ? (++converted, true) : false));
    if (complete) skipSpace();
    return converted;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace talvenor
