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

// The lines that show how a prompt is typed, when a line typed there is
// refused.
namespace howTo {
const char* const date =
    " ??? Type year, month and day as whole numbers: 1989 10 19 or 1989-10-19\n";
const char* const time = " ??? Type hour, minute and second as whole numbers: 1 45 11 or 1:45:11\n";
const char* const earth =
    " ??? Type 1 to modify, 0 to set Delta-T to 0, or ENTER alone to keep them\n";
const char* const latitude = " ??? Type degrees and minutes, negative for south: -49 17\n";
const char* const longitude = " ??? Type degrees and minutes, negative for west: -90 38\n";
const char* const body = " ??? No such body: type a number from 0 to 8\n";
const char* const indexCorrection =
    " ??? Type the index correction in minutes of arc: 2.0 or -1.5\n";
const char* const heightOfEye = " ??? Type the height of eye in metres: 20 or 2.5\n";
const char* const sextant = " ??? Type degrees and minutes: 27 2, or degrees alone: 27.5\n";
const char* const course = " ??? Type the course in degrees: 128 (due north: 360)\n";
const char* const speed =
    " ??? Type the speed in knots (15), or the distance as a negative number of miles (-48.9)\n";
}  // namespace howTo

// The README's first sight with one answer typed otherwise.
struct OneAnswer {
  std::string SightLines::*field;
  std::string typed;
};

SightLines readmeFirstSightWith(const OneAnswer& a) {
  SightLines first;
  first.*a.field = a.typed;
  return first;
}

TEST(TypedValues, EveryNotationIsReadAsMeant) {
  // The README's answers in every notation a navigator may use: colons and
  // tabs between numbers, a date with minus signs, the degree sign and the
  // minute mark. Each gives the README's first intercept.
  const std::string degree = "\xC2\xB0", latin1Degree = "\xB0", prime = "\xE2\x80\xB2";
  const OneAnswer answers[] = {
      {&SightLines::date, "1989-10-19"},
      {&SightLines::date, "1989\t10\t19"},
      {&SightLines::date, "1989,10;19"},
      {&SightLines::time, "1:45:11"},
      {&SightLines::time, "1\t45\t11"},
      {&SightLines::time, "01:45:11.0"},
      {&SightLines::latitude, "-49" + degree + "17'"},
      {&SightLines::latitude, "-49" + latin1Degree + "17'"},
      {&SightLines::latitude, "-49" + degree + " 17" + prime},
      {&SightLines::latitude, "-49\t17"},
      {&SightLines::latitude, "-49-17"},
      {&SightLines::longitude, "90" + degree + "38.0'"},
      {&SightLines::longitude, "90:38"},
      {&SightLines::sextant, "27" + degree + "2'"},
      {&SightLines::sextant, "27" + degree + "2.0'"},
      {&SightLines::sextant, "27\t2"},
      {&SightLines::indexCorrection, "+2"},
      {&SightLines::heightOfEye, "2e1"},
  };
  for (const OneAnswer& a : answers) {
    TempWorkDir dir;
    const Session s = runProgram(firstSightAndStop(readmeFirstSightWith(a)));
    ASSERT_EQ(s.status, 0) << a.typed;
    EXPECT_TRUE(contains(s.output, readmeFirstIntercept)) << a.typed;
    EXPECT_FALSE(contains(s.output, " ??? Type")) << a.typed;
  }
}

TEST(TypedValues, MinutesAfterDecimalDegreesOfZeroKeepTheirSign) {
  const struct {
    const char* latitude;
    const char* shown;
  } cases[] = {
      {"0.0 -30", " Latitude:  0 deg -30.00' \n"},
      {"0 -30", " Latitude:  0 deg -30.00' \n"},
      {"-0.0 30", " Latitude:  0 deg -30.00' \n"},
      {"0.0 30", " Latitude:  0 deg 30.00' \n"},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    SightLines first;
    first.latitude = c.latitude;
    const Session s = runProgram(firstSightAndStop(first));
    EXPECT_TRUE(contains(s.output, c.shown)) << c.latitude;
  }
}

