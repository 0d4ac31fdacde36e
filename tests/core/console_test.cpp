#include "core/console.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "testsupport.h"

namespace talvenor {
namespace {

using testing::ScriptedConsole;

TEST(Parsenth, FirstFieldOfANewLine) {
  const struct {
    const char* line;
    int expected;
  } cases[] = {
      {"\n", 7},
      {"12\n", 12},
      {"a\n", 0},
      {"12,30\n", 12},
      {"  -5 ;4\n", -5},
      // Blanks, tabs and separators alone are an empty line.
      {" \n", 7},
      {"\t\n", 7},
      {" \t  \t\n", 7},
      {" \t\r\n", 7},
      {",\n", 7},
      {" ; ,\n", 7},
  };
  for (const auto& c : cases) {
    ScriptedConsole s(c.line);
    EXPECT_EQ(parsenth(s.con, 1, 7), c.expected) << c.line;
    EXPECT_FALSE(s.con.ended());
  }
}

TEST(Parsenth, LaterFieldsComeFromTheLineReadLast) {
  ScriptedConsole s("3,4;5\nnext\n");
  EXPECT_EQ(parsenth(s.con, 1, 7), 3);
  EXPECT_EQ(parsenth(s.con, 3, 9), 5);
  EXPECT_EQ(parsenth(s.con, 4, 9), 9);
  EXPECT_EQ(parsenth(s.con, 2, 9), 4);
  EXPECT_EQ(s.in.tellg(), 6);  // nothing more was read
}

TEST(Parsenth, BeforeAnyLineLaterFieldsGiveTheDefault) {
  ScriptedConsole s("1 2 3\n");
  EXPECT_EQ(parsenth(s.con, 2, 9), 9);
}

TEST(Parse4nth, DateLineFields) {
  for (const char* line : {"2024 \n", "2024\t\n", "2024 , \n", "2024;\t \n"}) {
    // Blanks, tabs and separators after the last number form no field: the
    // month and the day keep their defaults.
    ScriptedConsole s(line);
    EXPECT_EQ(parse4nth(s.con, 0, 1, 1989), 2024) << line;
    EXPECT_EQ(parse4nth(s.con, 0, 2, 10), 10) << line;
    EXPECT_EQ(parse4nth(s.con, 0, 3, 19), 19) << line;
  }
  {
    ScriptedConsole s("1 45 \n");
    EXPECT_EQ(parse4nth(s.con, 0, 1, 5), 1);
    EXPECT_EQ(parse4nth(s.con, 0, 2, 0), 45);
    EXPECT_EQ(parse4nth(s.con, 0, 3, 50), 50);  // the second keeps its default
  }
  {
    // A tab is no separator.
    ScriptedConsole s("2024\t5\t6\n");
    EXPECT_EQ(parse4nth(s.con, 0, 1, 1989), 2024);
    EXPECT_EQ(parse4nth(s.con, 0, 2, 10), 10);
  }
  {
    ScriptedConsole s("2024\n");
    EXPECT_EQ(parse4nth(s.con, 0, 1, 1989), 2024);
    EXPECT_EQ(parse4nth(s.con, 0, 2, 10), 10);
    EXPECT_EQ(parse4nth(s.con, 0, 3, 19), 19);
  }
}

TEST(Parsenth, WholeNumberFieldsTakeWholeNumbers) {
  // However written, a whole value is taken; a fraction is refused and
  // gives the default, or the value the caller names for it.
  const struct {
    const char* line;
    int expected;
    int notWhole;  // with -1 named for a number with a fraction
  } cases[] = {
      {"2e3\n", 2000, 2000}, {"2.0\n", 2, 2},     {"2.\n", 2, 2},    {"1e5\n", 100000, 100000},
      {"-0\n", 0, 0},        {"12abc\n", 12, 12}, {"2.5\n", 7, -1},  {"12.5 30\n", 7, -1},
      {".5\n", 7, -1},       {"1e-5\n", 7, -1},   {"-2.5\n", 7, -1}, {"1e7\n", 7, 7},
  };
  for (const auto& c : cases) {
    ScriptedConsole s(std::string(c.line) + c.line);
    EXPECT_EQ(parsenth(s.con, 1, 7), c.expected) << c.line;
    EXPECT_EQ(parse4nth(s.con, 0, 1, 7, -1), c.notWhole) << c.line;
  }
  // A refused field lends nothing to the next: the minute is typed.
  ScriptedConsole s("12.5 30 2e1\n");
  EXPECT_EQ(parse4nth(s.con, 0, 1, 1), 1);
  EXPECT_EQ(parse4nth(s.con, 0, 2, 45), 30);
  EXPECT_EQ(parse4nth(s.con, 0, 3, 11), 20);
}

TEST(Parse4nth, AutoflagReadsNothing) {
  ScriptedConsole s("8\n");
  EXPECT_EQ(parse4nth(s.con, 1, 1, 5), 5);
  EXPECT_EQ(s.in.tellg(), 0);
  EXPECT_EQ(parse4nth(s.con, 0, 1, 5), 8);
}

TEST(Parsers, EachReaderKeepsItsOwnLine) {
  ScriptedConsole s("1 2\n3.5 4.5\n");
  EXPECT_EQ(parsenth(s.con, 1, 0), 1);
  EXPECT_EQ(parsefd(s.con, 1, 0.0), 3.5);
  EXPECT_EQ(parsenth(s.con, 2, 0), 2);
  EXPECT_EQ(parsefd(s.con, 2, 0.0), 4.5);
}

TEST(Parsefd, DoubleFields) {
  ScriptedConsole s("-12.5e1;x\n\n \t \n3.5 \t\n");
  EXPECT_EQ(parsefd(s.con, 1, 2.0), -125.0);
  EXPECT_EQ(parsefd(s.con, 2, 2.0), 0.0);
  EXPECT_EQ(parsefd(s.con, 1, 2.0), 2.0);
  EXPECT_EQ(parsefd(s.con, 1, 2.0), 2.0);  // blanks and a tab: an empty line
  EXPECT_EQ(parsefd(s.con, 1, 2.0), 3.5);
  EXPECT_EQ(parsefd(s.con, 2, 2.0), 2.0);  // the trailing blank and tab form no field
}

TEST(Readers, OneLineIsOneAnswer) {
  // However long the line, a reader takes it whole: fields beyond those it
  // reads are ignored, and the next reader reads the next line.
  const std::string blanks(60, ' ');
  ScriptedConsole s("2.0" + blanks + "7\n20\n" + "2024" + blanks + "3 21" + blanks + "99\n5\n" +
                    "-49" + std::string(5000, ' ') + "17\n12\n" + "27 2" + blanks + "x\n3\n");
  EXPECT_EQ(parsefd(s.con, 1, 0.0), 2.0);
  EXPECT_EQ(parsefd(s.con, 1, 0.0), 20.0);
  EXPECT_EQ(parse4nth(s.con, 0, 1, 0), 2024);
  EXPECT_EQ(parse4nth(s.con, 0, 2, 0), 3);
  EXPECT_EQ(parse4nth(s.con, 0, 3, 0), 21);
  EXPECT_EQ(parsenth(s.con, 1, 0), 5);
  // Beyond the part of a line that is kept (some thousands of characters)
  // a field is ignored whole, never cut.
  double d = 0, m = 0;
  lies2(s.con, 0, 9, &d, &m);
  EXPECT_EQ(d, -49);
  EXPECT_EQ(m, -9);
  EXPECT_EQ(parsenth(s.con, 1, 0), 12);
  lies2(s.con, 0, 9, &d, &m);
  EXPECT_EQ(d, 27);
  EXPECT_EQ(m, 2);
  lies1(s.con, 1, 0, &d);
  EXPECT_EQ(d, 3);
  EXPECT_FALSE(s.con.ended());
}

TEST(Readers, AKeptLineEndsAtASeparator) {
  const std::size_t kept = Console::maxLineKept;
  const struct {
    std::string line;
    std::string expected;
  } cases[] = {
      {std::string(kept - 3, ' ') + "123456\n", std::string(kept - 4, ' ') + "\n"},
      {"1," + std::string(kept, '9') + "\n", "1\n"},
      {std::string(kept + 10, '9') + "\n", "\n"},
      {std::string(kept - 1, 'a') + "\n", std::string(kept - 1, 'a') + "\n"},
  };
  for (const auto& c : cases) {
    ScriptedConsole s(c.line + "next\n");
    std::string line;
    ASSERT_TRUE(s.con.readLine(line));
    EXPECT_EQ(line, c.expected);
    ASSERT_TRUE(s.con.readLine(line));
    EXPECT_EQ(line, "next\n");
  }
}

TEST(Readers, HostileLinesAreHarmless) {
  std::string junk;
  for (int i = 0; i < 5000; ++i) junk += static_cast<char>(i % 256);
  junk += "\n";
  const std::string lines[] = {
      std::string("12\0 34\n", 7),
      "\xff\xfe\x80 5\n",
      "42\r\n",
      junk,
      std::string(10000, '9') + "\n",
      "99999999999999999999999\n",
      "-99999999999999999999999\n",
  };
  for (const std::string& line : lines) {
    ScriptedConsole s(line + line + line);
    for (int i = 0; i < 400 && !s.con.ended(); ++i) {
      parsenth(s.con, 1, 1);
      parsefd(s.con, 2, 1.0);
      double d, m;
      lies2(s.con, 1, 2, &d, &m);
      lies1(s.con, 1, 3, &d);
    }
    EXPECT_TRUE(s.con.ended());
  }
  ScriptedConsole crlf("42\r\n");
  EXPECT_EQ(parsenth(crlf.con, 1, 0), 42);
  ScriptedConsole huge("99999999999999999999999 -99999999999999999999999\n");
  EXPECT_EQ(parsenth(huge.con, 1, 3), 3);
  EXPECT_EQ(parsenth(huge.con, 2, 4), 4);
  ScriptedConsole nul(std::string("12\0 34\n", 7));
  EXPECT_EQ(parsenth(nul.con, 1, 0), 12);
  EXPECT_EQ(parsenth(nul.con, 2, 0), 0);
}

TEST(Readers, EndOfInputIsReportedAndGivesDefaults) {
  ScriptedConsole s("");
  EXPECT_EQ(parsenth(s.con, 1, 7), 7);
  EXPECT_TRUE(s.con.ended());
  EXPECT_EQ(parse4nth(s.con, 0, 2, 8), 8);
  EXPECT_EQ(parsefd(s.con, 1, 2.5), 2.5);
  double d = 0, m = 0;
  lies2(s.con, -49, -17, &d, &m);
  EXPECT_EQ(d, -49);
  EXPECT_EQ(m, -17);
  lies1(s.con, 2, 3.5, &d);
  EXPECT_EQ(d, 3.5);
  EXPECT_EQ(s.con.readChar(), EOF);
}

TEST(Readers, LastLineWithoutLineEndCounts) {
  ScriptedConsole s("5");
  EXPECT_EQ(parsenth(s.con, 1, 7), 5);
  EXPECT_FALSE(s.con.ended());
  EXPECT_EQ(parsenth(s.con, 1, 7), 7);
  EXPECT_TRUE(s.con.ended());
}

TEST(Lies2, SignRule) {
  const struct {
    const char* line;
    double d, m;
  } cases[] = {
      {"\n", -49, -17},
      {"27\n", 27, 17},
      {"-49 17\n", -49, -17},
      {"0 -30\n", 0, -30},
      {"0 30\n", 0, 30},
      {"  27   5 \n", 27, 5},
      // Commas and semicolons separate, as on every other line.
      {"27,5\n", 27, 5},
      {"-48;30\n", -48, -30},
      {"26 , 50\n", 26, 50},
      {"-0;30\n", -0.0, -30},
      {"-49 -17\n", -49, -17},
      // A minus on 0 degrees is the angle's.
      {"-0 30\n", -0.0, -30},
      {"-0 -30\n", -0.0, -30},
      {"-0\n", -0.0, -17},
      // A fraction of a degree goes into the minutes, 0 unless typed after it.
      {"27.5\n", 27, 30},
      {"45.5 10\n", 45, 40},
      {"-0.5\n", -0.0, -30},
      {"12.5 -3\n", 12, 33},
      {"-45.25 -1\n", -45, -16},
      {"0.5 -10\n", 0, 40},
      // Degrees with a decimal point are decimal degrees, whole or not;
      // whole degrees alone keep the minutes on offer.
      {"27.0\n", 27, 0},
      {"27.\n", 27, 0},
      {"27.25\n", 27, 15},
      {"-27.0\n", -27, -0.0},
      {"27.0 5\n", 27, 5},
      {"2.7e1\n", 27, 0},
      {"275e-1\n", 27, 30},
      {"27e0\n", 27, 17},
      // No number, or one larger than a navigator types, keeps the default.
      {"x 5\n", -49, -17},
      {"1e7 5\n", -49, -17},
      {"27 2e6\n", 27, 17},
  };
  for (const auto& c : cases) {
    ScriptedConsole s(c.line);
    double d = 0, m = 0;
    lies2(s.con, -49, -17, &d, &m);
    EXPECT_EQ(d, c.d) << c.line;
    EXPECT_EQ(std::signbit(d), std::signbit(c.d)) << c.line;
    EXPECT_DOUBLE_EQ(m, c.m) << c.line;
  }
  ScriptedConsole s("\n");
  double d, m;
  lies2(s.con, -49, -17, &d, &m);
  EXPECT_EQ(s.printed(), "[Default: -49 -17.00 ] Input: ");
}

TEST(Lies1, PromptsByType) {
  const struct {
    int type;
    const char* prompt;
  } cases[] = {
      {0, " [Default: 3 ] Input: "},
      {1, " [Default: 2.6 ] Input: "},
      {2, " [Default: 2.60 ] Input: "},
      {3, " [Default: 2.600 ] Input: "},
      {7, " [Default: 2.600 ] Input: "},
      {-2, "   Input: "},
      {-1, ""},
  };
  for (const auto& c : cases) {
    ScriptedConsole s("\n");
    double v = 0;
    lies1(s.con, c.type, 2.6, &v);
    EXPECT_EQ(s.printed(), c.prompt);
    EXPECT_EQ(v, 2.6);  // not rounded, also for type 0
  }
  ScriptedConsole s("  12.25 rest\n");
  double v = 0;
  lies1(s.con, 1, 2.6, &v);
  EXPECT_EQ(v, 12.25);
}

TEST(Skip, SeparatorAndBlankLines) {
  ScriptedConsole none("");
  EXPECT_EQ(skip(none.con, 0), 0);
  EXPECT_EQ(skip(none.con, -3), 0);
  EXPECT_EQ(none.printed(), "");
  ScriptedConsole s("");
  EXPECT_EQ(skip(s.con, 25), 25);
  std::string expected = "  >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>> \n";
  for (int i = 0; i < 25; ++i) expected += " \n";
  EXPECT_EQ(s.printed(), expected);
}

TEST(Pausx, PrintsAndWaitsForOneCharacter) {
  ScriptedConsole s("\nx");
  pausx(s.con);
  EXPECT_EQ(s.printed(), " \n \n                 press ENTER to continue...\n");
  EXPECT_EQ(s.con.readChar(), 'x');
}

TEST(Pause, TakesAKeyWithTheRestOfItsLine) {
  const struct {
    const char* input;
    int next;  // what the next read gets
  } cases[] = {
      {"\nx\n", 'x'},        // ENTER alone
      {"0\n12\n", '1'},      // a key, then its line end
      {"abc\r\n12\n", '1'},  // the rest of the line, CR and LF
      {"\r\nx", 'x'},        // CR LF is one line end
  };
  for (const auto& c : cases) {
    ScriptedConsole s(c.input);
    s.con.pause();
    EXPECT_EQ(s.con.readChar(), c.next) << c.input;
  }
  ScriptedConsole last("q");
  last.con.pause();
  EXPECT_FALSE(last.con.ended());
  EXPECT_EQ(last.con.readChar(), EOF);
  EXPECT_TRUE(last.con.ended());
}

TEST(Readers, CarriageReturnBeforeALineEndIsPartOfIt) {
  ScriptedConsole s("12 5\r\n\r\n-49 17\r\n3.5\r\n\r\n");
  EXPECT_EQ(parsenth(s.con, 1, 7), 12);
  EXPECT_EQ(parsenth(s.con, 2, 7), 5);
  EXPECT_EQ(parsenth(s.con, 3, 7), 7);
  EXPECT_EQ(parsefd(s.con, 1, 2.5), 2.5);  // an empty line keeps the default
  double d = 0, m = 0;
  lies2(s.con, 0, 0, &d, &m);
  EXPECT_EQ(d, -49);
  EXPECT_EQ(m, -17);
  double v = 0;
  lies1(s.con, 1, 0, &v);
  EXPECT_EQ(v, 3.5);
  EXPECT_EQ(s.con.readChar(), '\n');
  EXPECT_EQ(s.con.readChar(), EOF);
}

TEST(Readers, NumbersBeyondTheDoubleRangeKeepTheDefault) {
  for (const char* number : {"1e999", "-1e999", "1e400"}) {
    ScriptedConsole s(std::string(number) + "\n" + number + " 5\n" + number + "\n" + "2 " + number +
                      "\n");
    EXPECT_EQ(parsefd(s.con, 1, 2.5), 2.5) << number;
    double d = 0, m = 0;
    lies2(s.con, -49, -17, &d, &m);
    EXPECT_EQ(d, -49) << number;
    EXPECT_EQ(m, -17) << number;
    double v = 0;
    lies1(s.con, 1, 3.5, &v);
    EXPECT_EQ(v, 3.5) << number;
    // The degrees convert; the minutes keep their default.
    lies2(s.con, -49, -17, &d, &m);
    EXPECT_EQ(d, 2) << number;
    EXPECT_EQ(m, 17) << number;
  }
}

// A source that, like a terminal, reports the end of input once (Ctrl-D)
// and would then deliver more keys.
class EndOnceSource : public std::streambuf {
 protected:
  int_type underflow() override {
    if (++calls == 1) return traits_type::eof();
    setg(keys, keys, keys + 2);
    return traits_type::to_int_type(keys[0]);
  }

