#include "numscan.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace talvenor {

namespace {

std::size_t skipSpaces(std::string_view text, std::size_t i) {
  while (i < text.size() && isSpace(text[i])) ++i;
  return i;
}

}  // namespace

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Gives 0, leaving value untouched, when no digit follows the optional sign; values beyond int are
// held at its ends: -3000000000 gives INT_MIN, 3000000000 gives INT_MAX.
std::size_t scanInt(std::string_view text, int& value) {
  std::size_t i = skipSpaces(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || !isDigit(text[i])) return 0;
  // Accumulate the magnitude, held at one past INT_MAX so that INT_MIN fits.
  const long long cap = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    // Holding at cap stops the long long from overflowing however many digits follow.
    if (magnitude > cap) magnitude = cap;
  }
  long long signedValue = negative ? -magnitude : magnitude;
  if (signedValue > INT_MAX) signedValue = INT_MAX;
  value = static_cast<int>(signedValue);
  return i;
}

// At least one digit is needed before or after the point, so . and - give 0 while 5. and .5 are
// read; an e is taken only with digits after it, so 2e reads as 2.
std::size_t scanDouble(std::string_view text, double& value) {
  std::size_t start = skipSpaces(text, 0);
  std::size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t e = i + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    if (e < text.size() && isDigit(text[e])) {
      while (e < text.size() && isDigit(text[e])) ++e;
      i = e;
    }
  }
  // The text matched is a plain decimal number, so strtod reads exactly it
  // and rounds it to the nearest double (infinite beyond the double range).
  const std::string number(text.substr(start, i - start));
  value = std::strtod(number.c_str(), nullptr);
  return i;
}

int toInt(const char* field) {
  int value = 0;
  scanInt(std::string_view(field, std::strlen(field)), value);
  return value;
}

double toDouble(const char* field) {
  double value = 0.0;
  scanDouble(std::string_view(field, std::strlen(field)), value);
  return value;
}

int FieldNumber::asInt() const {
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

FieldNumber scanNumber(std::string_view text, double limit, bool wholeField) {
  FieldNumber n;
  n.used = scanDouble(text, n.value);
  // The negated test refuses a value beyond limit, an infinite one included; with wholeField 2.5
  // is refused while 3.0 and 1e3 pass.
  n.refused = n.used != 0 &&
              (!(std::fabs(n.value) <= limit) || (wholeField && n.value != std::trunc(n.value)));
  return n;
}

std::optional<FieldNumber> FieldScanner::next(bool wholeField) {
  // Once a field is refused every later call gives nothing, so a scan stops at the first bad
  // field.
  if (stopped_) return std::nullopt;
  skipSpace();
  const FieldNumber n =
      scanNumber(text_.substr(pos_), std::numeric_limits<double>::max(), wholeField);
  // A field is read whole: the number must fill it up to the white space
  // that ends it, so that 7O.5 or 0x10 is no number rather than 7 or 0.
  const std::size_t end = pos_ + n.used;
  const bool whole = end >= text_.size() || isSpace(text_[end]);
  if (n.used == 0 || n.refused || !whole) {
    stopped_ = true;
    return std::nullopt;
  }
  pos_ += n.used;
  return n;
}

bool FieldScanner::scan(int& value) {
  const std::optional<FieldNumber> n = next(true);
  if (n) value = n->asInt();
  return n.has_value();
}

bool FieldScanner::scan(double& value) {
  const std::optional<FieldNumber> n = next(false);
  if (n) value = n->value;
  return n.has_value();
}

bool FieldScanner::atEnd() {
  skipSpace();
  return pos_ >= text_.size();
}

void FieldScanner::skipSpace() { pos_ = skipSpaces(text_, pos_); }

}  // namespace talvenor
