#include "core/deltat.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "core/textfile.h"
#include "testsupport.h"

namespace talvenor {
namespace {

using testing::readFile;
using testing::ScriptedConsole;
using testing::TempWorkDir;
using testing::writeFile;

TEST(Deltatime, Model) {
  const struct {
    int year;
    double value;
  } cases[] = {
      {2000, 63.81},     {1989, 56.3828}, {2021, 69.337625}, {2022, 69.29},  {2450, 791.625},
      {2499, 996.54055}, {2500, 1001},    {3000, 3638},      {3500, 7825},   {-700, 20500},
      {-600, 18632.5},   {1850, 9.3},     {1901, -0.5456},   {1902, 0.8616},
  };
  for (const auto& c : cases) EXPECT_NEAR(deltatime(c.year), c.value, 1e-9) << c.year;
  EXPECT_EQ(deltatime(2000), 63.81);
  EXPECT_EQ(deltatime(2022), 69.29);
}

TEST(Deltatime, OutOfRangeYearsGiveZeroWithAMessage) {
  for (int year : {-701, 3501, -2000000000, 2000000000}) {
    ScriptedConsole s("");
    EXPECT_EQ(deltatime(year, &s.con), 0);
    EXPECT_EQ(s.printed(),
              " ??? year out of range:  -700 < year < 3500 ??? \n ??? setting Delta-T == 0 !\n");
  }
}

TEST(Quadipola, ThroughThreePoints) {
  EXPECT_EQ(quadipola(0, 1, 1, 2, 2, 5, 3), 10.0);  // y = x^2 + 1
  const double xs[] = {99, 0, 1, 2};
  const double ys[] = {99, 1, 2, 5};
  EXPECT_EQ(quadipolb(xs, ys, 3), 10.0);
}

std::string expectedNewFile() {
  const char* lines[] = {"2020   69.4",   "2025   68.7",   "2035   67.8",   "2050   70.0",
                         "2070   71.6",   "2095   78.1",   "2125   91.6",   "2160   117.2",
                         "2200   160.0",  "2245   222.9",  "2295   318.9",  "2350   456.1",
                         "2410   644.1",  "2475   892.8",  "2545   1174.9", "2620   1492.5",
                         "2700   1869.8", "2785   2314.1", "2875   2833.4", "2970   3436.1",
                         "3000   3638.0"};
  std::string text;
  for (const char* line : lines) text += std::string("    ") + line + " \n";
  return text + "  'YEAR'  'DELTA_T(seconds)' \n\n";
}

TEST(Delta0x, CreatesTheFileWhenMissing) {
  TempWorkDir dir;
  ScriptedConsole s("");
  EXPECT_EQ(delta0x(s.con, 1989), 0);
  const std::string text = readFile("talvenor0x0.txt");
  EXPECT_EQ(text.substr(0, expectedNewFile().size()), expectedNewFile());
  EXPECT_NE(text.find(" up to year 2500, see: http"), std::string::npos);
  EXPECT_NE(text.find(" the program next time will rebuild it in original form.\n"),
            std::string::npos);
  EXPECT_EQ(s.printed(), "");
}

TEST(Delta0x, InterpolatesInTheNewFile) {
  TempWorkDir dir;
  ScriptedConsole s("");
  const struct {
    int year;
    double value;
  } cases[] = {
      {2019, 0}, {2020, 69.36}, {2022, 69.2792}, {2025, 68.7}, {3000, 3638}, {3001, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(delta0x(s.con, c.year), c.value, 1e-9) << c.year;
  EXPECT_EQ(delta0x(s.con, 2020), 69.36);
  EXPECT_EQ(delta0x(s.con, 2025), 68.7);
}

TEST(Delta0x, YearAbove3000TouchesNoFile) {
  TempWorkDir dir;
  ScriptedConsole s("");
  EXPECT_EQ(delta0x(s.con, 3001), 0);
  EXPECT_FALSE(std::filesystem::exists("talvenor0x0.txt"));
}

TEST(Delta0x, AnEditedFileIsReadAndNeverRewritten) {
  TempWorkDir dir;
  const std::string edited = "2020 70\n2030 80\n2040 100\n3000 500\nnotes\n";
  writeFile("talvenor0x0.txt", edited);
  ScriptedConsole s("");
  EXPECT_NEAR(delta0x(s.con, 2030), 80, 1e-12);
  EXPECT_NEAR(delta0x(s.con, 2035), quadipola(2020, 69.36, 2030, 80, 2040, 100, 2035), 1e-12);
  EXPECT_EQ(readFile("talvenor0x0.txt"), edited);
}

TEST(Delta0x, YearsOutOfOrderDrawAMessageAndAWait) {
  TempWorkDir dir;
  writeFile("talvenor0x0.txt", "    2020   69.4 \n    2010   66.0 \n    2040   70.0 \n");
  ScriptedConsole s("\n\n");
  EXPECT_EQ(delta0x(s.con, 2030), 0);
  EXPECT_EQ(s.printed(), "??? talvenor0x0.txt:\n? wrong sequence:2020\n" + testing::waitsForEnter);
  EXPECT_EQ(s.in.tellg(), 1);  // one character read
}

std::string freshFile() {
  TempWorkDir dir;
  ScriptedConsole s("");
  delta0x(s.con, 2025);
  return readFile("talvenor0x0.txt");
}

const std::string orderMessage = "??? talvenor0x0.txt:\n? wrong sequence:2020\n";

TEST(Delta0x, ABlankFileIsWrittenAnew) {
  // A file of nothing but blanks and line ends (a full disk, an editor), a
  // byte-order mark included, holds nothing of the navigator's: it is
  // written anew as a missing file is, says so, and gives the new file's
  // values at once, without the order message or a wait.
  const std::string fresh = freshFile();
  ASSERT_EQ(fresh.substr(0, expectedNewFile().size()), expectedNewFile());
  for (const std::string& file : {std::string(), std::string(" \n\t\n\n"), std::string("\r\n\r\n"),
                                  std::string("\xEF\xBB\xBF\n")}) {
    TempWorkDir dir;
    writeFile("talvenor0x0.txt", file);
    ScriptedConsole s("");
    EXPECT_EQ(delta0x(s.con, 2025), 68.7) << file;
    EXPECT_EQ(s.printed(), "??? talvenor0x0.txt held no Delta-T values: written anew\n") << file;
    EXPECT_EQ(readFile("talvenor0x0.txt"), fresh) << file;
    ScriptedConsole again("");
    EXPECT_EQ(delta0x(again.con, 2025), 68.7);
    EXPECT_EQ(again.printed(), "");
  }
}

TEST(Delta0x, AFileWithTextIsNeverWrittenAnew) {
  // Any text but blanks is the navigator's, record or none: words, the
  // explanation alone, a year without its value, junk, numbers run together,
  // the file saved in UTF-16. It stays as it is and gives no value, at every
  // run, with the order message where its first line reads as no year.
  const std::string fresh = freshFile();
  const std::string explanation = fresh.substr(expectedNewFile().size());
  std::string utf16 = "\xFF\xFE";  // 2025 68.7 in UTF-16, little-endian, with its mark
  for (char c : std::string("2025 68.7\n")) utf16 += {c, '\0'};
  const struct {
    std::string file;
    bool orderMessage;
  } cases[] = {
      {"hello\n", true},      {explanation, true},
      {"2020\n", false},      {"\x01\xff\x80\n\x7f", true},
      {"2025;68.7\n", true},  {utf16, true},
      {"2025 7O.5\n", false}, {"2025 0x10\n", false},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    writeFile("talvenor0x0.txt", c.file);
    for (int run = 0; run < 2; ++run) {
      ScriptedConsole s("\n");
      EXPECT_FALSE(deltaTFromFile(s.con, 2025).has_value()) << c.file;
      EXPECT_EQ(s.printed(), c.orderMessage ? orderMessage + testing::waitsForEnter : "") << c.file;
      EXPECT_EQ(readFile("talvenor0x0.txt"), c.file);
    }
  }
}

TEST(Delta0x, AByteOrderMarkAtTheStartIsPassedOver) {
  // As some editors write it: the file is read from its first year on,
  // without the order message.
  TempWorkDir dir;
  writeFile("talvenor0x0.txt", "\xEF\xBB\xBF" + expectedNewFile());
  ScriptedConsole s("");
  EXPECT_EQ(delta0x(s.con, 2025), 68.7);
  EXPECT_EQ(s.printed(), "");
}

TEST(Delta0x, AFileLongerThanIsReadSaysSoAndReadsNoCutRecord) {
  // Of a file beyond maxFileSize only the lines that end within it are read,
  // with a message and a wait; the line cut there is not read, and nothing
  // is written. A record after a megabyte of blank lines is out of reach,
  // and 2030 100.5 cut after its seventh character gives no 2030 10.
  const std::string cutMessage =
      "??? talvenor0x0.txt is longer than 1048576 bytes: only the lines within them are read\n" +
      testing::waitsForEnter;
  {
    TempWorkDir dir;
    const std::string file = std::string(maxFileSize, '\n') + "2025 100\n";
    writeFile("talvenor0x0.txt", file);
    ScriptedConsole s("\n\n");
    EXPECT_FALSE(deltaTFromFile(s.con, 2025).has_value());
    EXPECT_EQ(s.printed(), cutMessage + orderMessage + testing::waitsForEnter);
    EXPECT_EQ(readFile("talvenor0x0.txt"), file);
  }
  {
    TempWorkDir dir;
    const std::string head = "2020 69.4\n2025 68.7\n";
    const std::string file =
        head + std::string(maxFileSize - 7 - head.size(), '\n') + "2030 100.5\n";
    writeFile("talvenor0x0.txt", file);
    ScriptedConsole s("\n\n");
    EXPECT_EQ(delta0x(s.con, 2025), 68.7);
    EXPECT_FALSE(deltaTFromFile(s.con, 2030).has_value());
    EXPECT_EQ(s.printed(), cutMessage + cutMessage);
    EXPECT_EQ(readFile("talvenor0x0.txt"), file);
  }
  {
    // maxFileSize bytes exactly are read whole, without a message.
    TempWorkDir dir;
    const std::string head = "2020 69.4\n2025 68.7\n";
    const std::string record = "2030 100.5\n";
    writeFile("talvenor0x0.txt",
              head + std::string(maxFileSize - head.size() - record.size(), '\n') + record);
    ScriptedConsole s("");
    EXPECT_EQ(delta0x(s.con, 2030), 100.5);
    EXPECT_EQ(s.printed(), "");
  }
}

TEST(Delta0x, AFileWithARecordKeepsItsHandling) {
  // One record after a line of words: the file is read as it is, its first
  // line ends the values, and the order message says so; nothing is written.
  TempWorkDir dir;
  const std::string file = "hello\n2025 68.7\n";
  writeFile("talvenor0x0.txt", file);
  ScriptedConsole s("\n");
  EXPECT_EQ(delta0x(s.con, 2025), 0);
  EXPECT_EQ(s.printed(), "??? talvenor0x0.txt:\n? wrong sequence:2020\n" + testing::waitsForEnter);
  EXPECT_EQ(readFile("talvenor0x0.txt"), file);
}

TEST(Delta0x, FileEndingEarlyGivesZeroAfterItsLastYear) {
  TempWorkDir dir;
  writeFile("talvenor0x0.txt", "2020 69.4\n2025 68.7\n2035 67.8\n");
  ScriptedConsole s("");
  EXPECT_EQ(delta0x(s.con, 2036), 0);
  EXPECT_NEAR(delta0x(s.con, 2030), quadipola(2020, 69.36, 2025, 68.7, 2035, 67.8, 2030), 1e-12);
  // The last year: its own interval, then the repeated last record (equal
  // years) must not divide by zero.
  EXPECT_NEAR(delta0x(s.con, 2035), 67.8, 1e-12);
  EXPECT_EQ(s.printed(), "");
}

TEST(Delta0x, EqualYearsInterpolateLinearly) {
  TempWorkDir dir;
  writeFile("talvenor0x0.txt", "2020 69.4\n2020 70\n2030 80\n3000 90\n");
  ScriptedConsole s("");
  // Entries 2010, 2020 (fixed), 2020, 2030: the window 2020, 2020, 2030.
  EXPECT_NEAR(delta0x(s.con, 2025), 75, 1e-12);
  EXPECT_NEAR(delta0x(s.con, 2020), 69.36, 1e-12);
}

TEST(Delta0x, ALetterRepeatsThePreviousRecord) {
  TempWorkDir dir;
  writeFile("talvenor0x0.txt", "2020 69.4\n2030 72\nxx\n2040 75\n");
  ScriptedConsole s("");
  EXPECT_NEAR(delta0x(s.con, 2025), quadipola(2010, 66.1, 2020, 69.36, 2030, 72, 2025), 1e-12);
  EXPECT_EQ(delta0x(s.con, 2035), 0);
}

TEST(Delta0x, AFieldThatIsNoNumberEndsTheFileWithoutAFalseOrderMessage) {
  // A value or a year of 1e999, or with text stuck to it (7O.5 is no 7, 0x10
  // no 0: each field is read whole), stops the reading there: nothing of it
  // is taken as the next record's year, the years stay in order, and from
  // the last whole record on the file gives no value (the model's is
  // proposed).
  for (const char* bad :
       {"2200 1e999\n2300 330\n", "1e999 160\n2300 330\n", "2200 -1e400 2300 330\n",
        "2200 7O.5\n2300 330\n", "2200 0x10\n2300 330\n", "2200x 160\n2300 330\n",
        "2200 160s\n2300 330\n"}) {
    TempWorkDir dir;
    writeFile("talvenor0x0.txt", std::string("2020 69.4\n2100 80\n2150 120\n") + bad);
    ScriptedConsole s("");
    EXPECT_NEAR(delta0x(s.con, 2120), quadipola(2020, 69.36, 2100, 80, 2150, 120, 2120), 1e-12)
        << bad;
    EXPECT_FALSE(deltaTFromFile(s.con, 2200).has_value()) << bad;
    EXPECT_FALSE(deltaTFromFile(s.con, 2250).has_value()) << bad;
    EXPECT_EQ(s.printed(), "") << bad;
  }
}

TEST(Delta0x, EachRecordIsALineOfItsOwn) {
  // A year is a whole number however written; a year with a fraction, or a
  // line without its value, ends the file's values without a message, and
  // lends nothing to the next line. Numbers after a record's two are
  // ignored, and lines of blanks are passed over.
  const struct {
    const char* file;
    int year;
    double expected;  // 0: no value from the file
  } cases[] = {
      {"2020 69.4\n2.025e3 68.7\n2035.0 67.8\n", 2030,
       quadipola(2020, 69.36, 2025, 68.7, 2035, 67.8, 2030)},
      {"2020 69.4\n\n  \t\n2025 68.7\n2035 67.8\n", 2030,
       quadipola(2020, 69.36, 2025, 68.7, 2035, 67.8, 2030)},
      {"2020 69.4 2025 68.7\n2035 67.8\n2040 70\n", 2030,
       quadipola(2010, 66.1, 2020, 69.36, 2035, 67.8, 2030)},
      {"2020 69.4\n2025.5 68.7\n2035 67.8\n", 2024, 0},
      {"2020 69.4\n2025.5 68.7\n2035 67.8\n", 2030, 0},
      {"2020 69.4\n2025\n2035 67.8\n2040 70\n", 2030, 0},
      {"2020 69.4\n2025 68.7\n2035 x\n2040 70\n", 2022,
       quadipola(2010, 66.1, 2020, 69.36, 2025, 68.7, 2022)},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    writeFile("talvenor0x0.txt", c.file);
    ScriptedConsole s("");
    if (c.expected == 0)
      EXPECT_FALSE(deltaTFromFile(s.con, c.year).has_value()) << c.file;
    else
      EXPECT_NEAR(delta0x(s.con, c.year), c.expected, 1e-12) << c.file;
    EXPECT_EQ(s.printed(), "") << c.file;
  }
}

TEST(Delta0x, AFileThatCannotBeCreatedReportsAndGivesZero) {
  // No room to write (as in a directory the program may not write in).
  TempWorkDir dir;
  {
    testing::FileSizeLimit noRoom(0);
    ScriptedConsole s("");
    EXPECT_EQ(delta0x(s.con, 2022), 0);
    EXPECT_EQ(s.printed(), "??? talvenor0x0.txt could not be created\n");
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(Delta0x, ABlankFileThatCannotBeWrittenAnewReportsAndGivesZero) {
  TempWorkDir dir;
  writeFile("talvenor0x0.txt", "\n");
  {
    testing::FileSizeLimit noRoom(0);
    ScriptedConsole s("");
    EXPECT_EQ(delta0x(s.con, 2022), 0);
    EXPECT_EQ(s.printed(),
              "??? talvenor0x0.txt holds no Delta-T values and could not be written anew\n");
  }
  EXPECT_EQ(readFile("talvenor0x0.txt"), "\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(Delta0x, NameTakenByADanglingLinkReportsAndGivesZero) {
  TempWorkDir dir;
  std::filesystem::create_symlink("no-such-dir/file", "talvenor0x0.txt");
  ScriptedConsole s("");
  EXPECT_EQ(delta0x(s.con, 2022), 0);
  EXPECT_EQ(s.printed(), "??? talvenor0x0.txt could not be created\n");
}

TEST(Delta0x, UnreadableFileReportsAndGivesZero) {
  TempWorkDir dir;
  std::filesystem::create_directory("talvenor0x0.txt");
  ScriptedConsole s("");
  EXPECT_EQ(delta0x(s.con, 2022), 0);
  EXPECT_EQ(s.printed(), "??? talvenor0x0.txt could not be read\n");
}

}  // namespace
}  // namespace talvenor
