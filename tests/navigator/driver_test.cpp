// End-to-end sessions: the real program on scripted standard input in a
// temporary working directory.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "session.h"

namespace talvenor {
namespace {

using namespace testing;  // the scripted sessions and their helpers

// Two Sun sights with every default, up to the final menu.
std::string defaultRunToFinalMenu() {
  // The empty line after each observation answers its menu with ENTER, so the script reaches the
  // final menu after observation 2.
  return startLines() + observation1({}) + "\n" + observation2({}) + "\n";
}

// Only observation 1 is run. Each prompt must show the built-in default, the credits must appear
// once, and talvenor0x0.txt must exist afterwards.
TEST(Session, FirstRunOffersTheDefaultsEverywhere) {
  TempWorkDir dir;
  const Session s = runProgram(startLines() + observation1({}));
  EXPECT_EQ(s.status, 0);
  const std::string& out = s.output;
  for (const char* prompt :
       {" => Azimut direction: 180.00 deg \n", " [Default: 1989 10 19 ] Input: ",
        " [Default: 1 45 11 ] Input: ", "[Default: -49 -17.00 ] Input: ",
        "[Default: 90 38.00 ] Input: ", "###>  [Default: 0  ]   Input: ",
        " [Default: 2.0  ] Input: ", " [Default: 20.00  ] Input: ", "[Default: 27 2.00 ] Input: ",
        "    Delta_T=TT-UT1= 56.38 sec\n"}) {
    EXPECT_TRUE(contains(out, prompt)) << prompt;
  }
  EXPECT_EQ(count(out, credits), 1u);
  EXPECT_TRUE(std::filesystem::exists("talvenor0x0.txt"));
}

TEST(Session, RecordsCreatedAtTheFirstStartOfEachObservation) {
  TempWorkDir dir;
  // Observation 1 is created, then the input ends at the date prompt.
  runProgram(startLines() + "\n");
  EXPECT_EQ(readFile("talvenor0x1.txt"),
            "1989 10 19 \n1 45 11 \n-49 -17.000000 \n90 38.000000 \n0 43 \n27 2.000000 0 \n"
            "2.00 20.00 \n0.00 180.00 3.14 \n15.00 1013.25 \n");
  EXPECT_FALSE(std::filesystem::exists("talvenor0x2.txt"));

  // One reduction of observation 1, then observation 2 starts and its record
  // is created with observation 1's intercept.
  const Session s = runProgram(startLines() + observation1({}) + "\n");
  // The record of observation 1 now holds the intercept and azimuth just computed.
  EXPECT_TRUE(contains(s.output, readmeFirstIntercept));
  EXPECT_TRUE(contains(s.output, " ==> Azimut   =  72.42 degrees\n"));
  EXPECT_EQ(readFile("talvenor0x1.txt"),
            "1989 10 19 \n1 45 11 \n-49 -17.000000 \n90 38.000000 \n0 43 \n27 2.000000 0 \n"
            "2.00 20.00 \n-6.19 72.42 3.14 \n15.00 1013.25 \n");
  EXPECT_EQ(readFile("talvenor0x2.txt"),
            "1989 10 19 \n5 0 50 \n-49 -17.000000 \n90 38.000000 \n0 49 \n49 11.000000 0 \n"
            "2.00 20.00 \n-6.19 180.00 3.14 \n128.00 15.00 \n");
}

TEST(Session, TypedValuesAreWrittenAndOfferedNextTime) {
  TempWorkDir dir;
  SightLines first;
  first.date = "2024 3 21";
  first.time = "12 5";
  first.earth = "1";  // the editor follows
  first.latitude = "50 10";
  first.longitude = "-4 30";
  first.body = "8";
  first.star = "53";
  first.indexCorrection = "-1.5";
  first.heightOfEye = "55";
  first.sextant = "20 15.5";
  // The stored longitude shows the sign carried to the minutes (-4 -30), the height of eye held at
  // 40, and the index correction -1.50.
  std::string input = startLines() + observation1(first);
  // The earth-conditions editor: Delta-T, temperature, pressure, ENTER.
  input.insert(input.find("\n50 10\n") + 1, "69.2\n10\n1020\n\n");
  runProgram(input);
  const std::string record = readFile("talvenor0x1.txt");
  EXPECT_EQ(record.rfind("2024 3 21 \n12 5 11 \n50 10.000000 \n-4 -30.000000 \n8 53 \n"
                         "20 15.500000 0 \n",
                         0),
            0u);
  EXPECT_TRUE(contains(record, "\n-1.50 40.00 \n"));
  EXPECT_TRUE(contains(record, "\n10.00 1020.00 \n"));

  // A later run in the same directory offers the typed date as its default.
  const Session again = runProgram(startLines() + "\n");
  EXPECT_TRUE(contains(again.output, " [Default: 2024 3 21 ] Input: "));
}

TEST(Session, CompleteRunToTheFinalResultAndStop) {
  TempWorkDir dir;
  // 9 stops at the final menu, and the last empty line answers the pause after the records are
  // written.
  const Session s = runProgram(defaultRunToFinalMenu() + "9\n\n");
  EXPECT_EQ(s.status, 0);
  const std::string& out = s.output;
  EXPECT_TRUE(contains(out, " Renewing Position 2 after sailing from Pos. 1\n"));
  EXPECT_TRUE(contains(out, " ~~~~~~~~~~~~~~~ FINAL RESULT ~~~~~~~~~~~~~\n"));
  EXPECT_TRUE(contains(out, " SUN_R/S(Az)="));
  EXPECT_TRUE(contains(out, " ==> Approximate POSITION Fixed:\n"));
  EXPECT_TRUE(
      contains(out,
               " ## ENTER: 1=restart, 4=iterate, 9=stop:\n>> fixed: write talvenor0x1.txt \n"
               ">> fixed: write talvenor0x2.txt \n \n"));
  // Both records hold 0.00 as intercept and reserved number after a stop.
  const std::string record1 = readFile("talvenor0x1.txt");
  const std::string record2 = readFile("talvenor0x2.txt");
  EXPECT_TRUE(contains(record1, "1989 10 19 \n1 45 11 \n"));
  EXPECT_TRUE(contains(record1, "\n0.00 72.42 0.00 \n"));
  EXPECT_TRUE(contains(record2, "1989 10 19 \n5 0 50 \n"));
  EXPECT_TRUE(contains(record2, " 0.00 \n128.00 15.00 \n"));
  EXPECT_TRUE(record2.find("\n0.00 ") != std::string::npos);
  EXPECT_EQ(count(out, credits), 1u);
}

TEST(Session, ObservationOneMenu) {
  const struct {
    const char* answer;
    bool toObservation2;
    bool repeat;
  } cases[] = {
      {"", true, false},
      {"999", true, false},
      {"0", false, true},
      {"1", false, true},
      {"3", false, false},
      {"9", false, false},
      {"2.0", true, false},
      // A line that is no whole number is asked again.
      {"a\n1", false, true},
      {"1,2\n", true, false},
      {"2.5\n9", false, false},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    const Session s = runProgram(startLines() + observation1({}) + c.answer + "\n");
    EXPECT_EQ(count(s.output,
                    " ??? Type 1 to repeat, 9 to stop, or ENTER alone to go on\n"
                    " ### ENTER: 1=repeat  9=stop: "),
              contains(c.answer, "\n") ? 1u : 0u)
        << c.answer;
    EXPECT_EQ(contains(s.output, "[2.] Observation"), c.toObservation2) << c.answer;
    // A repeat shows the example again, with the azimuth just computed.
    EXPECT_EQ(contains(s.output, " => Azimut direction:  72.42 deg \n"), c.repeat) << c.answer;
    // Record 2 exists only when observation 2 was started.
    EXPECT_EQ(std::filesystem::exists("talvenor0x2.txt"), c.toObservation2) << c.answer;
  }
}

TEST(Session, RepeatedObservationOneKeepsTheValuesJustUsed) {
  TempWorkDir dir;
  SightLines first;
  first.sextant = "28 0";
  // The "1" repeats observation 1, where the 28 0 just typed is offered as the default exactly
  // once.
  const Session s = runProgram(startLines() + observation1(first) + "1\n" + observation1({}));
  EXPECT_EQ(count(s.output, " => Azimut direction:"), 2u);
  EXPECT_TRUE(contains(s.output, " Sextant viewed: Ha= 28 deg 2.10' \n"));
  EXPECT_EQ(count(s.output, "[Default: 28 0.00 ] Input: "), 1u);
}

TEST(Session, ObservationTwoMenu) {
  const struct {
    const char* answer;
    const char* expect;
  } cases[] = {
      {"", "FINAL RESULT"},
      {"3", "FINAL RESULT"},
      {"1", "E X A M P L E"},     // back to observation 1
      {"2", "[2.] Observation"},  // observation 2 again
      {"4", nullptr},
      {"9", nullptr},
      {"word\n3", "FINAL RESULT"},  // asked again
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    const std::string before = startLines() + observation1({}) + "\n" + observation2({});
    const Session s = runProgram(before + c.answer + "\n");
    // Only the text after the last menu is checked, so earlier screens cannot satisfy the
    // expectation.
    const std::size_t menu = s.output.rfind(" ### ENTER: 2=repeat[2.obs.] :");
    ASSERT_NE(menu, std::string::npos);
    const std::string after = s.output.substr(menu);
    if (c.expect != nullptr)
      EXPECT_TRUE(contains(after, c.expect)) << c.answer;
    else
      EXPECT_FALSE(contains(after, "FINAL RESULT") || contains(after, "Observation")) << c.answer;
  }
}

TEST(Session, FinalMenuAnswers) {
  {
    TempWorkDir dir;
    // An empty line asks again, and so does a letter, with how to answer;
    // 0 computes the fix again.
    const Session s = runProgram(defaultRunToFinalMenu() + "\n0\nx\n0\n");
    EXPECT_EQ(count(s.output, " ## ENTER: 1=restart, 4=iterate, 9=stop:"), 5u);
    EXPECT_EQ(count(s.output, " ??? Type 1 to restart, 4 to iterate or 9 to stop\n"), 1u);
    EXPECT_EQ(count(s.output, "FINAL RESULT"), 3u);
  }
  {
    TempWorkDir dir;
    // 1 restarts with observation 1's record.
    const Session s = runProgram(defaultRunToFinalMenu() + "1\n\n");
    EXPECT_EQ(count(s.output, "E X A M P L E"), 2u);
    EXPECT_TRUE(contains(s.output, " => Azimut direction:  72.42 deg \n"));
  }
}

TEST(Session, IterationRepeatsBothPassesWithoutReadingInput) {
  TempWorkDir dir;
  // 4, ENTER on the iteration screen, then the final menu answers 9.
  const Session s = runProgram(defaultRunToFinalMenu() + "4\n\n9\n\n");
  EXPECT_EQ(s.status, 0);
  EXPECT_TRUE(contains(s.output, " ITERATION started:\n"));
  EXPECT_EQ(count(s.output, "FINAL RESULT"), 2u);
  EXPECT_EQ(count(s.output, "E X A M P L E"), 2u);
  EXPECT_EQ(count(s.output, ">> fixed: write talvenor0x1.txt"), 1u);
  // The second fix comes closer to the dead reckoning of the re-run.
  const std::size_t first = s.output.find("    Distance =");
  const std::size_t second = s.output.find("    Distance =", first + 1);
  ASSERT_NE(second, std::string::npos);
  // The label "    Distance =" has 14 characters; +15 also skips the space after it, and 6
  // characters hold the number.
  EXPECT_LT(std::stod(s.output.substr(second + 15, 6)), std::stod(s.output.substr(first + 15, 6)));
}

TEST(Session, StopAtAFinalFixKeepsItsLatitudeForObservation2) {
  TempWorkDir dir;
  // After the third iteration the menu drops the 4 choice, which marks the fix as final.
  const Session s = runProgram(defaultRunToFinalMenu() + "4\n\n4\n\n4\n\n9\n\n");
  const std::size_t last = s.output.rfind(" ## ENTER: 1=restart, 9=stop:\n>> fixed:");
  ASSERT_NE(last, std::string::npos) << "the fix did not become final";
  const std::size_t shown = s.output.rfind("    Latitude  = ", last);
  int degrees = 0;
  double minutes = 0;
  ASSERT_EQ(std::sscanf(s.output.c_str() + shown, "    Latitude  = %d deg %lf", &degrees, &minutes),
            2);
  const std::string record2 = readFile("talvenor0x2.txt");
  int recordDegrees = 0;
  double recordMinutes = 0;
  // The six skipped integers are the date and time lines of record 2, so the next two fields are
  // the latitude degrees and minutes. Allowing 0.005 matches the two-decimal display.
  ASSERT_EQ(std::sscanf(record2.c_str(), "%*d %*d %*d %*d %*d %*d %d %lf", &recordDegrees,
                        &recordMinutes),
            2);
  EXPECT_EQ(recordDegrees, degrees);
  EXPECT_NEAR(recordMinutes, minutes, 0.005);
}

TEST(Session, LatitudeBeyond90EndsTheRun) {
  TempWorkDir dir;
  SightLines first;
  first.latitude = "95 0";
  const Session s = runProgram(startLines() + observation1(first));
  // Latitude 95 ends the run after the error, with no longitude screen and the credits once. 90 is
  // accepted and reaches the ephemerides.
  EXPECT_TRUE(contains(s.output, "\n??? ERROR, Latitude=95.000000\n \n"));
  EXPECT_FALSE(contains(s.output, "Longitude: 90 deg 38.00' \n\n###>"));
  EXPECT_EQ(count(s.output, credits), 1u);

  TempWorkDir other;
  first.latitude = "90 0";
  const Session ok = runProgram(startLines() + observation1(first));
  EXPECT_FALSE(contains(ok.output, "??? ERROR, Latitude"));
  EXPECT_TRUE(contains(ok.output, "EPHEMERIDES"));
}

TEST(Session, FailingDeadReckoningRestarts) {
  TempWorkDir dir;
  SightLines second;
  second.speed = "-2500";
  const Session s = runProgram(startLines() + observation1({}) + "\n" + observation2(second));
  // A speed of -2500 is a 2500 nm distance, too large. The restart shows the example header a
  // second time.
  EXPECT_TRUE(contains(s.output, " Dist between Pos1 and Pos2= 2500.00[nm]\n"));
  EXPECT_TRUE(contains(s.output, " ??? ERROR- Distance too large\n press ENTER to restart!\n"));
  EXPECT_EQ(count(s.output, "E X A M P L E"), 2u);
}

TEST(Session, EndOfInputAnywhereEndsTheRunPromptly) {
  const std::string full = defaultRunToFinalMenu() + "9\n\n";
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    // Cuts are made only at line starts, so input ends once at each prompt. Each ending must exit
    // with status 0 and print the credits once.
    if (cut > 0 && full[cut - 1] != '\n') continue;
    TempWorkDir dir;
    const Session s = runProgram(full.substr(0, cut), 20);
    EXPECT_EQ(s.status, 0) << "cut at " << cut;
    EXPECT_EQ(count(s.output, credits), 1u) << "cut at " << cut;
  }
}

TEST(Session, EndOfInputEndsTheRunAtOnce) {
  TempWorkDir dir;
  // The input ends at the latitude prompt: no longitude screen follows.
  const Session s = runProgram(startLines() + "\n\n\n\n");
  // The empty echo is followed at once by the computations, so the end of input at the latitude
  // prompt skips the longitude screen.
  EXPECT_TRUE(contains(s.output, "[Default: -49 -17.00 ] Input:  \n Computations after"));
  EXPECT_FALSE(contains(s.output, "###>  Longitude"));
}

TEST(Session, EveryBodyReduces) {
  const struct {
    const char* body;
    const char* star;
    const char* echo;
  } cases[] = {
      {"1", "", " => Sun upper rim"},  {"2", "", " => Moon lower rim"},
      {"3", "", " => Moon upper rim"}, {"4", "", " => Planet Venus"},
      {"5", "", " => Planet Mars"},    {"6", "", " => Planet Jupiter"},
      {"7", "", " => Planet Saturn"},  {"8", "21", " - Star selected: 21=Capella"},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    SightLines first;
    first.body = c.body;
    first.star = c.star;
    const Session s = runProgram(startLines() + observation1(first));
    EXPECT_TRUE(contains(s.output, c.echo)) << c.body;
    EXPECT_TRUE(contains(s.output, " EPHEMERIDES of celestial object\n")) << c.body;
    // Codes 1 to 8 must each reach the ephemerides with no "nan" in the output; code 8 also takes
    // star 21.
    EXPECT_FALSE(contains(s.output, "nan")) << c.body;
  }
}

TEST(Session, BodyCodesOutsideZeroToEightAreAskedAgain) {
  // 9, 12 and -4 name no body: each is refused and the prompt asks again,
  // until 0 gives the README's first sight of the Sun's lower limb.
  TempWorkDir dir;
  SightLines first;
  first.body = "9\n12\n-4\n0";
  const Session s = runProgram(startLines() + observation1(first));
  EXPECT_EQ(count(s.output, " ??? No such body: type a number from 0 to 8\n"), 3u);
  EXPECT_TRUE(contains(s.output, " => Sun lower rim\n"));
  EXPECT_TRUE(contains(s.output, readmeFirstIntercept));
  EXPECT_FALSE(contains(s.output, " => Planet Venus"));
}

// The number printed after `label` in the output.
double printedAfter(const std::string& output, const std::string& label) {
  const std::size_t at = output.find(label);
  // A missing label gives -9999, far outside every tolerance, so the check fails instead of
  // std::stod throwing on an empty string.
  if (at == std::string::npos) return -9999;
  // std::stod reads the leading number and ignores the text after it.
  return std::stod(output.substr(at + label.size()));
}

TEST(Session, EphemerisReportShowsTheWorkedPlaces) {
  // Delta-T 57 s typed in the earth-conditions editor; the first sight of the
  // built-in defaults, 1989-10-19 01:45:11 UTC, of the Sun, the Moon and Venus.
  // Each place to the digits given for it: half a unit of the last digit.
  const struct {
    const char* body;
    double dec, gha, ra, hp, tolerance;
  } cases[] = {
      {"0", -9.9183752, 210.0343528, 203.7815265, 0.1471561, 5e-8},
      {"2", 27.68555, 330.01491, 83.80097, 59.1840, 5e-6},
      {"4", -25.040170, 164.230359, 249.585520, 0.178020, 5e-7},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    SightLines first;
    first.earth = "1\n57\n\n\n";  // the editor: Delta-T, temperature, pressure, ENTER
    first.body = c.body;
    const Session s = runProgram(startLines() + observation1(first));
    const std::string& out = s.output;
    EXPECT_NEAR(printedAfter(out, " Declination = "), c.dec, c.tolerance) << c.body;
    EXPECT_NEAR(printedAfter(out, " GHA (dec.) = "), c.gha, c.tolerance) << c.body;
    EXPECT_NEAR(printedAfter(out, " Rectascension = "), c.ra, c.tolerance) << c.body;
    EXPECT_NEAR(printedAfter(out, "'[max:"), c.hp, 0.005) << c.body;  // printed with 2 decimals
    EXPECT_NEAR(printedAfter(out, " GAST (appar. Sid.Time) = "), 53.8158794, 5e-8) << c.body;
    EXPECT_NEAR(printedAfter(out, " ========== JDE = "), 2447818.5737037, 5e-8) << c.body;
  }
}

TEST(Session, UnwritableRecordIsReportedAndTheRunGoesOn) {
  TempWorkDir dir;
  // A directory named like the record makes its write fail; the run reports this and still goes on
  // to the ephemerides.
  std::filesystem::create_directory("talvenor0x1.txt");
  const Session s = runProgram(startLines() + observation1({}));
  EXPECT_TRUE(contains(s.output, "??? file talvenor0x1.txt could not be written\n"));
  EXPECT_TRUE(contains(s.output, "EPHEMERIDES"));
}

}  // namespace
}  // namespace talvenor
