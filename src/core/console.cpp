#include "console.h"

#include <termios.h>
#include <unistd.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "angles.h"
#include "format.h"
#include "numscan.h"

namespace talvenor {

namespace {

constexpr std::size_t fieldLineRoom = 61;
constexpr std::size_t angleLineRoom = 59;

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

template <class T, class Convert>
T readField(Console& con, Console::FieldBuffers& b, int n, T fallback, Convert convert) {
  if (n <= 1) {
    const std::size_t got = con.readLine(b.str1, fieldLineRoom);
    std::memcpy(b.str2, b.str1, sizeof b.str2);
    if (got == 0) {
      // End of input: no line, and no fields left for the later calls either.
      b.str2[0] = '\0';
      return fallback;
    }
    if (std::strlen(b.str1) <= 1) return fallback;
    n = 1;
  }
  b.stringin[0] = ' ';
  std::memcpy(b.stringin + 1, b.str2, sizeof b.str2);
  const char* field = nthField(b.stringin, n);
  std::memcpy(b.str1, b.str2, sizeof b.str1);
  return field != nullptr ? convert(field) : fallback;
}

std::string_view lineText(const char* line) { return {line, std::strlen(line)}; }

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

std::size_t Console::readLine(char* buffer, std::size_t room) {
  out_.flush();
  std::size_t count = 0;
  while (count < room) {
    const int c = next();
    if (c == EOF) break;
    buffer[count++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (count == 0 && sourceEnded_) {
    ended_ = true;
    buffer[0] = '\0';
    return 0;
  }
  if (sourceEnded_ && count < room) buffer[count++] = '\n';
  buffer[count] = '\0';
  atLineStart_ = buffer[count - 1] == '\n';
  return count;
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

int parsenth(Console& con, int n, int fallback) {
  return readField(con, con.parsenthBuffers, n, fallback, toInt);
}

int parse4nth(Console& con, int autoflag, int n, int fallback) {
  if (autoflag == 1) return fallback;
  return readField(con, con.parse4nthBuffers, n, fallback, toInt);
}

double parsefd(Console& con, int n, double fallback) {
  // A number beyond the double range is no value: the default stays.
  const auto convert = [fallback](const char* field) {
    const double value = toDouble(field);
    return std::isfinite(value) ? value : fallback;
  };
  return readField(con, con.parsefdBuffers, n, fallback, convert);
}

void lies2(Console& con, double degreesDefault, double minutesDefault, double* degrees,
           double* minutes) {
  con.printf("[Default: %.0f %.2f ] ", degreesDefault, minutesDefault);
  con.print("Input: ");
  con.readLine(con.lies2Line, angleLineRoom);
  double d = degreesDefault;
  double m = minutesDefault;
  FieldScanner(lineText(con.lies2Line)).scanAll(d, m);
  const double degreeSign = d < 0 ? -1.0 : 1.0;
  const double minuteSign = m < 0 ? -1.0 : 1.0;
  const double size = m < 0 ? -m : m;
  m = degreeSign * size;
  if (d == 0) m = minuteSign * size;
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
  con.readLine(con.lies1Line, angleLineRoom);
  double x = fallback;
  FieldScanner(lineText(con.lies1Line)).scanAll(x);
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
