// Typed and stored values through the real program: each lands where it was
// meant, or is refused where the navigator sees it, and no file is spoiled
// for the next run.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "recordcheck.h"
#include "session.h"

namespace talvenor {
namespace {

using namespace testing;  // the scripted sessions and their helpers

TEST(TypedValues, NumbersLargerThanANavigatorTypesKeepTheDefault) {
  // Temperature 25 C and pressure 1020 hPa typed in the editor; a sextant
  // altitude far beyond any angle is no number, and its part keeps the
  // default of 27 deg 2'. The record keeps everything whole, and the next
  // run offers the air typed before.
  const struct {
    const char* sextant;
    const char* shown;
    const char* recorded;
  } cases[] = {
      {"1e308 0", "Hs= 27 deg 2.00'", "\n27 2.000000 0 \n"},
      {"-1e308 0", "Hs= 27 deg 2.00'", "\n27 2.000000 0 \n"},
      {"0 -1e308", "Hs= 0 deg 2.00'", "\n0 2.000000 0 \n"},  // the degrees typed
      {"1e7 0", "Hs= 27 deg 2.00'", "\n27 2.000000 0 \n"},
      {"27 2e6", "Hs= 27 deg 2.00'", "\n27 2.000000 0 \n"},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    SightLines first;
    first.earth = "1\n\n25\n1020\n";  // the editor: Delta-T kept, 25 C, 1020 hPa, ENTER
    first.sextant = c.sextant;
    const Session s = runProgram(firstSightAndStop(first));
    ASSERT_EQ(s.status, 0);
    EXPECT_TRUE(contains(s.output, std::string(" Sextant viewed: ") + c.shown + "\n")) << c.sextant;
    EXPECT_FALSE(contains(s.output, "Error in the measured values")) << c.sextant;
    const std::string record = readFile("talvenor0x1.txt");
    EXPECT_TRUE(contains(record, c.recorded)) << record;
    EXPECT_TRUE(contains(record, "\n25.00 1020.00 \n")) << record;
    EXPECT_TRUE(showsNoInfinityOrNan(s.output + record)) << c.sextant;

    const Session next = runProgram(firstSightAndStop({}));
    EXPECT_TRUE(contains(next.output, "    Temperature = 25.0 deg Celsius \n")) << c.sextant;
    EXPECT_TRUE(contains(next.output, "    Pressure    = 1020.0 hPa. \n")) << c.sextant;
  }
}

TEST(TypedValues, AHugeCourseOrSpeedKeepsItsDefault) {
  TempWorkDir dir;
  SightLines second;
  second.course = "1e300";
  second.speed = "-1e7";
  const Session s =
      runProgram(startLines() + observation1({}) + "\n" + observation2(second) + "\n9\n\n");
  ASSERT_EQ(s.status, 0);
  EXPECT_TRUE(contains(s.output, " Course: 128.00  Velocity: 15.00\n"));
  EXPECT_FALSE(contains(s.output, "Dist between Pos1 and Pos2"));
  EXPECT_TRUE(showsNoInfinityOrNan(s.output));
}

TEST(TypedValues, ARefusedNumberLendsNoDigitsToTheNextField) {
  // The minute typed as 1e999 keeps its default (45); the second is the 30
  // typed after it. An integer prompt keeps its default for 1e999 and
  // -1e400, as a decimal prompt does.
  TempWorkDir dir;
  SightLines first;
  first.time = "3 1e999 30";
  first.body = "1e999";
  const Session s = runProgram(startLines() + observation1(first) + "-1e400\n\n");
  EXPECT_TRUE(contains(s.output, " Time-UTC: 3 hour 45 min 30 sec\n"));
  EXPECT_TRUE(contains(s.output, " => Sun lower rim\n"));
  // The observation menu kept its default for -1e400: observation 2 follows.
  EXPECT_TRUE(contains(s.output, "~~~~~~~~~~~ [2.] Observation"));
}

TEST(TypedValues, WholeNumberPromptsTakeWholeNumbers) {
  // The year written 2e3 is 2000, no Julian date; the hour 12.5 is refused
  // and keeps its default, while the minute and second typed after it are
  // taken; the bodies 2.5 and 1e5 are no bodies and are asked again.
  TempWorkDir dir;
  SightLines first;
  first.date = "2e3 1 1";
  first.time = "12.5 5 30";
  first.body = "2.5\n1e5\n4.0";
  const Session s = runProgram(firstSightAndStop(first));
  ASSERT_EQ(s.status, 0);
  EXPECT_TRUE(contains(s.output, " Year: 2000   Month: 1   Day: 1\n"));
  EXPECT_FALSE(contains(s.output, "JULIAN"));
  EXPECT_TRUE(contains(s.output, " Time-UTC: 1 hour 5 min 30 sec\n"));
  EXPECT_EQ(count(s.output, " ??? No such body: type a number from 0 to 8\n"), 2u);
  EXPECT_TRUE(contains(s.output, " => Planet Venus\n"));
  EXPECT_FALSE(contains(s.output, " => Moon lower rim\n"));
  const std::string record = readFile("talvenor0x1.txt");
  EXPECT_TRUE(contains(record, "2000 1 1 \n1 5 30 \n")) << record;
  EXPECT_TRUE(contains(record, "\n4 43 \n")) << record;
}

TEST(TypedValues, ARecordFieldBeyondTheRangeEndsTheReadingThere) {
  // Record 1 of a sight of Sirius whose longitude minutes read 1e999: the
  // latitude before them is read, nothing after them. The body stays the
  // built-in Sun's lower limb; no 1 is taken from 1e999 as the upper limb.
  TempWorkDir dir;
  writeFile("talvenor0x1.txt",
            "1989 10 19 \n1 45 11 \n-40 -10.000000 \n90 1e999 \n8 53 \n27 2.000000 0 \n"
            "2.00 20.00 \n0.00 180.00 3.14 \n25.00 1020.00 \n");
  const Session s = runProgram(startLines() + "\n\n\n\n\n\n");
  EXPECT_TRUE(contains(s.output, "###> Latitude:  -40 deg -10.00' \n"));
  EXPECT_TRUE(contains(s.output, "###>  Longitude: 90 deg 38.00' \n"));
  EXPECT_TRUE(contains(s.output, "###>  [Default: 0  ]   Input: "));
  EXPECT_TRUE(contains(s.output, "    Temperature = 15.0 deg Celsius \n"));  // not read
}

TEST(TypedValues, AFractionInAWholeNumberFieldOfAFileShiftsNothing) {
  // Record 1's latitude degrees written -49.5: the reading ends there, and
  // nothing of the line becomes a minute or a longitude. The Delta-T file's
  // second year written 2025.5: the file's values end there without a
  // message or a pause, and the model's value for 2024 is proposed.
  TempWorkDir dir;
  writeFile("talvenor0x1.txt",
            "2024 10 19 \n1 45 11 \n-49.5 -20.56 \n90 29.77 \n0 43 \n27 2.000000 0 \n"
            "2.00 20.00 \n0.00 180.00 3.14 \n15.00 1013.25 \n");
  writeFile("talvenor0x0.txt", "    2020   69.4 \n    2025.5   68.7 \n    2035   67.8 \n");
  const Session s = runProgram(firstSightAndStop({}));
  ASSERT_EQ(s.status, 0);
  EXPECT_TRUE(contains(s.output, "###> Latitude:  -49 deg -17.00' \n"));
  EXPECT_TRUE(contains(s.output, "###>  Longitude: 90 deg 38.00' \n"));
  EXPECT_FALSE(contains(s.output, "wrong sequence"));
  EXPECT_TRUE(contains(s.output, "    Delta_T=TT-UT1= 68.86 sec (extrapolated!)\n"));
}

TEST(TypedValues, ARecordOffersOnlyWhatCouldHaveBeenTyped) {
  // Record 1's sextant degrees read 2000000000, its second 2147483647: no
  // prompt takes them, and the record offers them held to a million.
  TempWorkDir dir;
  writeFile("talvenor0x1.txt",
            "1989 10 19 \n1 45 2147483647 \n-49 -17.000000 \n90 38.000000 \n0 43 \n"
            "2000000000 2.000000 0 \n2.00 20.00 \n0.00 180.00 3.14 \n15.00 1013.25 \n");
  const Session s = runProgram(firstSightAndStop({}));
  ASSERT_EQ(s.status, 0);
  EXPECT_TRUE(contains(s.output, "###> SEXTANT measurement: Hs= 1000000 deg 2.00'\n"));
  EXPECT_TRUE(contains(s.output, " [Default: 1 45 1000000 ] Input: "));
  EXPECT_FALSE(contains(s.output, "2000000000"));
  EXPECT_FALSE(contains(s.output, "2147483647"));
}

TEST(TypedValues, ADeltaTValueBeyondTheRangeNeitherWarnsNorShiftsTheAnswers) {
  // The 2200 value of the Delta-T file reads 1e999: no false "wrong
  // sequence" and no pause, so every answer of the README's session lands
  // where it belongs, to its fix.
  TempWorkDir dir;
  writeFile("talvenor0x0.txt",
            "    2020   69.4 \n    2100   80.0 \n    2150   120.0 \n    2200   1e999 \n"
            "    2300   330.0 \n");
  const Session s =
      runProgram(startLines() + observation1({}) + "\n" + observation2({}) + "\n4\n\n4\n\n9\n\n");
  ASSERT_EQ(s.status, 0);
  EXPECT_FALSE(contains(s.output, "wrong sequence"));
  EXPECT_TRUE(contains(s.output, readmeFirstIntercept));
  EXPECT_TRUE(contains(s.output, " ==> FINAL POSITION Fixed:\n"));
}

TEST(TypedValues, OneLineIsOneAnswer) {
  // The index correction followed by 60 blanks and a 7: the 7 is no height
  // of eye, which is read from its own line. A date line with a time 65
  // blanks after it: the time is read from its own line too.
  TempWorkDir dir;
  SightLines first;
  first.date = "1989 10 19" + std::string(65, ' ') + "3 3 3";
  first.indexCorrection = "2.0" + std::string(60, ' ') + "7";
  first.heightOfEye = "20";
  const Session s = runProgram(firstSightAndStop(first));
  EXPECT_TRUE(contains(s.output, " Time-UTC: 1 hour 45 min 11 sec\n"));
  EXPECT_TRUE(contains(s.output, " Indx corr. Ic: 2.0' Height of eye: 20.0m \n"));
  EXPECT_TRUE(contains(s.output, readmeFirstIntercept));
}

TEST(TypedValues, BlanksAndTabsNobodyCanSeeChangeNothing) {
  // The README's session with every answer left to its default, but typed
  // as blanks and tabs, or with blanks, tabs and separators after the last
  // number: at the integer prompts of date and time, the decimal prompts,
  // the angle prompts, the body, the menus. Each is an empty line, or the
  // numbers typed before it: the README's intercepts and fix follow.
  TempWorkDir dir;
  const SightLines first{.date = "1989 10 \t",
                         .time = "1 45 ",
                         .earth = " ",
                         .latitude = " \t ",
                         .longitude = "\t",
                         .body = " ",
                         .indexCorrection = "\t",
                         .heightOfEye = "  ",
                         .sextant = "27 2 \t"};
  const SightLines second{.date = "1989 10 19 ,",
                          .time = "5 0 50;",
                          .course = " ",
                          .speed = "\t ",
                          .body = "\t",
                          .sextant = " , "};
  const std::string menu = " ## ENTER: 1=restart, 4=iterate, 9=stop:";
  const Session s = runProgram(startLines() + observation1(first) + " \t\n" + observation2(second) +
                               "\t\n \n9\n\n");
  ASSERT_EQ(s.status, 0);
  EXPECT_TRUE(contains(s.output, " Time-UTC: 1 hour 45 min 11 sec\n"));
  EXPECT_TRUE(contains(s.output, " Time-UTC: 5 hour 0 min 50 sec\n"));
  EXPECT_TRUE(contains(s.output, " Indx corr. Ic: 2.0' Height of eye: 20.0m \n"));
  EXPECT_TRUE(contains(s.output, " Course: 128.00  Velocity: 15.00\n"));
  EXPECT_TRUE(contains(s.output, readmeFirstIntercept));
  EXPECT_TRUE(contains(s.output, " ==> Position =  -4.77 miles, away from star\n"));
  EXPECT_TRUE(contains(s.output, "    Latitude  =  -49 deg -50.66' \n"));
  EXPECT_TRUE(contains(s.output, "    Longitude =   91 deg 29.07' \n"));
  // The blank at observation 1's menu went on, and the one at the final
  // menu asked again.
  EXPECT_EQ(count(s.output, "E X A M P L E"), 1u);
  EXPECT_EQ(count(s.output, menu), 2u);
}

TEST(TypedValues, AnglesAsTyped) {
  const struct {
    const char* latitude;
    const char* sextant;
    const char* latitudeShown;
    const char* sextantShown;
  } cases[] = {
      // A minus on 0 degrees makes the angle negative.
      {"-0 30", "-0 20", " Latitude:  0 deg -30.00' \n", " Sextant viewed: Hs= 0 deg -20.00'\n"},
      {"0 -30", "0 -20", " Latitude:  0 deg -30.00' \n", " Sextant viewed: Hs= 0 deg -20.00'\n"},
      // A fraction of a degree is kept.
      {"45.5", "27.5", " Latitude:  45 deg 30.00' \n", " Sextant viewed: Hs= 27 deg 30.00'\n"},
      {"-45.5 10", "-0.5", " Latitude:  -45 deg -40.00' \n",
       " Sextant viewed: Hs= 0 deg -30.00'\n"},
      {"-49 17", "27.5 2", " Latitude:  -49 deg -17.00' \n",
       " Sextant viewed: Hs= 27 deg 32.00'\n"},
      // Commas and semicolons separate degrees and minutes.
      {"-48;30", "26,50", " Latitude:  -48 deg -30.00' \n", " Sextant viewed: Hs= 26 deg 50.00'\n"},
      // Degrees with a decimal point are decimal degrees, also when whole.
      {"-49.0 17", "27.0", " Latitude:  -49 deg -17.00' \n", " Sextant viewed: Hs= 27 deg 0.00'\n"},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    SightLines first;
    first.latitude = c.latitude;
    first.sextant = c.sextant;
    const Session s = runProgram(firstSightAndStop(first));
    EXPECT_TRUE(contains(s.output, c.latitudeShown)) << c.latitude;
    EXPECT_TRUE(contains(s.output, c.sextantShown)) << c.sextant;
  }
}

TEST(TypedValues, TheResetQuestionTakesAWholeLine) {
  // A date typed at the title's question resets nothing, and nothing of its
  // line reaches the next question or prompt.
  TempWorkDir dir;
  const Session first = runProgram(firstSightAndStop({}));
  const std::string record = readFile("talvenor0x1.txt");
  ASSERT_FALSE(record.empty());
  const Session s = runProgram("1989 10 19\n\n" + observation1({}) + "9\n\n");
  EXPECT_TRUE(contains(s.output, " OK, - No RESET of files 0x0,0x1,0x2.txt\n"));
  EXPECT_FALSE(contains(s.output, "RESETTiNG"));
  EXPECT_TRUE(contains(s.output, readmeFirstIntercept));
  EXPECT_EQ(readFile("talvenor0x1.txt"), record);
  // R alone resets; the missing second record is not called protected.
  std::filesystem::remove("talvenor0x2.txt");
  const Session reset = runProgram("R\n\n\n" + observation1({}) + "9\n\n");
  EXPECT_TRUE(contains(reset.output, " OK, + RESETTiNG files 0x1 and 0x2.txt\n"));
  EXPECT_FALSE(contains(reset.output, "PROTECTED"));
}

TEST(TypedValues, EveryPauseSaysThatItWaits) {
  const struct {
    const char* name;
    std::string files;  // a Delta-T file to start from, or none
    std::string input;
    const char* message;  // the text before the prompt
  } cases[] = {
      {"the earth-conditions editor", "", firstSightAndStop({.earth = "1\n\n25\n1020\n"}),
       ">> press 1020.0\n"},
      {"the Julian calendar", "", firstSightAndStop({.date = "1500 10 19\n"}),
       "\n Dates before 1582-OCT-5 are JULIAN calender\n"},
      {"the Delta-T file out of order", "    2020   69.4 \n    2010   66.0 \n    2040   70.0 \n",
       "\n" + firstSightAndStop({.date = "2030 10 19", .time = "1 45 11\n"}),
       "? wrong sequence:2020\n"},
      {"a latitude beyond 90", "", startLines() + observation1({.latitude = "95 0"}),
       "\n??? ERROR, Latitude=95.000000\n"},
      {"the star selected", "", firstSightAndStop({.body = "8", .star = "53"}),
       " - Star selected: 53=Sirius\n"},
      {"a distance", "",
       startLines() + observation1({}) + "\n" + observation2({.speed = "-12"}) + "9\n\n",
       " Dist between Pos1 and Pos2=  12.00[nm]\n"},
      {"the credits", "", firstSightAndStop({}), credits},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    if (!c.files.empty()) writeFile("talvenor0x0.txt", c.files);
    const Session s = runProgram(c.input);
    ASSERT_EQ(s.status, 0) << c.name;
    EXPECT_TRUE(contains(s.output, c.message + waitsForEnter)) << c.name;
  }
}

}  // namespace
}  // namespace talvenor