TEST(TypedValues, EachRefusedLineIsAskedAgainWithTheNextLineAsTheAnswer) {
  // A line that cannot be read whole is refused where it is typed: the line
  // that shows how the prompt is typed, the prompt again, and the next line
  // (ENTER here, the README's value) is the answer. Nothing of the refused
  // line reaches a value: the README's first intercept follows.
  const struct {
    OneAnswer answer;
    const char* howTo;
    const char* prompt;
  } cases[] = {
      {{&SightLines::date, "1989/10/19"}, howTo::date, " [Default: 1989 10 19 ] Input: "},
      {{&SightLines::date, "1989 10 19 5"}, howTo::date, " [Default: 1989 10 19 ] Input: "},
      {{&SightLines::date, "1e7 10 19"}, howTo::date, " [Default: 1989 10 19 ] Input: "},
      {{&SightLines::time, "2h10"}, howTo::time, " [Default: 1 45 11 ] Input: "},
      {{&SightLines::time, "1 45.19"}, howTo::time, " [Default: 1 45 11 ] Input: "},
      {{&SightLines::time, "5 0 50.3"}, howTo::time, " [Default: 1 45 11 ] Input: "},
      {{&SightLines::time, "3 1e999 30"}, howTo::time, " [Default: 1 45 11 ] Input: "},
      {{&SightLines::earth, "abc"}, howTo::earth, "###>    Input: "},
      {{&SightLines::latitude, "49 17 S"}, howTo::latitude, "[Default: -49 -17.00 ] Input: "},
      {{&SightLines::latitude, "-49 17 5"}, howTo::latitude, "[Default: -49 -17.00 ] Input: "},
      {{&SightLines::latitude, "1e999 0"}, howTo::latitude, "[Default: -49 -17.00 ] Input: "},
      {{&SightLines::longitude, "90 38 E"}, howTo::longitude, "[Default: 90 38.00 ] Input: "},
      {{&SightLines::body, "1e7"}, howTo::body, "###>  [Default: 0  ]   Input: "},
      {{&SightLines::body, "1e999"}, howTo::body, "###>  [Default: 0  ]   Input: "},
      {{&SightLines::body, "sun"}, howTo::body, "###>  [Default: 0  ]   Input: "},
      {{&SightLines::indexCorrection, "1,5"}, howTo::indexCorrection, " [Default: 2.0  ] Input: "},
      {{&SightLines::indexCorrection, "abc"}, howTo::indexCorrection, " [Default: 2.0  ] Input: "},
      {{&SightLines::heightOfEye, "abc"}, howTo::heightOfEye, " [Default: 20.00  ] Input: "},
      {{&SightLines::heightOfEye, "20 m"}, howTo::heightOfEye, " [Default: 20.00  ] Input: "},
      {{&SightLines::sextant,
        "26\xC2\xB0"
        "50'x"},
       howTo::sextant,
       "[Default: 27 2.00 ] Input: "},
      {{&SightLines::sextant, "27 2 5"}, howTo::sextant, "[Default: 27 2.00 ] Input: "},
      {{&SightLines::sextant, "1e308 0"}, howTo::sextant, "[Default: 27 2.00 ] Input: "},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    OneAnswer refusedThenEnter = c.answer;
    refusedThenEnter.typed += "\n";
    const Session s = runProgram(firstSightAndStop(readmeFirstSightWith(refusedThenEnter)));
    ASSERT_EQ(s.status, 0) << c.answer.typed;
    EXPECT_EQ(count(s.output, c.prompt + std::string(c.howTo) + c.prompt), 1u) << c.answer.typed;
    EXPECT_EQ(count(s.output, " ??? "), 1u) << c.answer.typed;
    EXPECT_TRUE(contains(s.output, readmeFirstIntercept)) << c.answer.typed;
    EXPECT_TRUE(showsNoInfinityOrNan(s.output + readFile("talvenor0x1.txt"))) << c.answer.typed;
  }
}

