// The console: the navigator's keyboard and screen, and the readers through
// which every typed value passes.
//
// The readers read whole lines (one line is one answer, however long: the
// fields beyond those a reader takes are ignored) or single characters, offer
// a default that an empty line keeps, and never fail: text that is not a
// number reads as 0 or keeps the default, and a number larger in size than a
// navigator types (valuelimits.h) keeps the default. When standard input has
// ended they return their default and `Console::ended()` turns true, so that
// the caller can end the run.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace talvenor {

class Console {
 public:
  // `terminal` tells that the input is a terminal: discarding pending input
  // then also drops what was typed ahead.
  Console(std::istream& in, std::ostream& out, bool terminal = false);

  void print(std::string_view text);  // as it is
  void line(std::string_view text);   // followed by a line end
  void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // One character, or EOF once the input has ended. A carriage return
  // before a line end is part of the line end: both read as one '\n'.
  int readChar();
  // A wait for ENTER: one character and, when that is not a line end, the
  // rest of its line, so that a key typed there is not taken as the start of
  // the next answer.
  void pause();
  // One whole line, its line end included, into `line`; false once the input
  // has ended. A last line without a line end is completed with one, and a
  // carriage return before the line end is dropped. Of a line longer than
  // `maxLineKept` characters the start is kept, up to the last separator
  // (blank, tab, comma or semicolon) within it so that no number is cut, and
  // the rest is read and dropped.
  bool readLine(std::string& line);
  static constexpr std::size_t maxLineKept = 4096;
  // Drops pending input before a dialogue: on a terminal everything typed
  // ahead, otherwise the unread rest of the current line.
  void discardPending();
  // True once a read has found the input at its end. From the moment the end
  // is first met, no read waits for input again.
  bool ended() const { return ended_; }

  // The line that each field reader read last: its later fields are taken
  // from it without reading.
  std::string parsenthLine;
  std::string parse4nthLine;
  std::string parsefdLine;

 private:
  std::istream& in_;
  std::ostream& out_;
  bool terminal_;
  bool sourceEnded_ = false;  // the input has come to its end
  bool ended_ = false;        // and a read has found nothing more
  bool atLineStart_ = true;   // the last character read was a line end

  int next();  // one character of the input, a CR LF pair as one LF
  void skipRestOfLine();
};

// Field n (counted from 1) of a line of numbers separated by blanks, commas or
// semicolons; n <= 1 reads a new line, a larger n takes the line read last.
// Blanks, tabs and separators at the end of a line form no field, so that a
// line of nothing but blanks and tabs is an empty line. An empty line, or a
// line with fewer than n fields, gives the default; a field that is not a
// number gives 0, and a number larger in size than a navigator types (1e7,
// 1e999) the default, in the integer readers too.
//
// The integer readers take a number whose value is whole, however it is
// written (2e3 is 2000, 2.0 is 2). A number with a fraction (2.5, 1e-5) is
// refused: it gives the default, or `notWhole` where the caller names a value
// of its own for it (a prompt that asks again names one it refuses).
int parsenth(Console& con, int n, int fallback);
int parsenth(Console& con, int n, int fallback, int notWhole);
int parse4nth(Console& con, int autoflag, int n, int fallback);  // autoflag 1: no reading
int parse4nth(Console& con, int autoflag, int n, int fallback, int notWhole);
double parsefd(Console& con, int n, double fallback);

// An angle typed as degrees and minutes, separated by blanks, commas or
// semicolons, handed back as whole degrees and decimal minutes: the degrees
// carry the sign, also a minus on 0 degrees (-0 30 is 0 deg 30' south or
// west); without one, 0 degrees leave the sign to the minutes (0 -30).
// Degrees written with a decimal point are decimal degrees: their fraction
// goes into the minutes, which are then 0 unless typed too (27.0 is 27 deg
// 0', 27.5 is 27 deg 30', 27.5 2 is 27 deg 32'). Whole degrees typed alone
// keep the minutes on offer; numbers not typed keep their defaults. Prints
// its own prompt.
void lies2(Console& con, double degreesDefault, double minutesDefault, double* degrees,
           double* minutes);
// One number under a prompt chosen by `type` (0, 1, 2, 3+ show the default
// with 0, 1, 2, 3 decimals; -2 prompts without it; other negatives print none).
void lies1(Console& con, int type, double fallback, double* value);

int skip(Console& con, int n);  // the screen separator and n blank lines
void spaces(Console& con);
// Two blank lines, "press ENTER to continue..." and a wait for ENTER: the
// pause of every message that has no prompt of its own.
void pausx(Console& con);

}  // namespace talvenor
