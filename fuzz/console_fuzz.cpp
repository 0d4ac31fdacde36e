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
#include <optional>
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

// The answer a line gives at a prompt of `form`, worked out without marks
// (so only for lines of plain characters): separators, and a minus between
// two digits, become blanks; the blank-separated words must each be a whole
// plain decimal number, converted with strtod.
std::optional<Answer> expectedAnswer(const std::string& line, AnswerForm form) {
  std::string text = line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80 || (form.kind == NumberKind::angle && c == '\'')) return std::nullopt;
    const bool separatingMinus =
        c == '-' && i > 0 && isDigit(line[i - 1]) && i + 1 < line.size() && isDigit(line[i + 1]);
    if (c == ',' || c == ';' || c == ':' || c == '\t' || c == '\n' || separatingMinus)
      text[i] = ' ';
  }
  static const std::regex number("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
  Answer a;
  std::vector<std::string> found;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    const std::size_t end = std::min(text.find(' ', start), text.size());
    found.push_back(text.substr(start, end - start));
    at = end;
  }
  const Answer refused = refusedAnswer();
  if (static_cast<int>(found.size()) > form.most) return refused;
  for (const std::string& word : found) {
    if (!std::regex_match(word, number)) return refused;
    const double value = std::strtod(word.c_str(), nullptr);
    if (!(std::fabs(value) <= 1e6)) return refused;
    if (form.kind == NumberKind::whole && value != std::trunc(value)) return refused;
    a.decimalPoint[a.count] = word.find('.') != std::string::npos;
    a.values[a.count++] = value;
  }
  return a;
}

void checkAnswer(const std::string& line, AnswerForm form) {
  const Answer got = readAnswer(line, form);
  check(got.count >= 0 && got.count <= form.most, "an answer holds no more than the prompt takes");
  for (int i = 0; i < got.count; ++i) {
    check(std::fabs(got.values[i]) <= 1e6, "an answer's numbers lie within the typed limit");
    check(form.kind != NumberKind::whole || got.values[i] == std::trunc(got.values[i]),
          "a whole-number answer holds whole numbers");
  }
  const std::optional<Answer> expected = expectedAnswer(line, form);
  if (!expected) return;
  check(got.refused == expected->refused, "the answer is refused as the second reading says");
  if (got.refused) return;
  check(got.count == expected->count, "the answer holds the numbers of the second reading");
  for (int i = 0; i < got.count; ++i) {
    check(got.values[i] == expected->values[i] &&
              std::signbit(got.values[i]) == std::signbit(expected->values[i]),
          "the answer's numbers are those of the second reading");
    check(got.decimalPoint[i] == expected->decimalPoint[i], "the decimal points are seen");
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
