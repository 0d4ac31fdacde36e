#include "core/numscan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace talvenor {
namespace {

TEST(Conversions, PlainDecimalNumbersOnly) {
  EXPECT_EQ(toInt("  42abc"), 42);
  EXPECT_EQ(toInt("-17"), -17);
  EXPECT_EQ(toInt("+5"), 5);
  EXPECT_EQ(toInt("x1"), 0);
  EXPECT_EQ(toInt("-"), 0);
  EXPECT_EQ(toDouble(" 1.5e2xyz"), 150.0);
  EXPECT_EQ(toDouble(".5"), 0.5);
  EXPECT_EQ(toDouble("5."), 5.0);
  EXPECT_EQ(toDouble("2e"), 2.0);
  EXPECT_EQ(toDouble("nan"), 0.0);
  EXPECT_EQ(toDouble("inf"), 0.0);
  EXPECT_EQ(toDouble("0x10"), 0.0);
}

TEST(Conversions, OutOfRangeValues) {
  EXPECT_EQ(toInt("99999999999999999999"), INT_MAX);
  EXPECT_EQ(toInt("-99999999999999999999"), INT_MIN);
  EXPECT_EQ(toInt("-2147483648"), INT_MIN);
  EXPECT_EQ(toInt("2147483648"), INT_MAX);
  EXPECT_TRUE(std::isinf(toDouble("1e999")));
  EXPECT_EQ(toDouble(std::string(5000, '0').append("7").c_str()), 7.0);
}

TEST(FieldScanner, StopsAtTheFirstFieldThatDoesNotConvert) {
  FieldScanner scanner("1 2 x 3\n4 5\n");
  int a = -1, b = -1, c = -1;
  EXPECT_EQ(scanner.scanAll(a, b, c), 2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, -1);
  // The next scan starts at the letter again and converts nothing.
  int d = -1;
  double e = -1;
  EXPECT_EQ(scanner.scanAll(d, e), 0);
  EXPECT_EQ(d, -1);
}

TEST(FieldScanner, ARefusedNumberLendsNoDigitsToTheNextField) {
  // 1e999 is beyond the double range: an integer field does not take its 1,
  // and no field after it converts.
  for (const char* text : {"-49 1e999\n1 38\n", "-49 -1e400 7\n1 38\n", "-49 .5e999\n1 2\n"}) {
    FieldScanner scanner(text);
    int degrees = 0, next = -1;
    double minutes = 0, nextMinutes = -1;
    EXPECT_EQ(scanner.scanAll(degrees, minutes), 1) << text;
    EXPECT_EQ(degrees, -49);
    EXPECT_EQ(minutes, 0);
    EXPECT_EQ(scanner.scanAll(next, nextMinutes), 0) << text;
    EXPECT_EQ(next, -1);
    EXPECT_EQ(nextMinutes, -1);
  }
  FieldScanner intField("1e999 5\n");
  int a = -1, b = -1;
  EXPECT_EQ(intField.scanAll(a, b), 0);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, -1);
  // Within the double range a number is taken, however large.
  FieldScanner large("1e300 2\n");
  double x = 0;
  int y = 0;
  EXPECT_EQ(large.scanAll(x, y), 2);
  EXPECT_EQ(x, 1e300);
}

TEST(FieldScanner, ReadsEachFieldWhole) {
  // A field is what stands between white space; one that is not a number
  // from its first character to its last stops the scan there, with the
  // variables of it and of every later field unchanged.
  const struct {
    const char* text;
    int converted;
    int year;
    double value;
  } cases[] = {
      {"2025 7O.5\n", 1, 2025, -1},      {"2025 0x10\n", 1, 2025, -1},
      {"2025;68.7\n", 0, -1, -1},        {"7x 33.00\n", 0, -1, -1},
      {"2025 68.7abc\n", 1, 2025, -1},   {"2025 68.7,\n", 1, 2025, -1},
      {"2025\v68.7\f\n", 2, 2025, 68.7}, {"2025 68.7", 2, 2025, 68.7},
      {"2025 68.7 x\n", 2, 2025, 68.7},  // numbers after a line's fields are not looked at
  };
  for (const auto& c : cases) {
    FieldScanner scanner(c.text);
    int year = -1;
    double value = -1;
    EXPECT_EQ(scanner.scanAll(year, value), c.converted) << c.text;
    EXPECT_EQ(year, c.year) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(FieldScanner, SkipsAnyWhiteSpaceBetweenFields) {
  FieldScanner scanner("  2020 \t 69.4 \n\n   2025   68.7 \n");
  int year = 0;
  double value = 0;
  EXPECT_EQ(scanner.scanAll(year, value), 2);
  EXPECT_EQ(year, 2020);
  EXPECT_EQ(value, 69.4);
  EXPECT_EQ(scanner.scanAll(year, value), 2);
  EXPECT_EQ(year, 2025);
  EXPECT_EQ(scanner.scanAll(year, value), 0);
}

TEST(ScanNumber, OneRuleForTakingANumber) {
  // A number is refused when it is not finite, larger in size than the
  // limit, or, in a whole-number field, has a fraction; a whole value is
  // whole however it is written.
  const struct {
    const char* text;
    double limit;
    bool wholeField;
    std::size_t used;
    double value;
    bool refused;
  } cases[] = {
      {"12 5", 1e6, true, 2, 12, false},        {"2e3x", 1e6, true, 3, 2000, false},
      {"2.0", 1e6, true, 3, 2, false},          {"2.5", 1e6, true, 3, 2.5, true},
      {"2.5", 1e6, false, 3, 2.5, false},       {"-1e6", 1e6, true, 4, -1e6, false},
      {"1000001", 1e6, true, 7, 1000001, true}, {"1e999", 1e300, false, 5, HUGE_VAL, true},
      {"abc", 1e6, false, 0, 0, false},         {" .5", 1e6, false, 3, 0.5, false},
  };
  for (const auto& c : cases) {
    const FieldNumber n = scanNumber(c.text, c.limit, c.wholeField);
    EXPECT_EQ(n.used, c.used) << c.text;
    EXPECT_EQ(n.value, c.value) << c.text;
    EXPECT_EQ(n.refused, c.refused) << c.text << " " << c.wholeField;
  }
}

}  // namespace
}  // namespace talvenor
