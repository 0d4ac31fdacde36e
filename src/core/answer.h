// The answer typed at a prompt that takes numbers, read whole as it was
// meant, or refused: no line is ever half read.
//
// A line holds numbers and separators. Separators are blanks, tabs, commas,
// semicolons and colons (1:45:11), and a minus between two digits (the date
// 1989-10-19); a run of them counts as one, and a line of nothing but
// separators is an empty line. A minus or plus that begins a number is its
// sign. A number is plain decimal text: digits with an optional decimal point
// and an optional exponent (2e3). An angle may carry a degree sign after its
// degrees and a minute mark after its minutes (26°50', 26°50.5'): the degree
// sign in UTF-8 or Latin-1, the minute mark as an apostrophe or a prime (′).
//
// A line is refused when it holds any other character (a letter, a slash),
// a number that does not stand apart (12abc), more numbers than the prompt
// takes, a number with a fraction where whole numbers belong, or a number
// larger in size than a navigator types (1e7, or 1e999 beyond the range of
// the arithmetic).
#pragma once

#include <string_view>

namespace talvenor {

// The most numbers one answer holds (a date, a time).
inline constexpr int mostAnswerNumbers = 3;

enum class NumberKind {
  whole,    // whole numbers, however written (2e3 is 2000, 2.0 is 2)
  decimal,  // any number
  angle,    // degrees and minutes, which may carry their marks
};

// What a prompt takes: up to `most` numbers (1 to mostAnswerNumbers) of one
// kind. A form is made when the program is compiled: one that asks for more
// numbers than an answer holds, or for none, does not compile.
class AnswerForm {
 public:
  consteval AnswerForm(NumberKind kind, int most) : kind_(kind), most_(most) {
    if (most < 1 || most > mostAnswerNumbers)
      throw "a prompt takes from 1 to mostAnswerNumbers numbers";
  }
  constexpr NumberKind kind() const { return kind_; }
  constexpr int most() const { return most_; }

 private:
  NumberKind kind_;
  int most_;
};

struct Answer {
  bool refused = false;
  int count = 0;                              // the numbers typed; 0 for an empty line
  double values[mostAnswerNumbers] = {};      // in the order typed
  bool decimalPoint[mostAnswerNumbers] = {};  // whether each was written with a decimal point
};

// The answer of a line that is refused.
inline Answer refusedAnswer() {
  Answer a;
  a.refused = true;
  return a;
}

// The answer that `line` (its line end included or not) gives at a prompt
// of the given form.
Answer readAnswer(std::string_view line, AnswerForm form);

}  // namespace talvenor