TEST(TypedValues, TheAirTypedInTheEditorIsOfferedByTheNextRun) {
  // Temperature 25 C and pressure 1020 hPa typed in the editor: the record
  // keeps them, and the next run offers them.
  TempWorkDir dir;
  SightLines first;
  first.earth = "1\n\n25\n1020\n";  // the editor: Delta-T kept, 25 C, 1020 hPa, ENTER
  const Session s = runProgram(firstSightAndStop(first));
  ASSERT_EQ(s.status, 0);
  EXPECT_TRUE(contains(readFile("talvenor0x1.txt"), "\n25.00 1020.00 \n"));
  const Session next = runProgram(firstSightAndStop({}));
  EXPECT_TRUE(contains(next.output, "    Temperature = 25.0 deg Celsius \n"));
  EXPECT_TRUE(contains(next.output, "    Pressure    = 1020.0 hPa. \n"));
}

TEST(TypedValues, ARefusedCourseOrSpeedIsAskedAgain) {
  TempWorkDir dir;
  SightLines second;
  second.course = "1e300\n045 deg\n";
  second.speed = "-1e7\n15 kn\n";
  const Session s =
      runProgram(startLines() + observation1({}) + "\n" + observation2(second) + "\n9\n\n");
  ASSERT_EQ(s.status, 0);
  EXPECT_EQ(count(s.output, howTo::course), 2u);
  EXPECT_EQ(count(s.output, howTo::speed), 2u);
  EXPECT_TRUE(contains(s.output, " Course: 128.00  Velocity: 15.00\n"));
  EXPECT_FALSE(contains(s.output, "Dist between Pos1 and Pos2"));
  EXPECT_TRUE(showsNoInfinityOrNan(s.output));
}

TEST(TypedValues, AValueThatALimitChangesIsSaidSo) {
  TempWorkDir dir;
  SightLines first;
  first.date = "7000 10 19";
  first.heightOfEye = "55";
  const Session s = runProgram(firstSightAndStop(first));
  ASSERT_EQ(s.status, 0);
  EXPECT_TRUE(contains(s.output, "Input:  ??? year held to 5999\n Year outside the range"));
  EXPECT_TRUE(contains(s.output, "Input:  ??? height of eye held to 40 m\n"));
  EXPECT_TRUE(contains(s.output, " Indx corr. Ic: 2.0' Height of eye: 40.0m \n"));
  EXPECT_TRUE(contains(readFile("talvenor0x1.txt"), "5999 10 19 \n"));
}

TEST(TypedValues, ASightThatCannotBeReducedIsSaidSoAndStoresNothing) {
  // Sights whose corrections leave no observed altitude: an index correction
  // of -900' that brings Hs 15 deg 0' to the horizon or below (at the
  // default 20 m and at sea level), -899.99' at sea level (an apparent
  // altitude of 0.0002 deg, where the refraction formula for 15 deg and more
  // gives minus millions of degrees), and sextant altitudes of 95 and 180
  // deg, whose Ho lies beyond 90 deg. Each is refused on a ??? line, no
  // screen or record shows a value from it, and the run starts again from
  // the records, which keep the position typed and the index correction of
  // before.
  const struct {
    const char* indexCorrection;
    const char* heightOfEye;
    const char* sextant;
  } sights[] = {
      {"-900", "", "15 0"}, {"-900", "0", "15 0"}, {"-899.99", "0", "15 0"},
      {"", "", "95 0"},     {"", "", "180 0"},
  };
  for (const auto& sight : sights) {
    TempWorkDir dir;
    SightLines bad;
    bad.indexCorrection = sight.indexCorrection;
    bad.heightOfEye = sight.heightOfEye;
    bad.sextant = sight.sextant;
    // The ephemeris report's pause of observation1() is the restart's pause.
    const Session s = runProgram(startLines() + observation1(bad) + observation1({}) + "9\n\n");
    const std::string what = std::string(sight.indexCorrection) + " " + sight.sextant;
    ASSERT_EQ(s.status, 0) << what;
    EXPECT_EQ(count(s.output,
                    " ??? ERROR- Sight cannot be reduced: check Ic, height of eye and Hs\n"
                    " press ENTER to restart!\n"),
              1u)
        << what;
    EXPECT_EQ(count(s.output, "E X A M P L E"), 2u) << what;
    // Only the second pass, from the record, shows a result.
    EXPECT_EQ(count(s.output, " ==> Position ="), 1u) << what;
    EXPECT_TRUE(contains(s.output, readmeFirstIntercept)) << what;
    const std::string record = readFile("talvenor0x1.txt");
    EXPECT_TRUE(contains(record, "\n-49 -17.000000 \n90 38.000000 \n")) << record;
    EXPECT_TRUE(contains(record, "\n2.00 20.00 \n")) << record;
    EXPECT_TRUE(showsNoInfinityOrNan(s.output + record + readFile("talvenor0x2.txt"))) << what;
  }
}

