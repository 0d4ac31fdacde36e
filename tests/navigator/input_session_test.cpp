// What the navigator types and what the files bring, through the real
// program: nothing typed is dropped without a word, no value that is not a
// number reaches a screen, and no input or file can hold the program up.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "recordcheck.h"
#include "session.h"

namespace talvenor {
namespace {

using namespace testing;  // the scripted sessions and their helpers

const char* const noRun = " ??? Course 0 means no run: for due north type 360\n";

// The README's session: two Sun sights with every default, three
// iterations, stop.
std::string readmeSession() {
  return startLines() + observation1({}) + "\n" + observation2({}) + "\n" + "4\n\n4\n\n4\n\n9\n\n";
}

TEST(InputSession, TheReadmeStarSightGivesItsValuesFreshAndAfterTheWorkedSession) {
  // Canopus on 1989-10-19 at 13:30 UT from 49 17 S 90 38 E, typed as the
  // README writes it: the same result in a fresh directory and after the
  // worked session, whose position is then remembered. The Swiss Ephemeris
  // (DE431) gives Canopus at Hc 18 deg 54.800', Zn 152.95 deg there; with
  // Bennett's refraction the intercept is 1.51 nm, and the program's
  // refraction formula differs from it by 0.08' at 19 deg.
  const std::string star =
      startLines() + "\n1989 10 19\n13 30 0\n\n-49 17\n90 38\n8\n20\n\n" + "2.0\n20\n19 5\n\n9\n\n";
  std::string results[2];
  for (int i = 0; i < 2; ++i) {
    TempWorkDir dir;
    if (i == 1) {
      ASSERT_EQ(runProgram(readmeSession()).status, 0);
    }
    const Session s = runProgram(star);
    ASSERT_EQ(s.status, 0);
    // What the prompts offer: the built-in position, or after the worked
    // session its fix (49 50.68 S 91 29.23 E) carried back along the run,
    // 15 kn for 3 h 15 min 39 s on 308 deg: 48.9125 nm on the rhumb line
    // (tools/rhumb_line.py) to 49 20.566 S 90 29.767 E.
    EXPECT_TRUE(contains(
        s.output, i == 0 ? "[Default: -49 -17.00 ] Input: " : "[Default: -49 -20.57 ] Input: "))
        << i;
    EXPECT_TRUE(contains(s.output,
                         i == 0 ? "[Default: 90 38.00 ] Input: " : "[Default: 90 29.77 ] Input: "))
        << i;
    EXPECT_TRUE(contains(s.output, " ==> Position =   1.59 miles closer to star\n")) << i;
    EXPECT_TRUE(contains(s.output, " ==> Azimut   = 152.95 degrees\n")) << i;
    const std::size_t at = s.output.find(" ==> Position = ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NEAR(std::atof(s.output.c_str() + at + 16), 1.51, 0.1);
    results[i] = s.output.substr(at, s.output.find("degrees", at) - at);
  }
  EXPECT_EQ(results[0], results[1]);
}

TEST(InputSession, CourseZeroWithASpeedSaysThatThereIsNoRun) {
  // The notice waits for ENTER, so that it does not scroll away unread; the
  // line typed there (a body code, say) is taken by no prompt.
  const struct {
    const char* course;
    const char* speed;
    bool message;
    const char* drLatitude;
  } cases[] = {
      {"0", "15", true, " DR-Latitude:  -49 deg -17.00' \n"},
      {"0.5", "-12", true, " DR-Latitude:  -49 deg -17.00' \n"},  // a distance, dropped too
      {"0", "0.5", true, " DR-Latitude:  -49 deg -17.00' \n"},    // under a knot, dropped too
      {"0", "0", false, " DR-Latitude:  -49 deg -17.00' \n"},     // no run typed
      // Due north typed as 360: 15 kn for 3.26 h, 48.9 nm north.
      {"360", "15", false, " DR-Latitude:  -48 deg -28.09' \n"},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    SightLines second;
    second.course = c.course;
    second.speed = c.speed;
    if (c.message) second.speed += "\n5";  // the notice's pause, where 5 is typed
    const Session s = runProgram(startLines() + observation1({}) + "\n" + observation2(second));
    EXPECT_EQ(contains(s.output, noRun), c.message) << c.course << " " << c.speed;
    EXPECT_TRUE(contains(s.output, c.drLatitude)) << c.course << " " << c.speed;
    if (c.message) {
      EXPECT_TRUE(contains(s.output, noRun + waitsForEnter));
      EXPECT_TRUE(contains(s.output, " => Sun lower rim\n")) << "the 5 was taken as Mars";
      EXPECT_FALSE(contains(s.output, " => Planet Mars\n"));
    }
  }
}

TEST(InputSession, TheSpeedTypedBeforeTheCourseZeroNoticeIsKept) {
  // Course 0 at 15 kn: no run, and the notice. The navigator does what it
  // says: 2 at the menu repeats observation 2, 360 for the course, ENTER at
  // the speed offered, which is the 15 typed before. The run is sailed, 48.9
  // nm north, and record 2 keeps course and speed.
  TempWorkDir dir;
  SightLines noRunTyped;
  noRunTyped.course = "0";
  noRunTyped.speed = "15\n";  // and ENTER at the notice's pause
  SightLines dueNorth;
  dueNorth.course = "360";
  const Session s = runProgram(startLines() + observation1({}) + "\n" + observation2(noRunTyped) +
                               "2\n" + observation2(dueNorth) + "\n9\n\n");
  ASSERT_EQ(s.status, 0);
  const std::size_t repeated = s.output.find(" Enter COURSE direction", s.output.find(noRun));
  ASSERT_NE(repeated, std::string::npos);
  const std::string second = s.output.substr(repeated);
  EXPECT_TRUE(contains(second, " Enter VELOCITY (knots): \n ###> Default: [15.00]  "));
  EXPECT_FALSE(contains(second, noRun));
  EXPECT_TRUE(contains(second, " DR-Latitude:  -48 deg -28.09' \n"));
  EXPECT_TRUE(contains(second, " Tdif(hours)= 3.26 Dist(nm)= 48.91\n"));
  EXPECT_TRUE(contains(readFile("talvenor0x2.txt"), "\n360.00 15.00 \n"));
}

TEST(InputSession, ACourseZeroRunIsRememberedWithItsSpeed) {
  // After the notice the run is not sailed, and the screens show none; the
  // record keeps the speed typed, and the next run offers it again.
  TempWorkDir dir;
  SightLines noRunTyped;
  noRunTyped.course = "0";
  noRunTyped.speed = "15\n";
  const Session s =
      runProgram(startLines() + observation1({}) + "\n" + observation2(noRunTyped) + "\n9\n\n");
  ASSERT_EQ(s.status, 0);
  EXPECT_TRUE(contains(s.output, " Course: 0.00  Velocity: 0.00\n"));
  EXPECT_TRUE(contains(s.output, " Tdif(hours)= 3.26 Dist(nm)= 0.00\n"));
  EXPECT_TRUE(contains(readFile("talvenor0x2.txt"), "\n0.00 15.00 \n"));
  const Session next = runProgram(startLines() + observation1({}) + "\n" + "\n\n0\n\n");
  EXPECT_TRUE(contains(next.output, " Enter VELOCITY (knots): \n ###> Default: [15.00]  "));
  EXPECT_TRUE(contains(next.output, noRun));
}

TEST(InputSession, ASecondSightBeforeTheFirstIsSaidSo) {
  // The README's second sight typed with the first sight's date of the day
  // before: it lies 20.74 hours before observation 1. The dead-reckoning
  // screen says so and waits; the 5 typed at its pause is taken by no
  // prompt. The run is sailed back, as the navigator was told.
  const struct {
    const char* date2;
    bool notice;
    const char* runLine;
  } cases[] = {
      {"1989 10 18", true, " Tdif(hours)= -20.74 Dist(nm)= -311.09\n"},
      {"1989 10 19", false, " Tdif(hours)= 3.26 Dist(nm)= 48.91\n"},
  };
  const std::string notice =
      " ??? Observation 2 lies 20.74 hours before observation 1: run sailed back, check the "
      "dates\n";
  for (const auto& c : cases) {
    TempWorkDir dir;
    SightLines second;
    second.date = c.date2;
    if (c.notice) second.speed = "\n5";  // ENTER at the speed, 5 at the notice's pause
    const Session s =
        runProgram(startLines() + observation1({}) + "\n" + observation2(second) + "\n9\n\n");
    ASSERT_EQ(s.status, 0) << c.date2;
    EXPECT_EQ(contains(s.output, notice + waitsForEnter), c.notice) << c.date2;
    EXPECT_EQ(contains(s.output, "hours before observation 1"), c.notice) << c.date2;
    EXPECT_TRUE(contains(s.output, " => Sun lower rim\n")) << c.date2;
    EXPECT_FALSE(contains(s.output, " => Planet Mars\n")) << c.date2;
    EXPECT_TRUE(contains(s.output, c.runLine)) << c.date2;
  }
}

TEST(InputSession, DeltaTFromTheFileOrElseFromTheModel) {
  // Observation 1 in 2026 (2060 for the long file). The model's value for
  // 2026 is the parabola through 2022, 2030 and 2040 (69.29, 68, 68 s):
  // 68.50 s.
  std::string yearly;
  for (int year = 2020; year <= 2069; ++year)
    yearly += "    " + std::to_string(year) + "   " + std::to_string(100 + year - 2020) + ".0 \n";
  const std::string longStart = "    2020   69.4 \n";
  const std::string longFile =
      longStart + std::string((1 << 20) - 13 - longStart.size(), '\n') + "    2030   100.5 \n";
  // A blank file is written anew: its value for 2026 is then the parabola
  // through the new file's 2020 (the program's 69.36 s), 2025 and 2035
  // (68.7 and 67.8 s): 68.58 s. A file of words stays as it is, with the
  // order message and its wait at every call. A file longer than is read
  // says so and waits at every call; here the limit cuts its last record
  // after "2030   10", which is not read (it would give 2030 10 s): the
  // file gives no value for 2026, and the model's is proposed.
  const struct {
    const char* name;
    std::string file;  // empty: a FIFO in the file's place
    const char* date;
    bool pause;  // the file's message waits for ENTER, at the start and at the date
    const char* message;
    const char* deltaT;
  } cases[] = {
      {"garbage", "hello\n    2025   68.7 \n", "2026 1 1", true,
       "??? talvenor0x0.txt:\n? wrong sequence:2020\n",
       "    Delta_T=TT-UT1= 68.50 sec (extrapolated!)\n"},
      {"blank", " \n\t\n", "2026 1 1", false,
       "??? talvenor0x0.txt held no Delta-T values: written anew\n",
       "    Delta_T=TT-UT1= 68.58 sec (extrapolated!)\n"},
      {"words", "hello\n", "2026 1 1", true, "??? talvenor0x0.txt:\n? wrong sequence:2020\n",
       "    Delta_T=TT-UT1= 68.50 sec (extrapolated!)\n"},
      {"too long", longFile, "2026 1 1", true,
       "??? talvenor0x0.txt is longer than 1048576 bytes: only the lines within them are read\n",
       "    Delta_T=TT-UT1= 68.50 sec (extrapolated!)\n"},
      {"fifo", "", "2026 1 1", false, "??? talvenor0x0.txt could not be read\n",
       "    Delta_T=TT-UT1= 68.50 sec (extrapolated!)\n"},
      {"not a number", "    2020   69.4 \n    2025   68.7 \n    2030   x \n", "2026 1 1", false,
       nullptr, "    Delta_T=TT-UT1= 68.50 sec (extrapolated!)\n"},
      // Fifty yearly records, read to the last: 140 s in 2060.
      {"yearly", yearly, "2060 1 1", false, nullptr,
       "    Delta_T=TT-UT1= 140.00 sec (extrapolated!)\n"},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    if (c.file.empty())
      ASSERT_EQ(::mkfifo("talvenor0x0.txt", 0644), 0);
    else
      writeFile("talvenor0x0.txt", c.file);
    std::string in = startLines() + "\n" + c.date + "\n\n";
    if (c.pause) in = "\n" + in + "\n";
    const Session s = runProgram(in, 20);
    EXPECT_EQ(s.status, 0) << c.name;
    EXPECT_TRUE(contains(s.output, c.deltaT)) << c.name;
    if (c.message != nullptr) {
      EXPECT_TRUE(contains(s.output, c.message)) << c.name;
    }
  }
  // Written anew once: the next run says nothing of it.
  TempWorkDir dir;
  writeFile("talvenor0x0.txt", "");
  const std::string in = startLines() + "\n2026 1 1\n\n";
  EXPECT_EQ(count(runProgram(in).output, "??? talvenor0x0.txt"), 1u);
  EXPECT_FALSE(contains(runProgram(in).output, "??? talvenor0x0.txt"));
}

TEST(InputSession, FilesFollowTheUmaskAndKeepTheirPermissions) {
  // Under umask 077 the files of a first run are the navigator's alone;
  // files that the navigator gave other permissions keep them when they are
  // written again (the records after a sight and at the stop, the Delta-T
  // file written anew), whatever the umask then.
  TempWorkDir dir;
  {
    Umask umask(077);
    EXPECT_EQ(runProgram(readmeSession()).status, 0);
  }
  for (const char* file : {"talvenor0x0.txt", "talvenor0x1.txt", "talvenor0x2.txt"})
    EXPECT_EQ(modeOf(file), 0600u) << file;
  writeFile("talvenor0x0.txt", "");
  ASSERT_EQ(::chmod("talvenor0x0.txt", 0640), 0);
  ASSERT_EQ(::chmod("talvenor0x1.txt", 0640), 0);
  ASSERT_EQ(::chmod("talvenor0x2.txt", 0604), 0);
  Session s;
  {
    Umask umask(022);
    s = runProgram(readmeSession());
  }
  EXPECT_EQ(s.status, 0);
  EXPECT_TRUE(contains(s.output, "??? talvenor0x0.txt held no Delta-T values: written anew\n"));
  EXPECT_TRUE(contains(s.output, ">> fixed: write talvenor0x2.txt \n"));
  EXPECT_EQ(modeOf("talvenor0x0.txt"), 0640u);
  EXPECT_EQ(modeOf("talvenor0x1.txt"), 0640u);
  EXPECT_EQ(modeOf("talvenor0x2.txt"), 0604u);
}

TEST(InputSession, NumbersBeyondTheDoubleRangeAreAskedAgain) {
  // Every value typed as 1e999 is refused and asked again; ENTER then keeps
  // the default: the sight is the README's first one, with its intercept.
  TempWorkDir dir;
  SightLines first;
  first.latitude = "1e999 0\n";
  first.longitude = "1e999\n";
  first.indexCorrection = "1e999\n";
  first.heightOfEye = "1e999\n";
  first.sextant = "1e999 1e999\n";
  const Session s = runProgram(startLines() + observation1(first) + "9\n");
  EXPECT_TRUE(contains(s.output, readmeFirstIntercept));
  EXPECT_EQ(count(s.output, " ??? Type"), 5u);
  EXPECT_FALSE(contains(s.output, "nan"));
  EXPECT_FALSE(contains(s.output, "inf"));
  EXPECT_FALSE(contains(readFile("talvenor0x1.txt"), "inf"));
}

TEST(InputSession, RecordValuesAreHeldToTheDialoguesLimits) {
  const struct {
    const char* name;
    const char* lines1to8;
    const char* line9;
    const char* shown[3];
    const char* date2;  // observation 2's, typed after observation 1's (no run backwards)
  } cases[] = {
      {"beyond the limits",
       "99999 10 19 \n1 45 11 \n-49 -17.0 \n90 38.0 \n0 43 \n27 2.0 0 \n"
       "2.00 1e300 \n0.00 180.00 3.14 \n",
       "1e308 -5 \n",
       {" [Default: 5999 10 19 ] Input: ", "    Temperature = 1999.0 deg Celsius \n",
        "    Pressure    = 0.0 hPa. \n"},
       "5999 10 19"},
      // A number beyond the double range does not convert: it and every
      // later field keep their values.
      {"not finite",
       "1989 10 19 \n1 45 11 \n-49 -17.0 \n90 38.0 \n0 43 \n27 2.0 0 \n"
       "2.00 20.00 \n0.00 180.00 3.14 \n",
       "1e999 900 \n",
       {" [Default: 1989 10 19 ] Input: ", "    Temperature = 15.0 deg Celsius \n",
        "    Pressure    = 1013.2 hPa. \n"},
       ""},
  };
  for (const auto& c : cases) {
    TempWorkDir dir;
    writeFile("talvenor0x1.txt", std::string(c.lines1to8) + c.line9);
    // The date is kept, so that the year read is the year used.
    SightLines second;
    second.date = c.date2;
    const Session s =
        runProgram(startLines() + observation1({}) + "\n" + observation2(second) + "\n9\n\n");
    for (const char* shown : c.shown) EXPECT_TRUE(contains(s.output, shown)) << c.name << shown;
    EXPECT_FALSE(contains(s.output, "nan")) << c.name;
    EXPECT_TRUE(contains(s.output, "POSITION Fixed")) << c.name;
  }
}

TEST(InputSession, FifosInPlaceOfTheFilesDoNotHoldTheProgramUp) {
  TempWorkDir dir;
  for (const char* name : {"talvenor0x0.txt", "talvenor0x1.txt", "talvenor0x2.txt"})
    ASSERT_EQ(::mkfifo(name, 0644), 0);
  const Session s = runProgram(startLines() + observation1({}) + "9\n", 20);
  EXPECT_EQ(s.status, 0);
  EXPECT_TRUE(contains(s.output, "??? talvenor0x0.txt could not be read\n"));
  // The record's FIFO is unreadable, and said so; the record written after
  // the sight takes its place.
  EXPECT_TRUE(contains(s.output, "??? file talvenor0x1.txt could not be read\n"));
  EXPECT_FALSE(contains(s.output, "could not be written"));
  EXPECT_TRUE(contains(s.output, readmeFirstIntercept));
}

TEST(InputSession, ARecordThatIsADirectoryCanBeNeitherReadNorWritten) {
  TempWorkDir dir;
  ASSERT_TRUE(std::filesystem::create_directory("talvenor0x1.txt"));
  const Session s = runProgram(startLines() + observation1({}) + "9\n", 20);
  EXPECT_EQ(s.status, 0);
  const std::size_t read = s.output.find("??? file talvenor0x1.txt could not be read\n");
  const std::size_t written = s.output.find("??? file talvenor0x1.txt could not be written\n");
  ASSERT_NE(read, std::string::npos);
  ASSERT_NE(written, std::string::npos);
  EXPECT_LT(read, s.output.find("E X A M P L E"));          // at the start of the pass
  EXPECT_GT(written, s.output.find(readmeFirstIntercept));  // after the sight
}

TEST(InputSession, KeyTypedAtThePauseAfterTheStarMenuTakesItsLine) {
  // The navigator types 0 at the pause after the star menu, then
  // answers the index correction with 1.5: every later answer stays in step.
  TempWorkDir dir;
  const std::string in = startLines() + "\n\n\n\n\n\n8\n53\n0\n1.5\n10\n20 0\n\n9\n";
  const Session s = runProgram(in);
  EXPECT_TRUE(contains(s.output, " Indx corr. Ic: 1.5' Height of eye: 10.0m \n"));
  EXPECT_TRUE(contains(readFile("talvenor0x1.txt"), "\n20 0.000000 0 \n1.50 10.00 \n"));
}

TEST(InputSession, CarriageReturnsBeforeLineEndsChangeNothing) {
  std::string crlf;
  for (char c : readmeSession()) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  std::string output[2], record1[2], record2[2];
  const std::string inputs[2] = {readmeSession(), crlf};
  for (int i = 0; i < 2; ++i) {
    TempWorkDir dir;
    output[i] = runProgram(inputs[i]).output;
    record1[i] = readFile("talvenor0x1.txt");
    record2[i] = readFile("talvenor0x2.txt");
  }
  EXPECT_TRUE(contains(output[0], " This is FINAL POSITION"));
  const auto differ =
      std::mismatch(output[0].begin(), output[0].end(), output[1].begin(), output[1].end());
  EXPECT_TRUE(output[1] == output[0])
      << "the outputs part at character " << (differ.first - output[0].begin()) << ":\n"
      << output[1].substr(differ.second - output[1].begin(), 200);
  EXPECT_EQ(record1[1], record1[0]);
  EXPECT_EQ(record2[1], record2[0]);
}

// Reads what the terminal holds within `milliseconds` into `output`; false
// when nothing came (or the terminal is drained after the program's exit).
bool readTerminal(int master, int milliseconds, std::string& output) {
  pollfd p{master, POLLIN, 0};
  if (::poll(&p, 1, milliseconds) <= 0) return false;
  char buffer[4096];
  const ssize_t n = ::read(master, buffer, sizeof buffer);
  if (n <= 0) return false;
  output.append(buffer, static_cast<std::size_t>(n));
  return true;
}

// Runs the program on a terminal and types `keys` as soon as it waits for
// the first answer; true when it then exits within `seconds`, with its
// output in `output`.
bool exitsAfterTyping(const std::string& keys, int seconds, std::string& output) {
  int master = -1;
  const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
  if (child < 0) return false;
  if (child == 0) {
    ::execl(TALVENOR_BINARY, TALVENOR_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  bool typed = false, exited = false;
  while (!exited && std::chrono::steady_clock::now() < deadline) {
    readTerminal(master, 50, output);
    if (!typed && contains(output, "==>")) {
      typed = ::write(master, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
    }
    int status = 0;
    exited = ::waitpid(child, &status, WNOHANG) == child;
  }
  if (!exited) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  // What the program wrote just before it exited may still wait in the
  // terminal: read it to the end.
  while (readTerminal(master, 100, output)) {
  }
  ::close(master);
  return exited;
}

TEST(InputSession, EndOfInputOnATerminalEndsTheRunWithoutAnotherKey) {
  // Ctrl-D at the first question: the credits follow, and the program ends
  // without waiting for the key that the credits otherwise ask for.
  TempWorkDir dir;
  std::string output;
  EXPECT_TRUE(exitsAfterTyping("\x04", 10, output)) << output;
  EXPECT_EQ(count(output, "--- END ---"), 1u);
}

TEST(InputSession, RunningOutOfMemoryEndsWithALineAndLeavesTheFilesWhole) {
  // The worked session under a shrinking limit of address space, from the
  // files of a run before: every run the loader can start either completes
  // or ends, with status 1, on a ??? line that says so, never with an abort
  // and nothing on the screen; each file is then the one before or a whole
  // new one. Some limit must hit the program once it runs.
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs far more address space than any limit here";
#else
  const std::string said =
      "\n ??? Out of memory: Talvenor stops here. Its files are as they were.\n";
  TempWorkDir dir;
  ASSERT_EQ(runProgram(readmeSession()).status, 0);
  const char* const names[] = {"talvenor0x0.txt", "talvenor0x1.txt", "talvenor0x2.txt"};
  std::string before[3];
  for (int i = 0; i < 3; ++i) before[i] = readFile(names[i]);
  writeFile("session-input.txt", readmeSession());
  // From a limit too tight to load the program up to three complete runs
  // in a row.
  int stopped = 0, completed = 0, completedInARow = 0;
  for (int kib = 4000; kib <= 64000 && completedInARow < 3; kib += 40) {
    const std::string command = "ulimit -v " + std::to_string(kib) +
                                "; exec " TALVENOR_BINARY
                                " < session-input.txt > session-output.txt 2> session-errors.txt";
    const int raw = std::system(("timeout 20 sh -c '" + command + "'").c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << kib;
    const int status = WEXITSTATUS(raw);
    const std::string output = readFile("session-output.txt");
    if (status == 127) continue;  // the loader could not map the libraries
    completedInARow = status == 0 ? completedInARow + 1 : 0;
    if (status == 0) {
      EXPECT_TRUE(contains(output, credits)) << kib;
      ++completed;
    } else {
      EXPECT_EQ(status, 1) << kib << ": " << readFile("session-errors.txt");
      EXPECT_EQ(output.substr(output.size() - std::min(output.size(), said.size())), said) << kib;
      ++stopped;
    }
    for (int i = 0; i < 3; ++i) {
      const std::string text = readFile(names[i]);
      EXPECT_TRUE(text == before[i] || (i > 0 && isWholeRecord(text))) << kib << " " << names[i];
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              6)
        << kib;  // the three files and the session's input, output and errors
  }
  EXPECT_GT(stopped, 0);
  EXPECT_GT(completed, 0);
#endif
}

}  // namespace
}  // namespace talvenor
