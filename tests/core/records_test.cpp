#include "core/records.h"

#include <gtest/gtest.h>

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
  EXPECT_TRUE(readRecord(1, back));
  EXPECT_EQ(back.body, 5);
  EXPECT_FALSE(readRecord(2, back));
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
  TempWorkDir dir;
  writeFile("talvenor0x0.txt", "keep");
  ScriptedConsole s("r\n\n\n");
  resetDialog(s.con);
  EXPECT_EQ(s.printed(),
            "  To RESET files 0x1,0x2 enter:'R' or '1' ==> OK, + RESETTiNG files 0x1 and 0x2.txt\n"
            " ??? file talvenor0x1.txt possibly PROTECTED\n"
            " ??? file talvenor0x2.txt possibly PROTECTED\n"
            "  To RESET file 0x0 enter:'X' or '2' ==> OK, - No RESET of file 0x0.txt\n"
            "         ... press ENTER to continue: \n");
  EXPECT_TRUE(std::filesystem::exists("talvenor0x0.txt"));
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