TEST(TypedValues, AnUpperLimbMeasuredPastTheZenithIsReduced) {
  // Noon in the tropics, 2024-06-21 12:02 UT from 23 deg 26' N 0 deg 30' W,
  // no index error, height of eye 3 m: the sextant swung through the
  // vertical measures the upper limb past 90 deg. The observed altitudes
  // are worked by hand from the dip, the refraction (negative past the
  // zenith: it lifts the limb toward it) and the semi-diameter, with the
  // Sun's and the Moon's distances from ERFA (see altitude_test.cpp): the
  // Sun 89 deg 54.216', the Moon 89 deg 53.090' on the Moon's azimuth of
  // 126.8 deg. Each is reduced, shown and stored.
  const struct {
    const char* body;
    const char* sextant;
    const char* observed;
  } sights[] = {
      {"1", "90 13", " Sextant corr. : Ho= 89 deg 54.22'\n"},
      {"3", "90 12", " Sextant corr. : Ho= 89 deg 53.09'\n"},
  };
  for (const auto& sight : sights) {
    TempWorkDir dir;
    SightLines noon;
    noon.date = "2024 6 21";
    noon.time = "12 2 0";
    noon.latitude = "23 26";
    noon.longitude = "0 -30";
    noon.body = sight.body;
    noon.indexCorrection = "0";
    noon.heightOfEye = "3";
    noon.sextant = sight.sextant;
    const Session s = runProgram(firstSightAndStop(noon));
    ASSERT_EQ(s.status, 0) << sight.body;
    EXPECT_TRUE(contains(s.output, sight.observed)) << sight.body;
    EXPECT_FALSE(contains(s.output, "cannot be reduced")) << sight.body;
    const std::string record = readFile("talvenor0x1.txt");
    EXPECT_TRUE(contains(record, std::string("\n") + sight.sextant + ".000000 0 \n")) << record;
  }
}

