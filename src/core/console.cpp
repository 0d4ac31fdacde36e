#include "console.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "angles.h"
#include "format.h"
#include "numscan.h"
#include "valuelimits.h"

namespace talvenor {

namespace {

bool isSeparator(char c) { return c == ' ' || c == ',' || c == ';'; }

// Cuts `text` into fields in place, as strtok with the separators " ,;" does,
// and returns field n (from 1), or nullptr when there are fewer fields.
char* nthField(char* text, int n) {
  char* p = text;
  for (int field = 1;; ++field) {
    while (*p != '\0' && isSeparator(*p)) ++p;
    if (*p == '\0') return nullptr;
    char* start = p;
    while (*p != '\0' && !isSeparator(*p)) ++p;
    if (*p != '\0') *p++ = '\0';
    if (field == n) return start;
  }
}

// The fields of a line as the field readers cut it: one blank, then the line
// up to a NUL, without the white space and separators at its end, which
// form no field. A line of nothing but blanks, tabs and its line end thus
// holds no field, as an empty line.
std::string fieldText(const std::string& line) {
  std::string fields = " " + line;
  fields.resize(std::strlen(fields.c_str()));
  while (!fields.empty() && (isSpace(fields.back()) || isSeparator(fields.back())))
    fields.pop_back();
  return fields;
}

// Field n of the line a field reader reads (n <= 1 reads a new line). A
// missing field, and a number larger than a navigator types, give
// `fallback`; a field that is no number gives 0. An integer field takes a
// number whose value is whole, however written (2e3 is 2000), and gives
// `notWhole` for one with a fraction.
template <class T>
T readField(Console& con, std::string& line, int n, T fallback, T notWhole) {
  if (n <= 1) {
    if (!con.readLine(line)) {
      // End of input: no line, and no fields left for the later calls either.
      line.clear();
      return fallback;
    }
    n = 1;
  }
  std::string fields = fieldText(line);
  const char* field = nthField(fields.data(), n);
  if (field == nullptr) return fallback;
  const FieldNumber number =
      scanNumber(std::string_view(field, std::strlen(field)), typedNumberLimit);
  if (number.refused) return fallback;
  if constexpr (std::is_same_v<T, int>) {
    return number.whole() ? number.asInt() : notWhole;
  } else {
    return number.value;
  }
}

// The line read by lies2 and lies1, which keep no line between calls.
std::string readAnswer(Console& con) {
  std::string line;
  con.readLine(line);
  return line;
}

}  // namespace

Console::Console(std::istream& in, std::ostream& out, bool terminal)
    : in_(in), out_(out), terminal_(terminal) {}

void Console::print(std::string_view text) { out_ << text; }

void Console::line(std::string_view text) { out_ << text << '\n'; }

void Console::printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  out_ << formatTextV(format, args);
  va_end(args);
}

int Console::next() {
  // On a terminal the end of input (Ctrl-D) is no lasting state: reading on
  // would wait for more keys, so the source is not asked again.
  if (sourceEnded_) return EOF;
  std::streambuf* source = in_.rdbuf();
  int c = source->sbumpc();
  if (c == std::char_traits<char>::eof()) {
    sourceEnded_ = true;
    return EOF;
  }
  // A terminal delivers whole lines, so a carriage return that ends what
  // has arrived is not followed by a line end: looking further would wait.
  if (c == '\r' && (!terminal_ || source->in_avail() > 0) && source->sgetc() == '\n')
    c = source->sbumpc();
  return c;
}

void Console::skipRestOfLine() {
  int c;
  do {
    c = next();
  } while (c != '\n' && c != EOF);
  atLineStart_ = true;
}

int Console::readChar() {
  out_.flush();
  const int c = next();
  if (c == EOF) {
    ended_ = true;
    return EOF;
  }
  atLineStart_ = c == '\n';
  return c;
}

void Console::pause() {
  const int c = readChar();
  if (c != EOF && c != '\n') skipRestOfLine();
}

