/*
 * Tests readAnswer, which reads one typed line against an AnswerForm and either refuses it or
 * returns the count of numbers it read, their values and, for each, whether it was written with a
 * decimal point. Each test builds a table of Case rows and passes each one to expectRead. That
 * helper checks the refusal flag first and compares values only on an accepted line. The tables
 * cover separators and signs, whole numbers written with a point or an exponent, lines refused
 * whole, the degree and minute marks, and the decimal point flags.
 */
#include "core/answer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace talvenor {
namespace {

// The second field is the most numbers a line may hold: date takes up to three, so "12 5" reads
// two values and "2024 3 21 5" is refused.
constexpr AnswerForm date{NumberKind::whole, 3};
constexpr AnswerForm menu{NumberKind::whole, 1};
constexpr AnswerForm decimal{NumberKind::decimal, 1};
constexpr AnswerForm angle{NumberKind::angle, 2};

struct Case {
  std::string line;
  AnswerForm form;
  std::vector<double> values;  // the numbers read; none for an empty line
  // Defaults to false, so a row written without it expects the line to be accepted.
  bool refused = false;
};

// A line refused by the form.
Case refusedAt(std::string line, AnswerForm form) { return {std::move(line), form, {}, true}; }

void expectRead(const Case& c) {
  const Answer a = readAnswer(c.line, c.form);
  EXPECT_EQ(a.refused, c.refused) << '"' << c.line << '"';
  // A refused line carries no numbers worth checking, so only the flag is compared.
  if (c.refused) return;
  // ASSERT rather than EXPECT, because the loop below indexes c.values by a.count and must not run
  // past it.
  ASSERT_EQ(a.count, static_cast<int>(c.values.size())) << '"' << c.line << '"';
  for (int i = 0; i < a.count; ++i) {
    EXPECT_EQ(a.values[i], c.values[i]) << '"' << c.line << "\" number " << i + 1;
    // EXPECT_EQ counts -0.0 equal to 0.0, so the sign bit is compared separately; this is what
    // tells "-0" apart from "0".
    EXPECT_EQ(std::signbit(a.values[i]), std::signbit(c.values[i]))
        << '"' << c.line << "\" number " << i + 1;
  }
}

TEST(ReadAnswer, SeparatorsAndSigns) {
  // A minus sign separates when it stands between digits and is a sign when it begins a number, so
  // "1989-10-19" gives three positive values and "-49-17" gives -49 and 17.
  const Case cases[] = {
      {"1989 10 19\n", date, {1989, 10, 19}},
      {"1989-10-19\n", date, {1989, 10, 19}},  // a minus between digits separates
      {"-1989-10-19", date, {-1989, 10, 19}},  // a minus that begins a number is its sign
      {"1989 -10 19", date, {1989, -10, 19}},
      {"1:45:11\n", date, {1, 45, 11}},
      {"1\t45\t11\n", date, {1, 45, 11}},
      {"1,45;11", date, {1, 45, 11}},
      {" ,1 ,, 45 ; 11 ,\t\n", date, {1, 45, 11}},  // a run of separators is one
      {"+5 -0", date, {5, -0.0}},
      {"12 5\n", date, {12, 5}},
      {"2024 \t,;:\n", date, {2024}},
      {"\n", date, {}},
      {"", date, {}},
      {" \t ,;: \n", date, {}},
      {"2.5-3", {NumberKind::decimal, 2}, {2.5, 3}},
      {"1e5-3", {NumberKind::decimal, 2}, {1e5, 3}},
      {"1e-5", decimal, {1e-5}},
      {"-49-17", angle, {-49, 17}},
      {".5", decimal, {0.5}},
      {"5.", decimal, {5}},
  };
  for (const Case& c : cases) expectRead(c);
}

TEST(ReadAnswer, WholeNumbersHoweverWritten) {
  // Whole kinds accept "2.0" and "2e3", because their values are whole, but refuse "2.5" and
  // "1e-5"; the size limit lets ±1e6 through and refuses 1000001 and 1e7.
  const Case cases[] = {
      {"2e3 1 1", date, {2000, 1, 1}}, {"2.0", menu, {2}},          {"1e5", menu, {1e5}},
      {"-1000000", menu, {-1e6}},      {"1000000", menu, {1e6}},    refusedAt("1 45.19", date),
      refusedAt("12.5 5 30", date),    refusedAt("5 0 50.3", date), refusedAt("2.5", menu),
      refusedAt("1e-5", menu),         refusedAt("5e-1", menu),
  };
  for (const Case& c : cases) expectRead(c);
}

TEST(ReadAnswer, ALineThatCannotBeReadWholeIsRefused) {
  const Case cases[] = {
      // Letters and other characters.
      refusedAt("abc\n", menu),
      refusedAt("2h10\n", date),
      refusedAt("12abc", menu),
      refusedAt("1989/10/19", date),
      refusedAt("1989-10-19x", date),
      refusedAt("49 17 S", angle),
      refusedAt("nan", decimal),
      refusedAt("inf", decimal),
      refusedAt("0x10", decimal),
      refusedAt("2e", decimal),
      refusedAt(".", decimal),
      refusedAt("-", decimal),
      refusedAt("+-5", decimal),
      refusedAt("1989--10", date),
      refusedAt("1989 - 10", date),
      refusedAt("2.-3", decimal),
      refusedAt("5\v", decimal),
      refusedAt("5\r", decimal),
      refusedAt(std::string("12\0 34", 6), date),
      refusedAt("\xff\xfe 5", menu),
      refusedAt("26\xC2\xB0", date),  // a degree sign belongs to an angle
      // More numbers than the prompt takes.
      refusedAt("1,5", decimal),
      refusedAt("1 5", decimal),
      refusedAt("2-3", decimal),
      refusedAt("12 30", menu),
      refusedAt("27 2 5", angle),
      refusedAt("2024 3 21 5", date),
      refusedAt("2:10:30:5", date),
      // Numbers larger than a navigator types.
      refusedAt("1e7", menu),
      refusedAt("1000001", date),
      refusedAt("1e999", decimal),
      refusedAt("-1e999", decimal),
      refusedAt("27 2e6", angle),
      refusedAt(std::string(400, '9'), menu),
  };
  for (const Case& c : cases) expectRead(c);
}

TEST(ReadAnswer, AnglesWithTheirMarks) {
  // Both spellings of the degree sign are accepted, and the prime serves like the apostrophe as
  // the minute mark.
  const std::string degree = "\xC2\xB0", latin1Degree = "\xB0", prime = "\xE2\x80\xB2";
  // A mark must follow its own number in order, degrees then minutes, each used once: "50'" alone
  // or a degree sign after the minutes is refused.
  const Case cases[] = {
      {"-49 17", angle, {-49, 17}},
      {"26" + degree + "50'", angle, {26, 50}},
      {"26" + degree + "50.5'", angle, {26, 50.5}},
      {"26" + latin1Degree + "50'", angle, {26, 50}},
      {"26" + degree + " 50" + prime, angle, {26, 50}},
      {"26 " + degree + " 50 '\n", angle, {26, 50}},
      {"-0" + degree + "30'", angle, {-0.0, 30}},
      {"27.5" + degree, angle, {27.5}},
      {"26" + degree, angle, {26}},
      {"26,50", angle, {26, 50}},
      {"26:50", angle, {26, 50}},
      refusedAt("50'", angle),             // a minute mark after the degrees
      refusedAt("26 50" + degree, angle),  // a degree sign after the minutes
      refusedAt("26" + degree + degree + "50", angle),
      refusedAt(degree + "26", angle),
      refusedAt("26" + degree + "50'" + degree, angle),
      refusedAt("26" + degree + "50''", angle),
      refusedAt("26," + degree + "50", angle),  // the mark stands by its number
      refusedAt("26" + degree + "50'", decimal),
  };
  for (const Case& c : cases) expectRead(c);
}

TEST(ReadAnswer, TellsWhichNumbersHaveADecimalPoint) {
  // The flag records how a number was written, not its value: "27.0" is flagged though whole, and
  // "275e-1" is not though it is 27.5.
  const struct {
    const char* line;
    bool first, second;
  } cases[] = {
      {"27.0", true, false},    {"27", false, false},    {"2.7e1 5", true, false},
      {"275e-1", false, false}, {"27 2.5", false, true}, {"27. 2", true, false},
  };
  for (const auto& c : cases) {
    const Answer a = readAnswer(c.line, angle);
    ASSERT_FALSE(a.refused) << c.line;
    EXPECT_EQ(a.decimalPoint[0], c.first) << c.line;
    EXPECT_EQ(a.decimalPoint[1], c.second) << c.line;
  }
}

}  // namespace
}  // namespace talvenor