TEST(TypedValues, WholeNumberPromptsTakeWholeNumbers) {
  // The year written 2e3 is 2000, no Julian date; the hour 12.5 is refused
  // and asked again; the bodies 2.5 and 1e5 are no bodies and are asked
  // again; 4.0 is Venus.
  TempWorkDir dir;
  SightLines first;
  first.date = "2e3 1 1";
  first.time = "12.5 5 30\n1 5 30";
  first.body = "2.5\n1e5\n4.0";
  const Session s = runProgram(firstSightAndStop(first));
  ASSERT_EQ(s.status, 0);
  EXPECT_TRUE(contains(s.output, " Year: 2000   Month: 1   Day: 1\n"));
  EXPECT_FALSE(contains(s.output, "JULIAN"));
  EXPECT_EQ(count(s.output, howTo::time), 1u);
  EXPECT_TRUE(contains(s.output, " Time-UTC: 1 hour 5 min 30 sec\n"));
  EXPECT_EQ(count(s.output, howTo::body), 2u);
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

TEST(TypedValues, FilesAreReadFieldByFieldWholeAfterAByteOrderMark) {
  // Both files saved by an editor that writes a UTF-8 byte-order mark. In
  // record 1, line 7 reads "7x 33.00": 7x is no index correction, and the
  // reading ends there, so that the index correction and the height of eye
  // keep the built-in 2.0' and 20 m while the lines before are read. The
  // Delta-T file is read from its first line: 68.70 s for 2025, no order
  // message. With its value written 7O.5 it gives none for 2025, and the
  // model's 68.67 s is proposed, not 7.
  const std::string mark = "\xEF\xBB\xBF";
  const std::string record = mark +
                             "2025 10 19 \n1 45 11 \n-49 -20.56 \n90 29.77 \n0 43 \n"
                             "27 2.000000 0 \n7x 33.00 \n0.00 180.00 3.14 \n15.00 1013.25 \n";
  const struct {
    const char* value2025;
    const char* deltaT;
  } cases[] = {
      {"68.7", "    Delta_T=TT-UT1= 68.70 sec (extrapolated!)\n"},
      {"7O.5", "    Delta_T=TT-UT1= 68.67 sec (extrapolated!)\n"},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    writeFile("talvenor0x1.txt", record);
    writeFile("talvenor0x0.txt",
              mark + "    2020   69.4 \n    2025   " + c.value2025 + " \n    2035   67.8 \n");
    const Session s = runProgram(firstSightAndStop({}));
    ASSERT_EQ(s.status, 0);
    EXPECT_TRUE(contains(s.output, "###> Latitude:  -49 deg -20.56' \n"));
    EXPECT_TRUE(contains(s.output, " Indx corr. Ic: 2.0' Height of eye: 20.0m \n"));
    EXPECT_TRUE(contains(s.output, c.deltaT)) << c.value2025;
    EXPECT_FALSE(contains(s.output, "wrong sequence"));
    EXPECT_FALSE(contains(s.output, "??? talvenor0x0.txt"));
  }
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
  // A date line with a time 65 blanks after it is refused whole, and the
  // date typed next is taken; the time is read from its own line. The index
  // correction with 60 blanks and a 7 after it is refused too: the 7 is no
  // height of eye.
  TempWorkDir dir;
  SightLines first;
  first.date = "1989 10 19" + std::string(65, ' ') + "3 3 3\n1989 10 19";
  first.indexCorrection = "2.0" + std::string(60, ' ') + "7\n2.0";
  first.heightOfEye = "20";
  const Session s = runProgram(firstSightAndStop(first));
  EXPECT_EQ(count(s.output, howTo::date), 1u);
  EXPECT_EQ(count(s.output, howTo::indexCorrection), 1u);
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

TEST(TypedValues, ALineTooLongAtTheResetQuestionResetsNothing) {
  // A line longer than the 4096 characters a prompt reads whole is refused
  // at the reset questions as everywhere: R followed by blanks and more
  // removes no record, X so followed no Delta-T file. R with blanks up to
  // 4096 characters is R alone.
  const std::string tooLong = std::string(4096, ' ') + "NO\n";
  TempWorkDir dir;
  runProgram(firstSightAndStop({}));
  const std::string record1 = readFile("talvenor0x1.txt");
  const std::string record2 = readFile("talvenor0x2.txt");
  const std::string deltaT = readFile("talvenor0x0.txt");
  ASSERT_FALSE(record1.empty());
  const Session s = runProgram("R" + tooLong + "\n");
  EXPECT_TRUE(contains(s.output, " OK, - No RESET of files 0x0,0x1,0x2.txt\n"));
  EXPECT_FALSE(contains(s.output, "RESETTiNG"));
  EXPECT_EQ(readFile("talvenor0x1.txt"), record1);
  EXPECT_EQ(readFile("talvenor0x2.txt"), record2);
  const Session second = runProgram("R\nX" + tooLong + "\n");
  EXPECT_TRUE(contains(second.output, " OK, - No RESET of file 0x0.txt\n"));
  EXPECT_EQ(readFile("talvenor0x0.txt"), deltaT);
  const Session atTheEdge = runProgram("R" + std::string(4095, ' ') + "\n\n\n");
  EXPECT_TRUE(contains(atTheEdge.output, " OK, + RESETTiNG files 0x1 and 0x2.txt\n"));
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
