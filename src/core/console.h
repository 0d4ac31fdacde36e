// The console: the navigator's keyboard and screen, and the readers through
// which every typed value passes.
//
// The readers read whole lines (a line end included, at most 61 characters for
// the field readers and 59 for lies2 and lies1; the rest of a longer line is
// what the next read gets) or single characters, offer a default that an empty
// line keeps, and never fail: text that is not a number reads as 0 or keeps
// the default. When standard input has ended they return their default and
// `Console::ended()` turns true, so that the caller can end the run.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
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
  // At most `room` characters, up to and including a line end, into `buffer`
  // (which must hold room + 1). Returns the count, 0 once the input has ended.
  // A last line without a line end is completed with one, and a carriage
  // return before the line end is dropped.
  std::size_t readLine(char* buffer, std::size_t room);
  // Drops pending input before a dialogue: on a terminal everything typed
  // ahead, otherwise the unread rest of the current line.
  void discardPending();
  // True once a read has found the input at its end. From the moment the end
  // is first met, no read waits for input again.
  bool ended() const { return ended_; }

  // Buffers that each reader keeps from one call to the next.
  struct FieldBuffers {
    char str1[64];       // the line as read
    char str2[64];       // the line this reader read last
    char stringin[123];  // a blank and that line, cut into fields
  };
  FieldBuffers parsenthBuffers{};
  FieldBuffers parse4nthBuffers{};
  FieldBuffers parsefdBuffers{};
  char lies2Line[64]{};
  char lies1Line[64]{};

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
// An empty line, or a line with fewer than n fields, gives the default; a
// field that is not a number gives 0, and one beyond the double range the
// default.
int parsenth(Console& con, int n, int fallback);
int parse4nth(Console& con, int autoflag, int n, int fallback);  // autoflag 1: no reading
double parsefd(Console& con, int n, double fallback);

// An angle typed as degrees and minutes: the degrees carry the sign, the
// minutes only when the degrees are 0. Prints its own prompt.
void lies2(Console& con, double degreesDefault, double minutesDefault, double* degrees,
           double* minutes);
// One number under a prompt chosen by `type` (0, 1, 2, 3+ show the default
// with 0, 1, 2, 3 decimals; -2 prompts without it; other negatives print none).
void lies1(Console& con, int type, double fallback, double* value);

int skip(Console& con, int n);  // the screen separator and n blank lines
void spaces(Console& con);
void pausx(Console& con);

}  // namespace talvenor