bool Console::readLine(std::string& line) {
  out_.flush();
  line.clear();
  bool cut = false;
  int c = EOF;
  while ((c = next()) != EOF) {
    if (line.size() < maxLineKept) {
      line += static_cast<char>(c);
    } else if (c != '\n') {
      cut = true;
    }
    if (c == '\n') break;
  }
  if (line.empty() && c == EOF) {
    ended_ = true;
    return false;
  }
  if (cut) {
    // Back to the last separator, so that no number is kept in part.
    const std::size_t keep = line.find_last_of(" \t,;");
    line.resize(keep == std::string::npos ? 0 : keep);
  }
  if (line.empty() || line.back() != '\n') line += '\n';
  atLineStart_ = true;
  return true;
}

void Console::discardPending() {
  if (sourceEnded_) return;
  std::streambuf* source = in_.rdbuf();
  if (terminal_) {
    for (std::streamsize n = source->in_avail(); n > 0; --n) source->sbumpc();
    ::tcflush(STDIN_FILENO, TCIFLUSH);
  } else if (!atLineStart_) {
    skipRestOfLine();
  }
  atLineStart_ = true;
}

int parsenth(Console& con, int n, int fallback) { return parsenth(con, n, fallback, fallback); }

int parsenth(Console& con, int n, int fallback, int notWhole) {
  return readField(con, con.parsenthLine, n, fallback, notWhole);
}

int parse4nth(Console& con, int autoflag, int n, int fallback) {
  return parse4nth(con, autoflag, n, fallback, fallback);
}

int parse4nth(Console& con, int autoflag, int n, int fallback, int notWhole) {
  if (autoflag == 1) return fallback;
  return readField(con, con.parse4nthLine, n, fallback, notWhole);
}

double parsefd(Console& con, int n, double fallback) {
  return readField(con, con.parsefdLine, n, fallback, fallback);
}

void lies2(Console& con, double degreesDefault, double minutesDefault, double* degrees,
           double* minutes) {
  con.printf("[Default: %.0f %.2f ] ", degreesDefault, minutesDefault);
  con.print("Input: ");
  std::string line = readAnswer(con);
  // Commas and semicolons separate the degrees from the minutes, as they
  // separate the numbers of every other line.
  std::replace_if(line.begin(), line.end(), isSeparator, ' ');
  double d = degreesDefault;
  double m = minutesDefault;
  FieldScanner scanner(line, typedNumberLimit);
  const bool degreesTyped = scanner.scan(d);
  // Degrees written with a decimal point (or with a fraction, as 275e-1)
  // are decimal degrees: 27.0 is 27 deg 0', not 27 deg and the minutes on
  // offer.
  const bool decimalDegrees =
      degreesTyped &&
      (scanner.lastNumber().find('.') != std::string_view::npos || d != std::trunc(d));
  const bool minutesTyped = degreesTyped && scanner.scan(m);
  if (decimalDegrees) {
    // The fraction of a degree is minutes, with any minutes typed after it.
    const double wholeDegrees = std::trunc(d);
    m = std::fabs(d - wholeDegrees) * 60 + (minutesTyped ? std::fabs(m) : 0);
    d = wholeDegrees;  // keeps the sign, -0 included
  }
  // The sign of the degrees, a minus on 0 included, is the angle's; 0
  // degrees without one leave the minutes their own.
  const double size = std::fabs(m);
  if (d != 0 || std::signbit(d)) m = std::signbit(d) ? -size : size;
  *degrees = d;
  *minutes = m;
}

void lies1(Console& con, int type, double fallback, double* value) {
  const int j = itrunc(fallback + 0.5);
  if (type == 0)
    con.printf(" [Default: %d ] Input: ", j);
  else if (type == 1)
    con.printf(" [Default: %.1f ] Input: ", fallback);
  else if (type == 2)
    con.printf(" [Default: %.2f ] Input: ", fallback);
  else if (type > 2)
    con.printf(" [Default: %.3f ] Input: ", fallback);
  else if (type == -2)
    con.print("   Input: ");
  const std::string line = readAnswer(con);
  double x = fallback;
  FieldScanner(line, typedNumberLimit).scanAll(x);
  *value = x;
}

int skip(Console& con, int n) {
  if (n <= 0) return 0;
  con.line("  >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>> ");
  for (int i = 0; i < n; ++i) con.line(" ");
  return n;
}

void spaces(Console& con) {
  for (int i = 0; i < 30; ++i) con.line(" ");
}

void pausx(Console& con) {
  con.line(" ");
  con.line(" ");
  con.line("                 press ENTER to continue...");
  con.pause();
}

}  // namespace talvenor
