#include "core/console.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "session.h"
#include "testsupport.h"

namespace talvenor {
namespace {

using testing::count;
using testing::ScriptedConsole;

constexpr const char* howTo = " ??? Type it so";

TEST(Parsenth, OneWholeNumber) {
  const struct {
    const char* line;
    int expected;
  } cases[] = {
      {"\n", 7},
      {"12\n", 12},
      {"  -5 \n", -5},
      {"2e3\n", 2000},
      {"2.0\n", 2},
      {"-0\n", 0},
      {"+4\n", 4},
      {"1e5\n", 100000},
      // Blanks, tabs and separators alone are an empty line.
      {" \n", 7},
      {"\t\n", 7},
      {" \t  \t\n", 7},
      {" \t\r\n", 7},
      {",\n", 7},
      {" ; ,:\n", 7},
      {"12 \t,;\n", 12},
  };
  for (const auto& c : cases) {
    ScriptedConsole s(c.line);
    EXPECT_EQ(parsenth(s.con, 7, howTo), c.expected) << c.line;
    EXPECT_EQ(s.printed(), "") << c.line;  // nothing refused
    EXPECT_FALSE(s.con.ended());
  }
}

TEST(Readers, ARefusedLineIsAskedAgainWithTheNextLineAsTheAnswer) {
  // The prompt printed before the reader is printed again after the line
  // that shows how it is typed; the default is unchanged, and the next line
  // is the answer.
  const std::string again = std::string(howTo) + "\nPrompt: ";
  for (const char* refused : {"abc", "12 30", "2.5", "1e7", "1e999", "-1e999", "12abc", "3/4",
                              "99999999999999999999999"}) {
    ScriptedConsole s(std::string(refused) + "\n8\n");
    s.con.print("Prompt: ");
    EXPECT_EQ(parsenth(s.con, 7, howTo), 8) << refused;
    EXPECT_EQ(s.printed(), "Prompt: " + again) << refused;
  }
  {
    ScriptedConsole s("2h10\n1 45.19\n1:45:11\n");
    s.con.print("Time: ");
    int h = 5, m = 0, sec = 50;
    parse4nth(s.con, 0, howTo, &h, &m, &sec);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 45);
    EXPECT_EQ(sec, 11);
    EXPECT_EQ(s.printed(), "Time: " + std::string(howTo) + "\nTime: " + howTo + "\nTime: ");
  }
  {
    ScriptedConsole s("1,5\nabc\n1.5\n");
    s.con.print("Ic: ");
    EXPECT_EQ(parsefd(s.con, 2.0, howTo), 1.5);
    EXPECT_EQ(count(s.printed(), howTo), 2u);
  }
  {
    ScriptedConsole s("49 17 S\n27 2 5\n-49 17\n");
    double d = 0, m = 0;
    lies2(s.con, 27, 2, &d, &m, howTo);
    EXPECT_EQ(d, -49);
    EXPECT_EQ(m, -17);
    const std::string prompt = "[Default: 27 2.00 ] Input: ";
    EXPECT_EQ(s.printed(), prompt + howTo + "\n" + prompt + howTo + "\n" + prompt);
  }
  {
    ScriptedConsole s("x\n0\n");
    double v = 9999;
    lies1(s.con, -2, 9999, &v, howTo);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(s.printed(), std::string("   Input: ") + howTo + "\n   Input: ");
  }
}

TEST(Readers, ARefusedLineAtTheEndOfInputKeepsTheDefaults) {
  // A refused line never loops: at the end of input the values stay.
  for (const char* input : {"abc\n", "abc", "1 2 3 4 5\n"}) {
    ScriptedConsole s(input);
    int a = 1, b = 2, c = 3;
    parse4nth(s.con, 0, howTo, &a, &b, &c);
    EXPECT_EQ(a, 1) << input;
    EXPECT_EQ(b, 2) << input;
    EXPECT_EQ(c, 3) << input;
    EXPECT_TRUE(s.con.ended()) << input;
    EXPECT_EQ(count(s.printed(), howTo), 1u) << input;
  }
}

TEST(Parse4nth, ANumberLeftOutKeepsItsDefault) {
  const struct {
    const char* line;
    int year, month, day;
  } cases[] = {
      {"2024\n", 2024, 10, 19},       {"2024 \n", 2024, 10, 19},
      {"2024\t\n", 2024, 10, 19},     {"2024;\t \n", 2024, 10, 19},
      {"2024 3\n", 2024, 3, 19},      {"2024\t3\t21\n", 2024, 3, 21},
      {"2024-03-21\n", 2024, 3, 21},  {"\n", 1989, 10, 19},
      {"1989 -13 0\n", 1989, -13, 0},  // dates roll over: taken as typed
  };
  for (const auto& c : cases) {
    ScriptedConsole s(c.line);
    int year = 1989, month = 10, day = 19;
    parse4nth(s.con, 0, howTo, &year, &month, &day);
    EXPECT_EQ(year, c.year) << c.line;
    EXPECT_EQ(month, c.month) << c.line;
    EXPECT_EQ(day, c.day) << c.line;
  }
  // A prompt of one number refuses two.
  ScriptedConsole s("4 5\n6\n");
  int body = 0;
  parse4nth(s.con, 0, howTo, &body);
  EXPECT_EQ(body, 6);
}

TEST(Parse4nth, AutoflagReadsNothing) {
  ScriptedConsole s("8\n");
  int value = 5;
  parse4nth(s.con, 1, howTo, &value);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(s.in.tellg(), 0);
  parse4nth(s.con, 0, howTo, &value);
  EXPECT_EQ(value, 8);
}

TEST(Parsefd, OneNumber) {
  ScriptedConsole s("-12.5e1\n\n \t \n3.5 \t\n.5\n");
  EXPECT_EQ(parsefd(s.con, 2.0, howTo), -125.0);
  EXPECT_EQ(parsefd(s.con, 2.0, howTo), 2.0);
  EXPECT_EQ(parsefd(s.con, 2.0, howTo), 2.0);  // blanks and a tab: an empty line
  EXPECT_EQ(parsefd(s.con, 2.0, howTo), 3.5);
  EXPECT_EQ(parsefd(s.con, 2.0, howTo), 0.5);
  EXPECT_EQ(s.printed(), "");
}

TEST(Readers, OneLineIsOneAnswer) {
  // However long the blanks within it, a line is one answer, and the next
  // reader reads the next line. Of a line longer than is kept (some
  // thousands of characters) nothing is taken: it is refused whole.
  const std::string blanks(60, ' ');
  ScriptedConsole s("2.0" + blanks + "\n20\n" + "2024" + blanks + "3 21" + blanks + "\n5\n" +
                    "-49" + std::string(5000, ' ') + "17\n12 30\n" + "27 2" + blanks + "\n");
  EXPECT_EQ(parsefd(s.con, 0.0, howTo), 2.0);
  EXPECT_EQ(parsefd(s.con, 0.0, howTo), 20.0);
  int year = 0, month = 0, day = 0;
  parse4nth(s.con, 0, howTo, &year, &month, &day);
  EXPECT_EQ(year, 2024);
  EXPECT_EQ(month, 3);
  EXPECT_EQ(day, 21);
  EXPECT_EQ(parsenth(s.con, 0, howTo), 5);
  double d = 0, m = 0;
  lies2(s.con, 0, 9, &d, &m, howTo);  // the long line, then 12 30
  EXPECT_EQ(d, 12);
  EXPECT_EQ(m, 30);
  EXPECT_EQ(count(s.printed(), howTo), 1u);
  lies2(s.con, 0, 9, &d, &m, howTo);
  EXPECT_EQ(d, 27);
  EXPECT_EQ(m, 2);
  EXPECT_FALSE(s.con.ended());
}

TEST(Readers, ALineLongerThanIsKeptIsRefused) {
  const std::size_t kept = Console::maxLineKept;
  for (const std::string& line : {std::string(kept + 10, '9'), "1," + std::string(kept, ' ') + "5",
                                  std::string(kept, ' ') + "5"}) {
    ScriptedConsole s(line + "\n3\n");
    EXPECT_EQ(parsenth(s.con, 7, howTo), 3);
    EXPECT_EQ(count(s.printed(), howTo), 1u);
  }
  // Just within the room it is read.
  ScriptedConsole s(std::string(kept - 2, ' ') + "5\n");
  EXPECT_EQ(parsenth(s.con, 7, howTo), 5);
  ScriptedConsole lines(std::string(kept + 10, 'a') + "\nnext\n");
  std::string line;
  ASSERT_TRUE(lines.con.readLine(line));
  EXPECT_TRUE(lines.con.lineCut());
  EXPECT_EQ(line.size(), kept + 1);
  ASSERT_TRUE(lines.con.readLine(line));
  EXPECT_FALSE(lines.con.lineCut());
  EXPECT_EQ(line, "next\n");
}

TEST(Readers, APromptIsTheTextSinceTheLastLineEnd) {
  ScriptedConsole s("\n");
  s.con.print("first line\n second ");
  s.con.printf("%s", "part: ");
  EXPECT_EQ(s.con.promptLine(), " second part: ");
  s.con.line("");
  EXPECT_EQ(s.con.promptLine(), "");
  s.con.print("Input: ");
  std::string line;
  s.con.readLine(line);
  EXPECT_EQ(s.con.promptLine(), "");  // the line typed ends it
}

TEST(SayWhenHeld, OnlyAChangedValueIsSaid) {
  ScriptedConsole s("");
  EXPECT_EQ(sayWhenHeld(s.con, 55, 40, "height of eye", " m"), 40);
  EXPECT_EQ(sayWhenHeld(s.con, 20, 20, "height of eye", " m"), 20);
  EXPECT_EQ(sayWhenHeld(s.con, 7000, 5999, "year", ""), 5999);
  EXPECT_EQ(sayWhenHeld(s.con, -5, 0, "pressure", " hPa"), 0);
  EXPECT_EQ(
      s.printed(),
      " ??? height of eye held to 40 m\n ??? year held to 5999\n ??? pressure held to 0 hPa\n");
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
      parsenth(s.con, 1, howTo);
      parsefd(s.con, 1.0, howTo);
      double d, m;
      lies2(s.con, 1, 2, &d, &m, howTo);
      lies1(s.con, 1, 3, &d, howTo);
    }
    EXPECT_TRUE(s.con.ended());
  }
  ScriptedConsole crlf("42\r\n");
  EXPECT_EQ(parsenth(crlf.con, 0, howTo), 42);
  // Refused whole, each of them: the next line is the answer.
  ScriptedConsole huge("99999999999999999999999 -99999999999999999999999\n" +
                       std::string("12\0 34\n", 7) + "\xff\xfe\x80 5\n5\n");
  int a = 3, b = 4;
  parse4nth(huge.con, 0, howTo, &a, &b);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(count(huge.printed(), howTo), 3u);
}

