/*
 * Checks the console dialogues that read a date, a time, a position, a dead-reckoning run, a body,
 * a height of eye and a sextant altitude into a RunState. Each test builds a fresh RunState, gives
 * the typed lines to a ScriptedConsole, and calls one dialogue with the console and the state. It
 * then checks the changed fields, the printed text and what input is left unread. Cases with
 * autoflag set stand for the automatic re-run, where stored values are used and little or nothing
 * is read.
 */
#include "navigator/dialogues.h"

#include <gtest/gtest.h>

#include "core/sailing.h"

#include <climits>
#include <string>

#include "core/angles.h"
#include "navigator/run.h"
#include "session.h"

namespace talvenor {
namespace {

using testing::contains;
using testing::ScriptedConsole;

// The table tests both sides of each limit: 1500 and 2500 are the ends of the range that gives no
// warning, and 1582/1583 is where the Julian note stops. 7000 and -3000 show that a year beyond
// the range is held to 5999 or -1999, with the warning.
TEST(DateInput, YearLimitsAndWarnings) {
  const struct {
    const char* line;
    int year;
    bool warning;
    bool julian;
  } cases[] = {
      {"1499", 1499, true, true},   {"1500", 1500, false, true},  {"1582", 1582, false, true},
      {"1583", 1583, false, false}, {"2500", 2500, false, false}, {"2501", 2501, true, false},
      {"7000", 5999, true, false},  {"-3000", -1999, true, true},
  };
  for (const auto& c : cases) {
    RunState run;
    // Starting from memory1.time supplies the defaults, so a line holding only a year leaves month
    // 10 unchanged.
    run.time = run.memory1.time;
    // The trailing "x" shows whether the Julian note's pause used up a character: if it did, the
    // read after the dialogue finds EOF instead of 'x'.
    ScriptedConsole s(std::string(c.line) + "\nx");
    dateInput(s.con, run);
    EXPECT_EQ(run.time.year, c.year) << c.line;
    EXPECT_EQ(run.time.month, 10);
    EXPECT_EQ(contains(s.printed(), " Year outside the range of high precision!\n"), c.warning)
        << c.line;
    EXPECT_EQ(contains(s.printed(), "\n Dates before 1582-OCT-5 are JULIAN calender\n"), c.julian)
        << c.line;
    // The Julian-calendar note waits for one character.
    EXPECT_EQ(s.con.readChar(), c.julian ? EOF : 'x') << c.line;
  }
}

// Here the date is not asked, but the year 1500 still brings the Julian pause, which takes the
// empty line and leaves 'x'.
TEST(DateInput, JulianPauseEvenDuringTheAutomaticRerun) {
  RunState run;
  run.autoflag = 1;
  run.time = {1500, 1, 1, 0, 0, 0};
  ScriptedConsole s("\nx");
  dateInput(s.con, run);
  EXPECT_EQ(s.con.readChar(), 'x');
}

TEST(TimeInput, MissingFieldsKeepTheirDefaults) {
  RunState run;
  run.time = run.memory1.time;
  // Only hour and minute are typed; the second, 11, comes from the default, and the echoed line
  // shows all three.
  ScriptedConsole s("12 5\n");
  timeInput(s.con, run);
  EXPECT_EQ(run.time.hour, 12);
  EXPECT_EQ(run.time.minute, 5);
  EXPECT_EQ(run.time.second, 11);
  EXPECT_TRUE(contains(s.printed(), " Time-UTC: 12 hour 5 min 11 sec\n"));
}

// The leading empty line accepts the latitude default, so each case line is the longitude. 190
// folds to -170 and -180 to +180. Minutes take the sign of the degrees, and keep their own sign
// when the degrees are 0: "-4 30" gives -4.5 and "0 -30" gives -0.5.
TEST(PositionInput, LongitudeFoldedIntoHalfATurn) {
  const struct {
    const char* line;
    double lon;
  } cases[] = {
      {"190 0", -170},
      {"-180 0", 180},
      {"0 -30", -0.5},
      {"-4 30", -4.5},
  };
  for (const auto& c : cases) {
    RunState run;
    ScriptedConsole s(std::string("\n") + c.line + "\n");
    ASSERT_TRUE(positionInput(s.con, run));
    EXPECT_DOUBLE_EQ(run.lon1, c.lon) << c.line;
  }
}

// 90 0 passes but 90 0.6 fails, so the limit is on the combined decimal latitude; the refusal
// prints the value with six decimals.
TEST(PositionInput, LatitudeBeyond90) {
  RunState run;
  ScriptedConsole s("95 0\n\n");
  EXPECT_FALSE(positionInput(s.con, run));
  EXPECT_TRUE(contains(s.printed(), "\n??? ERROR, Latitude=95.000000\n"));
  RunState edge;
  ScriptedConsole ok("90 0\n\n");
  EXPECT_TRUE(positionInput(ok.con, edge));
  EXPECT_EQ(edge.lat1, 90);
  RunState beyond;
  ScriptedConsole no("90 0.6\n\n");
  EXPECT_FALSE(positionInput(no.con, beyond));
}

TEST(DeadReckoningInput, ACourseWithinADegreeOfNorthMeansNoRun) {
  // The run typed with it is dropped, said so, and the notice waits for
  // ENTER with its prompt; what is typed at that pause is not taken further.
  // The speed typed is kept, to be remembered and offered again.
  const struct {
    const char* lines;
    double speed;
  } cases[] = {
      {"0.5\n15\n\n", 15}, {"-0.9\n15\n\n", 15}, {"0\n0.5\n\n", 0.5}, {"0\n-12\n\n\n", -12}};
  for (const auto& [lines, speed] : cases) {
    RunState run;
    ScriptedConsole s(std::string(lines) + "next\n");
    ASSERT_TRUE(deadReckoningInput(s.con, run));
    EXPECT_EQ(run.speed, speed) << lines;
    // With the run dropped, speedSailed gives 0 and position 2 stays at position 1.
    EXPECT_EQ(speedSailed(run.course, run.speed), 0) << lines;
    EXPECT_EQ(run.lat2, run.lat1);
    EXPECT_EQ(run.lon2, run.lon1);
    EXPECT_TRUE(contains(s.printed(), " ??? Course 0 means no run: for due north type 360\n" +
                                          testing::waitsForEnter))
        << lines;
    std::string rest;
    // Reading "next" whole shows that the pause took exactly one line.
    s.con.readLine(rest);
    EXPECT_EQ(rest, "next\n") << lines;
  }
  // Nothing typed, nothing said.
  RunState run;
  // Course 0 with speed 0 drops nothing that was typed, so no notice appears.
  ScriptedConsole s("0\n0\n");
  ASSERT_TRUE(deadReckoningInput(s.con, run));
  EXPECT_FALSE(contains(s.printed(), "Course 0 means no run"));
  // The automatic re-run reads nothing: no notice and no pause.
  RunState again;
  again.autoflag = 1;
  again.course = 0;
  ScriptedConsole none("next\n");
  ASSERT_TRUE(deadReckoningInput(none.con, again));
  EXPECT_FALSE(contains(none.printed(), "Course 0 means no run"));
  EXPECT_EQ(again.speed, 15);
  EXPECT_EQ(again.lat2, again.lat1);
  // A stream position of 0 proves the re-run read no character; the default speed, 15, is used.
  EXPECT_EQ(none.in.tellg(), 0);
}

TEST(DeadReckoningInput, RunsUnderAKnotOrAMileAreSailed) {
  const struct {
    const char* lines;
    double speed;
  } cases[] = {{"128\n0.9\n", 0.9}, {"200\n-0.5\n\n", -0.5}, {"90\n-0.01\n\n", -0.01}};
  for (const auto& c : cases) {
    RunState run;
    ScriptedConsole s(c.lines);
    ASSERT_TRUE(deadReckoningInput(s.con, run));
    EXPECT_EQ(run.speed, c.speed) << c.lines;
    EXPECT_NE(run.lon2, run.lon1) << c.lines;
    EXPECT_FALSE(contains(s.printed(), "Course 0 means no run"));
  }
}

TEST(DeadReckoningInput, PositionTwoIsFoldedAcrossTheDateLine) {
  // 65 nm east from 10 N 179 50 E: 1.1001 degrees of longitude, to
  // 179 04.00 W (the rhumb line, worked out by Mercator sailing).
  RunState run;
  run.lat1 = 10;
  // 179 + 50/60 = 179.8333; adding 1.1001 gives 180.9334, and folding by 360 gives -179.0666,
  // which is -(179 + 4/60).
  run.lon1 = 179 + 50.0 / 60;
  ScriptedConsole s("90\n-65\n\n");
  ASSERT_TRUE(deadReckoningInput(s.con, run));
  EXPECT_NEAR(run.lon2, -(179 + 4.0 / 60), 1e-4);
  // After the fold, both degrees and minutes carry the western sign.
  EXPECT_EQ(run.longitude.degrees, -179);
  EXPECT_NEAR(run.longitude.minutes, -4.0, 0.01);
}

TEST(DeadReckoningInput, ADistanceInsteadOfASpeed) {
  RunState run;
  // Course 10 with -12.5 is taken as a 12.5 nm distance. The report prints it with two decimals,
  // and the speed field keeps the negative value.
  ScriptedConsole north("10\n-12.5\n\n");
  ASSERT_TRUE(deadReckoningInput(north.con, run));
  EXPECT_TRUE(contains(north.printed(), " Dist between Pos1 and Pos2=  12.50[nm]\n"));
  EXPECT_EQ(run.speed, -12.5);
  EXPECT_FALSE(north.con.ended());  // the pause took the last line end
}

TEST(DeadReckoningInput, FailuresRestart) {
  RunState far;
  // A 2000.5 nm distance is refused. The extra empty lines answer the distance report and the
  // restart pause.
  ScriptedConsole s("90\n-2000.5\n\n\n");
  EXPECT_FALSE(deadReckoningInput(s.con, far));
  EXPECT_TRUE(contains(s.printed(), " ??? ERROR- Distance too large\n press ENTER to restart!\n"));
  RunState pole;
  pole.lat1 = 89.5;
  // From 89.5 N, 60 nm due north reaches 90.5 degrees, past the 89-degree limit, so the run fails.
  ScriptedConsole north("360\n-60\n\n\n");
  EXPECT_FALSE(deadReckoningInput(north.con, pole));
  EXPECT_TRUE(
      contains(north.printed(), " ??? ERROR- Latitude > 89 deg\n press ENTER to restart!\n"));
}

// Each refused answer prints the refusal and the prompt again, so prompts number refusals + 1.
// Fractions are refused, while 3.0 and 2e0 count as whole. 1e999, 1e7, 2147483647, "abc" and "1,5"
// are also refused. When input ends after a refusal, the body falls back to the default 0.
TEST(BodyInput, CodesOutsideZeroToEightAreAskedAgain) {
  const char* const refused = " ??? No such body: type a number from 0 to 8\n";
  const struct {
    const char* lines;
    int body;
    int refusals;
    const char* echo;
  } cases[] = {
      {"3\n", 3, 0, " => Moon upper rim\n"},
      {"\n", 0, 0, " => Sun lower rim\n"},  // the default
      {"-4\n5\n", 5, 1, " => Planet Mars\n"},
      {"9\n12\n-1\n999999\n7\n", 7, 4, " => Planet Saturn\n"},
      // A number with a fraction names no body either; a whole one however
      // written does.
      {"2.5\n4\n", 4, 1, " => Planet Venus\n"},
      {"1e5\n0.5\n2e0\n", 2, 2, " => Moon lower rim\n"},
      {"3.0\n", 3, 0, " => Moon upper rim\n"},
      // No whole number, or one larger than a navigator types: asked again.
      {"1e999\n1e7\n2147483647\nabc\n1,5\n6\n", 6, 5, " => Planet Jupiter\n"},
      {"9\n", 0, 1, " => Sun lower rim\n"},  // then the input ends: the default
      {"x\n", 0, 1, " => Sun lower rim\n"},
  };
  for (const auto& c : cases) {
    RunState run;
    ScriptedConsole s(c.lines);
    bodyInput(s.con, run);
    EXPECT_EQ(run.body, c.body) << c.lines;
    EXPECT_EQ(testing::count(s.printed(), refused), static_cast<std::size_t>(c.refusals))
        << c.lines;
    EXPECT_EQ(testing::count(s.printed(), "###>  [Default: 0  ]   Input: "),
              static_cast<std::size_t>(c.refusals + 1))
        << c.lines;
    EXPECT_TRUE(contains(s.printed(), c.echo)) << c.lines;
  }
}

// Code 8 asks for a star, and the dialogue copies the star number into memory1 at once, not at a
// later save.
TEST(BodyInput, AStarIsRememberedAtOnce) {
  RunState run;
  ScriptedConsole s("8\n53\n\n");
  bodyInput(s.con, run);
  EXPECT_EQ(run.star, 53);
  EXPECT_EQ(run.memory1.star, 53);
}

// 55 is held to 40 and -2 to 0. For observation 2 no prompt is printed, the typed 7 is not taken,
// and the height is 20.
TEST(HeightOfEyeInput, LimitsAndObservationTwo) {
  const struct {
    const char* line;
    double height;
  } cases[] = {{"55", 40}, {"-2", 0}, {"3.5", 3.5}};
  for (const auto& c : cases) {
    RunState run;
    ScriptedConsole s(std::string(c.line) + "\n");
    heightOfEyeInput(s.con, run);
    EXPECT_EQ(run.heightOfEye, c.height) << c.line;
  }
  RunState second;
  second.observation = 2;
  ScriptedConsole s("7\n");
  heightOfEyeInput(s.con, second);
  EXPECT_EQ(second.heightOfEye, 20);
  EXPECT_FALSE(contains(s.printed(), "Input"));
}

// Minutes take the sign of the degrees, even a typed "-0". They are added to decimal degrees too:
// "-12.25 3" gives -(12.25 + 3/60).
TEST(SextantInput, DecimalAltitude) {
  const struct {
    const char* line;
    double hs;
  } cases[] = {
      {"-3 30", -3.5},       {"0 -30", -0.5},
      {"-0 20", -20.0 / 60}, {"27 2", 27 + 2.0 / 60},
      {"27.5", 27.5},        {"27.5 3", 27.5 + 3.0 / 60},
      {"-0.5", -0.5},        {"-12.25 3", -(12.25 + 3.0 / 60)},
  };
  for (const auto& c : cases) {
    RunState run;
    ScriptedConsole s(std::string(c.line) + "\n");
    sextantInput(s.con, run);
    EXPECT_DOUBLE_EQ(run.hs, c.hs) << c.line;
  }
  RunState automatic;
  // The re-run takes 49 deg 11' from run.sextant without reading, so the empty console never
  // reaches its end.
  automatic.autoflag = 1;
  automatic.sextant = {49, 11.0};
  ScriptedConsole none("");
  sextantInput(none.con, automatic);
  EXPECT_DOUBLE_EQ(automatic.hs, 49 + 11.0 / 60);
  EXPECT_FALSE(none.con.ended());
}

}  // namespace
}  // namespace talvenor
