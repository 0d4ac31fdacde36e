#include "console.h"

#include <termios.h>
#include <unistd.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "angles.h"
#include "format.h"

namespace talvenor {

namespace {

// The answer of the next line: empty once the input has ended, refused for a
// line that cannot be read whole.
Answer typedAnswer(Console& con, AnswerForm form) {
  const std::optional<std::string> line = con.answerLine();
  if (line) return readAnswer(*line, form);
  return con.ended() ? Answer{} : refusedAnswer();
}

}  // namespace

Console::Console(std::istream& in, std::ostream& out, bool terminal)
    : in_(in), out_(out), terminal_(terminal) {}

void Console::write(std::string_view text) {
  out_ << text;
  const std::size_t end = text.rfind('\n');
  if (end == std::string_view::npos)
    promptLine_ += text;
  else
    promptLine_.assign(text.substr(end + 1));
}

void Console::print(std::string_view text) { write(text); }

void Console::line(std::string_view text) {
  write(text);
  write("\n");
}

void Console::printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  write(formatTextV(format, args));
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
  promptLine_.clear();  // the key typed ends the line on the screen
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
  lineCut_ = false;
  int c = EOF;
  while ((c = next()) != EOF) {
    if (line.size() < maxLineKept) {
      line += static_cast<char>(c);
    } else if (c != '\n') {
      lineCut_ = true;
    }
    if (c == '\n') break;
  }
  if (line.empty() && c == EOF) {
    ended_ = true;
    return false;
  }
  if (line.back() != '\n') line += '\n';
  atLineStart_ = true;
  promptLine_.clear();  // the line typed ends the line on the screen
  return true;
}

std::optional<std::string> Console::answerLine() {
  std::string line;
  if (!readLine(line) || lineCut_) return std::nullopt;
  return line;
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

Answer ask(Console& con, AnswerForm form, std::string_view howTo) {
  const std::string prompt = con.promptLine();
  for (;;) {
    const Answer answer = typedAnswer(con, form);
    if (!answer.refused) return answer;
    con.line(howTo);
    con.print(prompt);
  }
}

void parse4nth(Console& con, int autoflag, std::string_view howTo, int* first, int* second,
               int* third) {
  if (autoflag == 1) return;
  int* const values[] = {first, second, third};
  const AnswerForm form = second == nullptr  ? AnswerForm(NumberKind::whole, 1)
                          : third == nullptr ? AnswerForm(NumberKind::whole, 2)
                                             : AnswerForm(NumberKind::whole, 3);
  const Answer answer = ask(con, form, howTo);
  // Whole numbers within the typed limit: each fits an int as it is.
  for (int i = 0; i < answer.count; ++i) *values[i] = static_cast<int>(answer.values[i]);
}

int parsenth(Console& con, int fallback, std::string_view howTo) {
  int value = fallback;
  parse4nth(con, 0, howTo, &value);
  return value;
}

double parsefd(Console& con, double fallback, std::string_view howTo) {
  const Answer answer = ask(con, {NumberKind::decimal, 1}, howTo);
  return answer.count == 1 ? answer.values[0] : fallback;
}

void lies2(Console& con, double degreesDefault, double minutesDefault, double* degrees,
           double* minutes, std::string_view howTo) {
  con.printf("[Default: %.0f %.2f ] ", degreesDefault, minutesDefault);
  con.print("Input: ");
  const Answer answer = ask(con, {NumberKind::angle, 2}, howTo);
  double d = answer.count >= 1 ? answer.values[0] : degreesDefault;
  double m = answer.count >= 2 ? answer.values[1] : minutesDefault;
  // Degrees written with a decimal point (or with a fraction, as 275e-1)
  // are decimal degrees: 27.0 is 27 deg 0', not 27 deg and the minutes on
  // offer.
  if (answer.count >= 1 && (answer.decimalPoint[0] || d != std::trunc(d))) {
    // The fraction of a degree is minutes, with any minutes typed after it.
    // Decimal degrees of 0 without a minus give no sign: the minutes typed
    // after them keep theirs (0.0 -30 is 0 deg 30' south).
    const bool minutesTyped = answer.count == 2;
    const bool unsignedZero = d == 0 && !std::signbit(d);
    const double wholeDegrees = std::trunc(d);
    if (!(unsignedZero && minutesTyped))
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

void lies1(Console& con, int type, double fallback, double* value, std::string_view howTo) {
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
  *value = parsefd(con, fallback, howTo);
}

double sayWhenHeld(Console& con, double read, double held, std::string_view what,
                   std::string_view unit) {
  if (held != read) {
    con.printf(" ??? %.*s held to %g%.*s\n", static_cast<int>(what.size()), what.data(), held,
               static_cast<int>(unit.size()), unit.data());
  }
  return held;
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
