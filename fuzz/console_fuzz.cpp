// Fuzzes the console readers on a console whose input is the fuzz bytes.
//
// The input drives itself: one character read from the console chooses the
// next reader call and its arguments, and that reader then reads its lines or
// character from the same input, so that the calls and what they read
// interleave in every order. Lines read on their own are also handed to the
// answer reader, whose verdict is compared with a second reading of the same
// line by other means.

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/answer.h"
#include "core/console.h"
#include "fuzzsupport.h"

namespace {

using namespace talvenor;
using fuzzing::check;

constexpr int intDefaults[] = {0, -1, 7, 999, 1989, INT_MIN, INT_MAX, -2000, 43};
constexpr double inf = std::numeric_limits<double>::infinity();
const double doubleDefaults[] = {0.0,     -0.0,         2.6,           -49,    -17.0, 0.5,
                                 -0.5,    1e308,        -1e308,        inf,    -inf,  std::nan(""),
                                 DBL_MIN, 2147483647.5, -2147483648.5, 1013.25};
constexpr int lies1Types[] = {INT_MIN, -3, -2, -1, 0, 1, 2, 3, 4, INT_MAX};
constexpr int autoflags[] = {0, 1, 1, -1, 2, INT_MIN};
constexpr int skipCounts[] = {INT_MIN, -1, 0, 1, 2, 25};
constexpr AnswerForm forms[] = {
    {NumberKind::whole, 1},   {NumberKind::whole, 2},   {NumberKind::whole, 3},
    {NumberKind::decimal, 1}, {NumberKind::decimal, 3}, {NumberKind::angle, 2},
};
constexpr const char* howTo = " ??? how";

template <class T, std::size_t N>
T pick(const T (&table)[N], unsigned choice) {
  return table[choice % N];
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The answer a line gives at a prompt of `form`, worked out by other means
// than the answer reader's walk through the line: the line is cut into
// tokens by one regular expression (a number, a degree sign, a minute mark, a
// run of blanks and tabs, a run of other separators, or any other byte), the
// tokens are written as one letter each, and that word must match the
// grammar of the form, a second regular expression; the numbers are then
// converted with strtod and checked against the limit and the whole-number
// rule.
Answer expectedAnswer(const std::string& line, AnswerForm form) {
  // A minus between two digits separates (1989-10-19).
  std::string text = line;
  for (std::size_t i = 1; i + 1 < line.size(); ++i)
    if (line[i] == '-' && isDigit(line[i - 1]) && isDigit(line[i + 1])) text[i] = ',';
  static const std::regex token(
      "([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)"  // N: a number
      "|(\xC2\xB0|\xB0)"                                           // D: a degree sign
      "|('|\xE2\x80\xB2)"                                          // M: a minute mark
      "|([ \t]+)"                                                  // b: blanks and tabs
      "|([,;:\n]+)"                                                // s: other separators
      "|([\\s\\S])");                                              // X: any other byte
  static const char letters[] = "NDMbsX";
  std::string word;
  std::vector<std::string> numbers;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), token);
       it != std::sregex_iterator(); ++it) {
    for (std::size_t group = 1; group <= 6; ++group) {
      if (!(*it)[group].matched) continue;
      word += letters[group - 1];
      if (group == 1) numbers.push_back((*it)[group].str());
      break;
    }
  }
  // Up to `most` numbers parted by separators; an angle (two numbers) may
  // carry a degree sign after its first number and a minute mark after its
  // second, with at most blanks and tabs between, and a degree sign parts the
  // numbers as a separator does.
  static const std::regex grammars[] = {
      std::regex("[bs]*(N)?[bs]*"),
      std::regex("[bs]*(N([bs]+N)?)?[bs]*"),
      std::regex("[bs]*(N([bs]+N){0,2})?[bs]*"),
      std::regex("[bs]*((Nb?D[bs]*|N[bs]+)Nb?M?|Nb?D|N)?[bs]*"),
  };
  const std::regex& grammar =
      form.kind() == NumberKind::angle ? grammars[3] : grammars[form.most() - 1];
  const Answer refused = refusedAnswer();
  if (word.find('X') != std::string::npos || !std::regex_match(word, grammar)) return refused;
  Answer a;
  for (const std::string& number : numbers) {
    const double value = std::strtod(number.c_str(), nullptr);
    if (!(std::fabs(value) <= 1e6)) return refused;
    if (form.kind() == NumberKind::whole && value != std::trunc(value)) return refused;
    a.decimalPoint[a.count] = number.find('.') != std::string::npos;
    a.values[a.count++] = value;
  }
  return a;
}