 public:
  int calls = 0;
  char keys[2] = {'x', '\n'};
};

TEST(Console, AfterTheEndOfInputNoReadAsksForMore) {
  EndOnceSource source;
  std::istream in(&source);
  std::ostringstream out;
  Console con(in, out);
  EXPECT_EQ(con.readChar(), EOF);
  EXPECT_TRUE(con.ended());
  EXPECT_EQ(con.readChar(), EOF);
  con.pause();
  con.discardPending();
  EXPECT_EQ(parsenth(con, 1, 7), 7);
  EXPECT_EQ(source.calls, 1);
}

TEST(Spaces, ThirtyBlankLines) {
  ScriptedConsole s("");
  spaces(s.con);
  std::string expected;
  for (int i = 0; i < 30; ++i) expected += " \n";
  EXPECT_EQ(s.printed(), expected);
}

TEST(DiscardPending, DropsOnlyTheRestOfTheCurrentLine) {
  ScriptedConsole s("abc\n12\n");
  EXPECT_EQ(s.con.readChar(), 'a');
  s.con.discardPending();
  EXPECT_EQ(parsenth(s.con, 1, 0), 12);

  ScriptedConsole atLineEnd("\n12\n");
  EXPECT_EQ(atLineEnd.con.readChar(), '\n');
  atLineEnd.con.discardPending();
  EXPECT_EQ(parsenth(atLineEnd.con, 1, 0), 12);
}

}  // namespace
}  // namespace talvenor
