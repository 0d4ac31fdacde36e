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
#include <optional>
#include <string_view>

namespace talvenor {

// C-locale white space: blank, tab, line feed, vertical tab, form feed, return.
bool isSpace(char c);
bool isDigit(char c);  // 0 to 9

// Converts the number at the start of `text` (after white space). Returns the
// count of characters consumed, white space included, or 0 when no number
// starts there; `value` is written only on success.
std::size_t scanInt(std::string_view text, int& value);
std::size_t scanDouble(std::string_view text, double& value);

// The same conversions on a NUL-terminated field: 0 when it holds no number.
int toInt(const char* field);
double toDouble(const char* field);

// The number at the start of `text` (after white space) as a field of typed
// or stored values takes it: `used` characters (0 when no number starts
// there, the value then 0), and whether it is refused: not finite, larger in
// size than `limit`, or, in a whole-number field, with a fraction. A whole
// value is whole however it is written (2e3, 2.0). The one rule by which both
// an answer typed and a field of a file take a number.
struct FieldNumber {
  std::size_t used = 0;
  double value = 0;
  bool refused = false;

  int asInt() const;  // a whole value, held to the int range
};
FieldNumber scanNumber(std::string_view text, double limit, bool wholeField);

// Reads the numbers of a text one field after another: a field is what
// stands between white space, and it is read whole. White space before a
// field is skipped, and a field that does not convert stops the scan there,
// so that every later scan of the same text fails as well and its variables
// keep their values. A field does not convert when it is not a number from
// its first character to its last (7O.5, 0x10, 2025;68.7), a number beyond
// the double range (no later field reads the digits of 1e999), or, in a
// whole-number field, a number with a fraction (2.5 is not read as 2 and
// .5). A whole-number field takes a number whose value is whole, however
// it is written (2e3 is 2000, 2.0 is 2; beyond the int range it is held to
// it).
class FieldScanner {
 public:
  explicit FieldScanner(std::string_view text) : text_(text) {}

  bool scan(int& value);
  bool scan(double& value);
  void skipSpace();
  // True when nothing but white space is left.
  bool atEnd();

  // Scans the fields in order and stops at the first that does not convert;
  // after a complete scan the white space that follows is skipped too.
  // Returns the number of fields converted.
  template <class... Fields>
  int scanAll(Fields&... fields) {
    int converted = 0;
    bool complete = (... && (scan(fields) ? (++converted, true) : false));
    if (complete) skipSpace();
    return converted;
  }

 private:
  // The number at the current place, after white space, or nothing once the
  // scan has stopped: a field that does not convert stops it.
  std::optional<FieldNumber> next(bool wholeField);

  std::string_view text_;
  std::size_t pos_ = 0;
  bool stopped_ = false;
};

}  // namespace talvenor