void checkAnswer(const std::string& line, AnswerForm form) {
  const Answer got = readAnswer(line, form);
  check(got.count >= 0 && got.count <= form.most(),
        "an answer holds no more than the prompt takes");
  for (int i = 0; i < got.count; ++i) {
    check(std::fabs(got.values[i]) <= 1e6, "an answer's numbers lie within the typed limit");
    check(form.kind() != NumberKind::whole || got.values[i] == std::trunc(got.values[i]),
          "a whole-number answer holds whole numbers");
  }
  const Answer expected = expectedAnswer(line, form);
  check(got.refused == expected.refused, "the answer is refused as the second reading says");
  if (got.refused) return;
  check(got.count == expected.count, "the answer holds the numbers of the second reading");
  for (int i = 0; i < got.count; ++i) {
    check(got.values[i] == expected.values[i] &&
              std::signbit(got.values[i]) == std::signbit(expected.values[i]),
          "the answer's numbers are those of the second reading");
    check(got.decimalPoint[i] == expected.decimalPoint[i], "the decimal points are seen");
  }
}

std::streamoff position(std::istream& in) {
  return in.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(fuzzing::bytes(data, size));
  fuzzing::DiscardedOutput out;
  Console con(in, out.stream());

  for (;;) {
    const int op = con.readChar();
    if (op == EOF) break;
    const unsigned reader = static_cast<unsigned>(op) % 11;
    const unsigned arg = static_cast<unsigned>(op) / 11;
    const unsigned arg2 = arg * 7 + 3;
    switch (reader) {
      case 0: {
        const int fallback = pick(intDefaults, arg2);
        const int got = parsenth(con, fallback, howTo);
        check(got == fallback || std::abs(static_cast<double>(got)) <= 1e6,
              "parsenth gives its default or a typed whole number");
        break;
      }
      case 1: {
        const int flag = pick(autoflags, arg2);
        const std::streamoff before = position(in);
        int values[3] = {pick(intDefaults, arg), pick(intDefaults, arg + 1),
                         pick(intDefaults, arg + 2)};
        const int defaults[3] = {values[0], values[1], values[2]};
        parse4nth(con, flag, howTo, &values[0], &values[1], &values[2]);
        if (flag == 1) {
          check(position(in) == before, "parse4nth with the flag set must read nothing");
          check(std::equal(values, values + 3, defaults), "parse4nth with the flag set keeps all");
        }
        for (int i = 0; i < 3; ++i) {
          check(values[i] == defaults[i] || std::abs(static_cast<double>(values[i])) <= 1e6,
                "parse4nth keeps a default or takes a typed whole number");
        }
        break;
      }
      case 2: {
        const double fallback = pick(doubleDefaults, arg2);
        const double got = parsefd(con, fallback, howTo);
        check(std::isnan(got) ? std::isnan(fallback) : got == fallback || std::fabs(got) <= 1e6,
              "parsefd gives its default or a typed number");
        break;
      }
      case 3: {
        double d = 0, m = 0;
        lies2(con, pick(doubleDefaults, arg), pick(doubleDefaults, arg2), &d, &m, howTo);
        // The minutes carry the sign of the degrees, a minus on 0 included.
        check(!(std::signbit(d) && m > 0) && !(d > 0 && m < 0), "lies2 sign rule");
        break;
      }
      case 4: {
        double x = 0;
        lies1(con, pick(lies1Types, arg), pick(doubleDefaults, arg2), &x, howTo);
        break;
      }
      case 5:
        con.readChar();
        break;
      case 6:
        con.discardPending();
        break;
      case 7:
        check(skip(con, pick(skipCounts, arg)) == std::max(0, pick(skipCounts, arg)), "skip count");
        break;
      case 8:
        pausx(con);
        break;
      case 9:
        spaces(con);
        break;
      default: {
        std::string line;
        if (con.readLine(line)) {
          check(line.size() <= Console::maxLineKept + 1, "readLine keeps at most its room");
          check(line.find('\n') == line.size() - 1, "readLine gives one whole line");
          checkAnswer(line, pick(forms, arg));
        }
        break;
      }
    }
  }

  // Once the input has ended every reader keeps its default at once.
  check(con.ended(), "the end of the input is seen");
  check(parsenth(con, 17, howTo) == 17, "parsenth at the end");
  int a = 19, b = 20;
  parse4nth(con, 0, howTo, &a, &b);
  check(a == 19 && b == 20, "parse4nth at the end");
  check(parsefd(con, 2.5, howTo) == 2.5, "parsefd at the end");
  double d = 0, m = 0;
  lies2(con, -49, -17, &d, &m, howTo);
  check(d == -49 && m == -17, "lies2 at the end");
  lies1(con, 1, 15.0, &d, howTo);
  check(d == 15.0, "lies1 at the end");
  check(con.readChar() == EOF, "readChar at the end");
  return 0;
}
