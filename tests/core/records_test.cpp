#include "core/records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "recordcheck.h"
#include "testsupport.h"

namespace talvenor {
namespace {

using testing::defaultRecord1;
using testing::readFile;
using testing::ScriptedConsole;
using testing::TempWorkDir;
using testing::writeFile;

const char* const defaultText1 =
    "1989 10 19 \n1 45 11 \n-49 -17.000000 \n90 38.000000 \n0 43 \n27 2.000000 0 \n"
    "2.00 20.00 \n0.00 180.00 3.14 \n15.00 1013.25 \n";

TEST(Records, Format) { EXPECT_EQ(formatRecord(defaultRecord1()), defaultText1); }

TEST(Records, ReadBack) {
  ObservationRecord r{};
  scanRecord(defaultText1, r);
  EXPECT_EQ(formatRecord(r), defaultText1);
  EXPECT_EQ(r.reserved, 3.14);
}

TEST(Records, ALetterStopsTheReadingThere) {
  ObservationRecord r = defaultRecord1();
  scanRecord("2001 2 3 \n4 5 6 \nx 7.5 \n1 2.0 \n8 12 \n", r);
  EXPECT_EQ(r.time.year, 2001);
  EXPECT_EQ(r.time.second, 6);
  EXPECT_EQ(r.latitude.degrees, -49);
  EXPECT_EQ(r.longitude.degrees, 90);
  EXPECT_EQ(r.body, 0);
  EXPECT_EQ(r.star, 43);
}

TEST(Records, ANumberBeyondTheRangeStopsTheReadingThere) {
  // The minutes of the latitude, or of the longitude, read 1e999: the
  // reading stops there, and no later field takes the 1 of it.
  const std::string head = "2001 2 3 \n4 5 6 \n";
  ObservationRecord r = defaultRecord1();
  r.body = Star;
  scanRecord(head + "-49 1e999 \n1 38.0 \n8 12 \n", r);
  EXPECT_EQ(r.latitude.degrees, -49);
  EXPECT_EQ(r.latitude.minutes, -17);
  EXPECT_EQ(r.longitude.degrees, 90);
  EXPECT_EQ(r.longitude.minutes, 38);
  r = defaultRecord1();
  r.body = Star;
  scanRecord(head + "-49 -17.0 \n90 1e999 \n1 12 \n", r);
  EXPECT_EQ(r.longitude.degrees, 90);
  EXPECT_EQ(r.body, Star);
  EXPECT_EQ(r.star, 43);
  EXPECT_EQ(r.line9First, 15);
}

TEST(Records, AFailedIntegerLendsNothingToALaterDecimal) {
  // ".5" does not begin an integer year; the reading stops there, and the
  // index correction, the first decimal field, does not take it.
  ObservationRecord r = defaultRecord1();
  scanRecord(".5 10 19 \n1 45 11 \n", r);
  EXPECT_EQ(r.time.year, 1989);
  EXPECT_EQ(r.indexCorrection, 2.0);
  EXPECT_EQ(r.heightOfEye, 20.0);
}

TEST(Records, EachRecordLineIsALineOfItsOwn) {
  // A line that ends early keeps the rest of its fields and lends the next
  // line nothing; numbers after a line's fields are ignored; lines of
  // blanks are passed over; whole numbers are taken however written.
  ObservationRecord r = defaultRecord1();
  scanRecord("2e3 10 \n\n \t \n1 45 11 7 \n-40.0 -10.5 \n90 \n8 53 \n", r);
  EXPECT_EQ(r.time.year, 2000);
  EXPECT_EQ(r.time.month, 10);
  EXPECT_EQ(r.time.day, 19);  // kept: the line ended
  EXPECT_EQ(r.time.hour, 1);
  EXPECT_EQ(r.time.second, 11);
  EXPECT_EQ(r.latitude.degrees, -40);
  EXPECT_EQ(r.latitude.minutes, -10.5);
  EXPECT_EQ(r.longitude.degrees, 90);
  EXPECT_EQ(r.longitude.minutes, 38);  // kept
  EXPECT_EQ(r.body, 8);
  EXPECT_EQ(r.star, 53);
}

TEST(Records, AFractionInAWholeNumberFieldEndsTheReadingThere) {
  // Latitude degrees written -49.5: refused whole, and the reading ends;
  // nothing of it becomes the minutes, and the longitude is not shifted.
  ObservationRecord r = defaultRecord1();
  scanRecord("2001 2 3 \n4 5 6 \n-49.5 -20.56 \n90 29.77 \n8 53 \n", r);
  EXPECT_EQ(r.time.second, 6);
  EXPECT_EQ(r.latitude.degrees, -49);
  EXPECT_EQ(r.latitude.minutes, -17);
  EXPECT_EQ(r.longitude.degrees, 90);
  EXPECT_EQ(r.longitude.minutes, 38);
  EXPECT_EQ(r.body, 0);
}

TEST(Records, ValuesReadAreHeldToWhatTheDialoguesTake) {
  TempWorkDir dir;
  writeFile("talvenor0x2.txt",
            "1989 10 19 \n5 0 50 \n-49 -2e6 \n90 3e300 \n9 49 \n49 1e7 0 \n-5e9 20.00 \n"
            "-6.19 180.00 3.14 \n-1e300 1e300 \n");
  ObservationRecord r = defaultRecord1();
  ASSERT_EQ(readRecord(2, r), ReadResult::ok);
  EXPECT_EQ(r.body, SunLowerRim);  // 9 names no body: the default body
  EXPECT_EQ(r.latitude.minutes, -1e6);
  EXPECT_EQ(r.longitude.minutes, 1e6);
  EXPECT_EQ(r.sextant.minutes, 1e6);
  EXPECT_EQ(r.indexCorrection, -1e6);
  EXPECT_EQ(r.line9First, -1e6);  // course and speed
  EXPECT_EQ(r.line9Second, 1e6);
  // Whole numbers, as the prompts take them, to a million in size.
  writeFile("talvenor0x1.txt",
            "1989 2147483647 -2147483648 \n2000000000 -3000000 7 \n-2000000000 0 \n"
            "1000001 0 \n8 2147483647 \n2000000000 2.0 0 \n");
  ASSERT_EQ(readRecord(1, r), ReadResult::ok);
  EXPECT_EQ(r.time.month, 1000000);
  EXPECT_EQ(r.time.day, -1000000);
  EXPECT_EQ(r.time.hour, 1000000);
  EXPECT_EQ(r.time.minute, -1000000);
  EXPECT_EQ(r.time.second, 7);
  EXPECT_EQ(r.latitude.degrees, -1000000);
  EXPECT_EQ(r.longitude.degrees, 1000000);
  EXPECT_EQ(r.star, 1000000);
  EXPECT_EQ(r.sextant.degrees, 1000000);
  for (int code = -1; code <= 9; ++code) {
    writeFile("talvenor0x1.txt",
              "1989 10 19 \n1 45 11 \n0 0 \n0 0 \n" + std::to_string(code) + " 43 \n");
    ASSERT_EQ(readRecord(1, r), ReadResult::ok);
    EXPECT_EQ(r.body, code >= 0 && code <= 8 ? code : 0) << code;
  }
}

TEST(Records, NoValueThatIsNotFiniteIsWritten) {
  ObservationRecord r = defaultRecord1();
  r.intercept = std::numeric_limits<double>::infinity();
  r.azimuth = std::nan("");
  r.sextant.minutes = -std::numeric_limits<double>::infinity();
  const std::string text = formatRecord(r);
  EXPECT_EQ(text.find("inf"), std::string::npos) << text;
  EXPECT_EQ(text.find("nan"), std::string::npos) << text;
  ObservationRecord back = defaultRecord1();
  back.line9First = -1;
  scanRecord(text, back);
  EXPECT_EQ(back.intercept, 0);
  EXPECT_EQ(back.line9First, 15);  // read to the end
}

TEST(Records, AShortFileLeavesTheRestUnchanged) {
  ObservationRecord r = defaultRecord1();
  scanRecord("2001 2", r);
  EXPECT_EQ(r.time.year, 2001);
  EXPECT_EQ(r.time.month, 2);
  EXPECT_EQ(r.time.day, 19);
  EXPECT_EQ(r.line9Second, 1013.25);
}

TEST(Records, HugeAndJunkValuesStayDefined) {
  ObservationRecord r = defaultRecord1();
  using namespace std::string_literals;
  scanRecord("99999999999999999999 -99999999999999999999 1\n\0\xff\n"s, r);
  EXPECT_EQ(r.time.year, 2147483647);
  EXPECT_EQ(r.time.month, -2147483647 - 1);
  r.intercept = 1e300;
  const std::string text = formatRecord(r);
  EXPECT_GT(text.size(), 300u);
}

TEST(Records, EachFieldIsReadWhole) {
  // Text stuck to a number makes the field no number, and the reading ends
  // there: 7x is no index correction of 7', and the height of eye after it
  // keeps its value too.
  const struct {
    const char* line7;
    double indexCorrection, heightOfEye;
  } cases[] = {
      {"7x 33.00 \n", 2.0, 20.0}, {"7 33.00x \n", 7.0, 20.0}, {"0x10 33 \n", 2.0, 20.0},
      {"7O.5 33 \n", 2.0, 20.0},  {"7 33 \n", 7.0, 33.0},     {"7\t33\r\n", 7.0, 33.0},
  };
  for (const auto& c : cases) {
    ObservationRecord r = defaultRecord1();
    scanRecord(std::string("2001 2 3 \n4 5 6 \n-40 -10.5 \n1 2.0 \n8 12 \n30 1.5 0 \n") + c.line7 +
                   "1.00 90.00 0.00 \n25.00 1020.00 \n",
               r);
    EXPECT_EQ(r.sextant.degrees, 30) << c.line7;
    EXPECT_EQ(r.indexCorrection, c.indexCorrection) << c.line7;
    EXPECT_EQ(r.heightOfEye, c.heightOfEye) << c.line7;
    const bool whole = c.heightOfEye == 33.0;
    EXPECT_EQ(r.line9First, whole ? 25.0 : 15.0) << c.line7;
  }
}

TEST(Records, AFileIsReadWithoutItsByteOrderMarkAndNoLineCutAtTheLimit) {
  TempWorkDir dir;
  writeFile("talvenor0x1.txt", std::string("\xEF\xBB\xBF") + defaultText1);
  ObservationRecord r{};
  EXPECT_EQ(readRecord(1, r), ReadResult::ok);
  EXPECT_EQ(formatRecord(r), defaultText1);
  // Cut after "2001 2 3" of its first line, a file longer than is read
  // gives no date: the record keeps the one it had.
  const std::string blank(maxFileSize - 8, '\n');
  writeFile("talvenor0x1.txt", blank + "2001 2 3 4\n4 5 6 \n");
  r = defaultRecord1();
  EXPECT_EQ(readRecord(1, r), ReadResult::cut);
  EXPECT_EQ(formatRecord(r), defaultText1);
  ScriptedConsole s("");
  reportCut(s.con, 1);
  EXPECT_EQ(s.printed(),
            "??? file talvenor0x1.txt is longer than 1048576 bytes: only the lines within them "
            "are read\n");
}

TEST(Records, CreateNeverReplacesWriteDoes) {
  TempWorkDir dir;
  ObservationRecord r = defaultRecord1();
  EXPECT_TRUE(createRecord(1, r));
  EXPECT_EQ(readFile("talvenor0x1.txt"), defaultText1);
  r.body = 5;
  EXPECT_FALSE(createRecord(1, r));
  EXPECT_EQ(readFile("talvenor0x1.txt"), defaultText1);
  EXPECT_TRUE(writeRecord(1, r));
  ObservationRecord back = defaultRecord1();
  EXPECT_EQ(readRecord(1, back), ReadResult::ok);
  EXPECT_EQ(back.body, 5);
  EXPECT_EQ(readRecord(2, back), ReadResult::missing);
  // A directory in the file's place is there, but cannot be read.
  ASSERT_TRUE(std::filesystem::create_directory("talvenor0x2.txt"));
  EXPECT_EQ(readRecord(2, back), ReadResult::unreadable);
  EXPECT_EQ(back.body, 5);
}

TEST(ResetDialog, EnterAloneResetsNothing) {
  TempWorkDir dir;
  writeFile("talvenor0x1.txt", "x");
  ScriptedConsole s("\nz");
  resetDialog(s.con);
  EXPECT_EQ(
      s.printed(),
      "  To RESET files 0x1,0x2 enter:'R' or '1' ==> OK, - No RESET of files 0x0,0x1,0x2.txt\n"
      "         ... press ENTER to continue: \n");
  EXPECT_EQ(s.con.readChar(), EOF);  // the pause took the 'z'
  EXPECT_TRUE(std::filesystem::exists("talvenor0x1.txt"));
}

TEST(ResetDialog, ResetRecordsWhenNoneExist) {
  // Files that are not there are not protected: nothing is said of them.
  TempWorkDir dir;
  writeFile("talvenor0x0.txt", "keep");
  ScriptedConsole s("r\n\n\n");
  resetDialog(s.con);
  EXPECT_EQ(s.printed(),
            "  To RESET files 0x1,0x2 enter:'R' or '1' ==> OK, + RESETTiNG files 0x1 and 0x2.txt\n"
            "  To RESET file 0x0 enter:'X' or '2' ==> OK, - No RESET of file 0x0.txt\n"
            "         ... press ENTER to continue: \n");
  EXPECT_TRUE(std::filesystem::exists("talvenor0x0.txt"));
}

TEST(ResetDialog, AFileThatExistsButCannotBeRemovedIsReported) {
  // A directory under a file's name cannot be unlinked, even by root.
  TempWorkDir dir;
  for (const char* name : {"talvenor0x2.txt", "talvenor0x0.txt"}) {
    std::filesystem::create_directory(name);
    writeFile(std::filesystem::path(name) / "inside", "x");
  }
  writeFile("talvenor0x1.txt", "x");
  ScriptedConsole s("R\nX\n\n");
  resetDialog(s.con);
  EXPECT_EQ(s.printed(),
            "  To RESET files 0x1,0x2 enter:'R' or '1' ==> OK, + RESETTiNG files 0x1 and 0x2.txt\n"
            " ??? file talvenor0x2.txt possibly PROTECTED\n"
            "  To RESET file 0x0 enter:'X' or '2' ==> OK, + RESETTiNG file 0x0.txt\n"
            " ??? file talvenor0x0.txt is WRITE PROTECTED\n"
            "         ... press ENTER to continue: \n");
  EXPECT_FALSE(std::filesystem::exists("talvenor0x1.txt"));
}

TEST(ResetDialog, EachAnswerIsAWholeLine) {
  // Only R, r or 1 alone resets the records (blanks around it allowed), and
  // only X, x or 2 alone the Delta-T file. A date typed at the question is
  // no answer, and nothing of its line reaches the next question.
  const struct {
    const char* lines;
    bool records, deltaT;
  } cases[] = {
      {"1989 10 19\n\n", false, false}, {"10\n\n", false, false},     {"Rx\n\n", false, false},
      {" R \n2\n\n", true, true},       {"1\n2024\n\n", true, false}, {"r\r\nx\r\n\n", true, true},
      {"1\n22\n\n", true, false},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    for (const char* name : {"talvenor0x0.txt", "talvenor0x1.txt", "talvenor0x2.txt"})
      writeFile(name, "x");
    ScriptedConsole s(std::string(c.lines) + "next\n");
    resetDialog(s.con);
    EXPECT_EQ(!std::filesystem::exists("talvenor0x1.txt"), c.records) << c.lines;
    EXPECT_EQ(!std::filesystem::exists("talvenor0x2.txt"), c.records) << c.lines;
    EXPECT_EQ(!std::filesystem::exists("talvenor0x0.txt"), c.deltaT) << c.lines;
    std::string rest;
    s.con.readLine(rest);
    EXPECT_EQ(rest, "next\n") << c.lines;
  }
}

TEST(ResetDialog, ResetEverything) {
  TempWorkDir dir;
  for (const char* name : {"talvenor0x0.txt", "talvenor0x1.txt", "talvenor0x2.txt"})
    writeFile(name, "x");
  ScriptedConsole s("1\n2\n\n");
  resetDialog(s.con);
  EXPECT_EQ(s.printed(),
            "  To RESET files 0x1,0x2 enter:'R' or '1' ==> OK, + RESETTiNG files 0x1 and 0x2.txt\n"
            "  To RESET file 0x0 enter:'X' or '2' ==> OK, + RESETTiNG file 0x0.txt\n"
            "         ... press ENTER to continue: \n");
  for (const char* name : {"talvenor0x0.txt", "talvenor0x1.txt", "talvenor0x2.txt"})
    EXPECT_FALSE(std::filesystem::exists(name)) << name;
  EXPECT_FALSE(s.con.ended());
}

}  // namespace
}  // namespace talvenor
