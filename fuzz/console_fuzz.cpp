// Fuzzes the console readers on a console whose input is the fuzz bytes.
//
// The input drives itself: one character read from the console chooses the
// next reader call and its arguments, and that reader then reads its line or
// character from the same input, so that the calls and what they read
// interleave in every order.

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

#include "core/console.h"
#include "fuzzsupport.h"

namespace {

using namespace talvenor;
using fuzzing::check;

constexpr int fieldNumbers[] = {INT_MIN, -1, 0, 1, 1, 1, 2, 3, 4, 5, 20, 31, 62, INT_MAX};
constexpr int intDefaults[] = {0, -1, 7, 999, 1989, INT_MIN, INT_MAX, -2000, 43};
constexpr double inf = std::numeric_limits<double>::infinity();
const double doubleDefaults[] = {0.0,     -0.0,         2.6,           -49,    -17.0, 0.5,
                                 -0.5,    1e308,        -1e308,        inf,    -inf,  std::nan(""),
                                 DBL_MIN, 2147483647.5, -2147483648.5, 1013.25};
constexpr int lies1Types[] = {INT_MIN, -3, -2, -1, 0, 1, 2, 3, 4, INT_MAX};
constexpr int autoflags[] = {0, 1, 1, -1, 2, INT_MIN};
constexpr int skipCounts[] = {INT_MIN, -1, 0, 1, 2, 25};

template <class T, std::size_t N>
T pick(const T (&table)[N], unsigned choice) {
  return table[choice % N];
}

// What a field reader must give, worked out with the C library from the line
// it read last: the line behind one blank, up to a NUL and without the white
// space, blanks, commas and semicolons at its end, cut with strtok at blanks,
// commas and semicolons, and field n converted with strtod; a field that
// starts with a number larger than 1e6 in size gives the default, and an
// integer field whose number has a fraction gives `notWhole`. Only fields of
// plain decimal characters are compared, since strtod also reads forms such
// as "inf" or "0x1p3" that are no numbers here.
template <class T>
std::optional<T> expectedField(const std::string& lineRead, int n, T fallback, T notWhole) {
  if (n <= 1) n = 1;
  std::string line = " " + lineRead;
  line.resize(std::strlen(line.c_str()));
  while (!line.empty() && std::strchr(" \t\n\v\f\r,;", line.back()) != nullptr) line.pop_back();
  char* field = std::strtok(line.data(), " ,;");
  for (int i = 1; i < n && field != nullptr; ++i) field = std::strtok(nullptr, " ,;");
  if (field == nullptr) return fallback;
  if (std::strspn(field, " \t\n\v\f\r+-.0123456789eE") != std::strlen(field)) return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(field, &end);
  if (end != field && !(std::fabs(number) <= 1e6)) return fallback;
  if constexpr (std::is_same_v<T, int>) {
    if (number != std::trunc(number)) return notWhole;
    return static_cast<int>(number);
  } else {
    return number;
  }
}

template <class T>
void checkField(const std::string& line, int n, T fallback, T got, const char* what, T notWhole) {
  const std::optional<T> expected = expectedField(line, n, fallback, notWhole);
  if (!expected) return;
  const bool same = *expected == got || (std::isnan(static_cast<double>(*expected)) &&
                                         std::isnan(static_cast<double>(got)));
  check(same &&
            std::signbit(static_cast<double>(*expected)) == std::signbit(static_cast<double>(got)),
        what);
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
        const int n = pick(fieldNumbers, arg);
        const int fallback = pick(intDefaults, arg2);
        const int notWhole = pick(intDefaults, arg2 + 1);
        checkField(con.parsenthLine, n, fallback, parsenth(con, n, fallback, notWhole),
                   "parsenth field", notWhole);
        break;
      }
      case 1: {
        const int flag = pick(autoflags, arg2);
        const std::streamoff before = position(in);
        const int fallback = pick(intDefaults, arg);
        const int n = pick(fieldNumbers, arg);
        const int got = parse4nth(con, flag, n, fallback);
        if (flag == 1) {
          check(got == fallback, "parse4nth with the flag set must give its default");
          check(position(in) == before, "parse4nth with the flag set must read nothing");
        } else {
          checkField(con.parse4nthLine, n, fallback, got, "parse4nth field", fallback);
        }
        break;
      }
      case 2: {
        const int n = pick(fieldNumbers, arg);
        const double fallback = pick(doubleDefaults, arg2);
        checkField(con.parsefdLine, n, fallback, parsefd(con, n, fallback), "parsefd field",
                   fallback);
        break;
      }
      case 3: {
        double d = 0, m = 0;
        lies2(con, pick(doubleDefaults, arg), pick(doubleDefaults, arg2), &d, &m);
        // The minutes carry the sign of the degrees, a minus on 0 included.
        check(!(std::signbit(d) && m > 0) && !(d > 0 && m < 0), "lies2 sign rule");
        break;
      }
      case 4: {
        double x = 0;
        lies1(con, pick(lies1Types, arg), pick(doubleDefaults, arg2), &x);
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
        }
        break;
      }
    }
  }

  // Once the input has ended every reader gives its default at once.
  check(con.ended(), "the end of the input is seen");
  check(parsenth(con, 1, 17) == 17 && parsenth(con, 2, 18) == 18, "parsenth at the end");
  check(parse4nth(con, 0, 1, 19) == 19 && parse4nth(con, 0, 3, 20) == 20, "parse4nth at the end");
  check(parsefd(con, 1, 2.5) == 2.5 && parsefd(con, 2, 3.5) == 3.5, "parsefd at the end");
  double d = 0, m = 0;
  lies2(con, -49, -17, &d, &m);
  check(d == -49 && m == -17, "lies2 at the end");
  lies1(con, 1, 15.0, &d);
  check(d == 15.0, "lies1 at the end");
  check(con.readChar() == EOF, "readChar at the end");
  return 0;
}
