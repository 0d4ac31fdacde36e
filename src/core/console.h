// The console: the navigator's keyboard and screen, and the readers through
// which every typed value passes.
//
// The readers read whole lines or single characters. A line of numbers is
// read whole as it was meant, or refused (answer.h): a refused line prints a
// "???" line that shows how the prompt is typed, then the prompt again (the
// text printed since the last line end), and the next line is the answer.
// An empty line keeps the value offered. When standard input has ended the
// readers keep their values and `Console::ended()` turns true, so that the
// caller can end the run; no reader asks again then.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "answer.h"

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
  // `maxLineKept` characters the start is kept and the rest is read and
  // dropped; `lineCut()` then tells it.
  bool readLine(std::string& line);
  static constexpr std::size_t maxLineKept = 4096;
  bool lineCut() const { return lineCut_; }
  // One line as an answer, its line end included: nothing once the input has
  // ended (`ended()` then tells it) and nothing for a line longer than
  // `maxLineKept`, which no prompt reads, so that its start alone cannot
  // pass for a short answer.
  std::optional<std::string> answerLine();
  // The text printed since the last line end: the prompt that waits for
  // the answer, which a refused answer prints again.
  const std::string& promptLine() const { return promptLine_; }
  // Drops pending input before a dialogue: on a terminal everything typed
  // ahead, otherwise the unread rest of the current line.
  void discardPending();
  // True once a read has found the input at its end. From the moment the end
  // is first met, no read waits for input again.
  bool ended() const { return ended_; }

 private:
  void write(std::string_view text);

  std::istream& in_;
  std::ostream& out_;
  bool terminal_;
  bool sourceEnded_ = false;  // the input has come to its end
  bool ended_ = false;        // and a read has found nothing more
  bool atLineStart_ = true;   // the last character read was a line end
  bool lineCut_ = false;      // the last line read was longer than was kept
  std::string promptLine_;

  int next();  // one character of the input, a CR LF pair as one LF
  void skipRestOfLine();
};

// Reads one line under the prompt just printed until it is an answer that
// `form` takes; each refused line prints `howTo` and the prompt again. The
// end of input gives an empty answer.
Answer ask(Console& con, AnswerForm form, std::string_view howTo);

// Up to three whole numbers typed on one line (the date, the time, the body):
// each number typed replaces its value in turn, and the values after the
// last number typed keep theirs. With `autoflag` 1 nothing is read.
void parse4nth(Console& con, int autoflag, std::string_view howTo, int* first,
               int* second = nullptr, int* third = nullptr);
// One whole number (the menus, the star menu), or `fallback` for an empty
// line.
int parsenth(Console& con, int fallback, std::string_view howTo);
// One number, or `fallback` for an empty line.
double parsefd(Console& con, double fallback, std::string_view howTo);

// An angle typed as degrees and minutes, handed back as whole degrees and
// decimal minutes: the degrees carry the sign, also a minus on 0 degrees
// (-0 30 is 0 deg 30' south or west); without one, 0 degrees leave the sign
// to the minutes (0 -30). Degrees written with a decimal point are decimal
// degrees: their fraction goes into the minutes, with any minutes typed
// after them (27.0 is 27 deg 0', 27.5 is 27 deg 30', 27.5 2 is 27 deg 32');
// minutes typed after decimal degrees of 0 keep their sign (0.0 -30 is
// 0 deg 30' south). Whole degrees typed alone keep the minutes on offer;
// numbers not typed keep their defaults. Prints its own prompt.
void lies2(Console& con, double degreesDefault, double minutesDefault, double* degrees,
           double* minutes, std::string_view howTo);
// One number under a prompt chosen by `type` (0, 1, 2, 3+ show the default
// with 0, 1, 2, 3 decimals; -2 prompts without it; other negatives print none).
void lies1(Console& con, int type, double fallback, double* value, std::string_view howTo);

// A value read that a limit changed is said so: " ??? <what> held to
// <held><unit>". Gives the value held.
double sayWhenHeld(Console& con, double read, double held, std::string_view what,
                   std::string_view unit);

int skip(Console& con, int n);  // the screen separator and n blank lines
void spaces(Console& con);
// Two blank lines, "press ENTER to continue..." and a wait for ENTER: the
// pause of every message that has no prompt of its own.
void pausx(Console& con);

}  // namespace talvenor