TEST(Readers, EndOfInputIsReportedAndGivesDefaults) {
  ScriptedConsole s("");
  EXPECT_EQ(parsenth(s.con, 7, howTo), 7);
  EXPECT_TRUE(s.con.ended());
  int value = 8;
  parse4nth(s.con, 0, howTo, &value);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(parsefd(s.con, 2.5, howTo), 2.5);
  double d = 0, m = 0;
  lies2(s.con, -49, -17, &d, &m, howTo);
  EXPECT_EQ(d, -49);
  EXPECT_EQ(m, -17);
  lies1(s.con, 2, 3.5, &d, howTo);
  EXPECT_EQ(d, 3.5);
  EXPECT_EQ(s.con.readChar(), EOF);
}

TEST(Readers, LastLineWithoutLineEndCounts) {
  ScriptedConsole s("5");
  EXPECT_EQ(parsenth(s.con, 7, howTo), 5);
  EXPECT_FALSE(s.con.ended());
  EXPECT_EQ(parsenth(s.con, 7, howTo), 7);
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
      // Minutes typed after decimal degrees of 0 keep their sign.
      {"0.0 -30\n", 0, -30},
      {"0. 30\n", 0, 30},
      {"-0.0 30\n", -0.0, -30},
      {"0.0\n", 0, 0},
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
      // The degree sign and the minute mark.
      {"26\xC2\xB0"
       "50'\n",
       26, 50},
      {"-49\xB0"
       "17\xE2\x80\xB2\n",
       -49, -17},
      {"-0\xC2\xB0"
       "30.5'\n",
       -0.0, -30.5},
      {"27.5\xC2\xB0\n", 27, 30},
      // A minus between digits separates, as in a date.
      {"-49-17\n", -49, -17},
  };
  for (const auto& c : cases) {
    ScriptedConsole s(c.line);
    double d = 0, m = 0;
    lies2(s.con, -49, -17, &d, &m, howTo);
    EXPECT_EQ(d, c.d) << c.line;
    EXPECT_EQ(std::signbit(d), std::signbit(c.d)) << c.line;
    EXPECT_DOUBLE_EQ(m, c.m) << c.line;
  }
  ScriptedConsole s("\n");
  double d, m;
  lies2(s.con, -49, -17, &d, &m, howTo);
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
    lies1(s.con, c.type, 2.6, &v, howTo);
    EXPECT_EQ(s.printed(), c.prompt);
    EXPECT_EQ(v, 2.6);  // not rounded, also for type 0
  }
  ScriptedConsole s("  12.25 rest\n  12.25 \n");
  double v = 0;
  lies1(s.con, 1, 2.6, &v, howTo);
  EXPECT_EQ(v, 12.25);
  EXPECT_EQ(count(s.printed(), howTo), 1u);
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
  int h = 7, m5 = 7, sec = 7;
  parse4nth(s.con, 0, howTo, &h, &m5, &sec);
  EXPECT_EQ(h, 12);
  EXPECT_EQ(m5, 5);
  EXPECT_EQ(sec, 7);
  EXPECT_EQ(parsefd(s.con, 2.5, howTo), 2.5);  // an empty line keeps the default
  double d = 0, m = 0;
  lies2(s.con, 0, 0, &d, &m, howTo);
  EXPECT_EQ(d, -49);
  EXPECT_EQ(m, -17);
  double v = 0;
  lies1(s.con, 1, 0, &v, howTo);
  EXPECT_EQ(v, 3.5);
  EXPECT_EQ(s.con.readChar(), '\n');
  EXPECT_EQ(s.con.readChar(), EOF);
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
  EXPECT_EQ(parsenth(con, 7, howTo), 7);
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
  EXPECT_EQ(parsenth(s.con, 0, howTo), 12);

  ScriptedConsole atLineEnd("\n12\n");
  EXPECT_EQ(atLineEnd.con.readChar(), '\n');
  atLineEnd.con.discardPending();
  EXPECT_EQ(parsenth(atLineEnd.con, 0, howTo), 12);
}

}  // namespace
}  // namespace talvenor
