// The files the program keeps survive a kill at any moment: the real program
// runs a scripted session in a temporary working directory and is killed with
// SIGKILL at a random point, again and again. Afterwards each record file must
// be absent, the record it held before, or a new complete nine-line record;
// the Delta-T file must be absent, the one there before, or the fresh one.
//
// Half of the kills come after a random delay within the time a whole run
// takes; the other half come at a random change in the working directory
// (watched with inotify), which is where a write that is not made in one step
// would leave half a file behind.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/deltat.h"
#include "core/records.h"
#include "recordcheck.h"
#include "session.h"

namespace talvenor {
namespace {

using Clock = std::chrono::steady_clock;
using testing::observation1;
using testing::observation2;
using testing::readFile;
using testing::startLines;
using testing::TempWorkDir;
using testing::writeFile;

const char* const fileNames[3] = {"talvenor0x0.txt", "talvenor0x1.txt", "talvenor0x2.txt"};

// Two Sun sights with every default, two iterations and a stop: the Delta-T
// file is created when missing and each record file is written four times or
// more. With `reset`, the run first removes all three files.
std::string script(bool reset) {
  return (reset ? std::string("r\nx\n\n") : startLines()) + observation1({}) + "\n" +
         observation2({}) + "\n4\n\n4\n\n9\n\n";
}

// The program on `input` in the working directory, its output discarded.
class Program {
 public:
  explicit Program(const std::string& input) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      if (::dup2(fds[0], 0) < 0 || null < 0 || ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0)
        ::_exit(126);
      ::execl(TALVENOR_BINARY, TALVENOR_BINARY, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[0]);
    // The whole script fits in the pipe; the program then runs at full speed.
    std::size_t done = 0;
    while (done < input.size()) {
      const ssize_t n = ::write(fds[1], input.data() + done, input.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fds[1]);
  }
  ~Program() { kill(); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // True once the program has ended by itself.
  bool exited() {
    if (pid_ > 0 && ::waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = -1;
    return pid_ < 0;
  }
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
    pid_ = -1;
  }
  int status() const { return status_; }

 private:
  pid_t pid_ = -1;
  int status_ = 0;
};

// The contents of the program's three files, absent ones as nullopt.
struct Files {
  std::optional<std::string> text[3];

  static Files inWorkDir() {
    Files f;
    for (int i = 0; i < 3; ++i)
      if (std::filesystem::exists(fileNames[i])) f.text[i] = readFile(fileNames[i]);
    return f;
  }
};

// A record the program could have written: nine whole lines whose every
// field reads back.
bool isCompleteRecord(const std::string& text) {
  return testing::isWholeRecord(text) && testing::recordRoundTrips(text);
}

// The name a complete file takes beside its target in the instant before it
// moves into the target's place: "talvenor0x1.txt.new-" and a number. A kill
// in that instant leaves it; nothing else may be left.
bool isLeftoverName(const std::string& name) {
  const std::string mark = ".new-";
  for (const char* target : fileNames) {
    const std::string prefix = target + mark;
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        name.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
      return true;
  }
  return false;
}

// The names in the working directory other than the program's three files.
std::vector<std::string> otherNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name != fileNames[0] && name != fileNames[1] && name != fileNames[2]) names.push_back(name);
  }
  return names;
}

class KilledRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::signal(SIGPIPE, SIG_IGN);
    // The Delta-T file as the program creates it.
    TempWorkDir dir;
    std::istringstream none;
    std::ostringstream out;
    Console con(none, out);
    delta0x(con, 2020);
    freshDeltaT_ = readFile(deltaTFileName);
  }

  // Earlier files: two records in the program's own format and an edited
  // Delta-T file, all of which differ from anything this run writes (the
  // records by their date).
  static void writeEarlierFiles() {
    ObservationRecord r1 = testing::defaultRecord1();
    r1.time = {2001, 6, 7, 8, 9, 10};
    ObservationRecord r2 = r1;
    r2.time = {2001, 6, 7, 11, 12, 13};
    r2.sextant = {49, 11.0};
    r2.line9First = 128.0;
    r2.line9Second = 15.0;
    writeFile(fileNames[1], formatRecord(r1));
    writeFile(fileNames[2], formatRecord(r2));
    std::string edited = freshDeltaT_;
    edited.replace(edited.find("69.4"), 4, "69.5");
    writeFile(fileNames[0], edited);
  }

  // Checks the working directory after a run that started with `before`;
  // `reset` tells that the run may have removed the files. No temporary file
  // is left, but for a complete file that a kill caught in the instant
  // before its rename; the next run removes it at its start.
  void checkFiles(const Files& before, bool reset, const std::string& trace) {
    SCOPED_TRACE(trace);
    const Files after = Files::inWorkDir();
    const auto& deltaT = after.text[0];
    if (deltaT) {
      const bool previous = before.text[0] && *deltaT == *before.text[0];
      const bool fresh = *deltaT == freshDeltaT_ && (!before.text[0] || reset);
      EXPECT_TRUE(previous || fresh) << "Delta-T file:\n" << *deltaT;
    } else {
      EXPECT_TRUE(!before.text[0] || reset) << "the Delta-T file vanished";
    }
    for (int i = 1; i <= 2; ++i) {
      const auto& record = after.text[i];
      if (record) {
        const bool previous = before.text[i] && *record == *before.text[i];
        EXPECT_TRUE(previous || isCompleteRecord(*record)) << fileNames[i] << ":\n" << *record;
      } else {
        EXPECT_TRUE(!before.text[i] || reset) << fileNames[i] << " vanished";
      }
    }
    const std::vector<std::string> others = otherNames();
    for (const std::string& name : others) EXPECT_TRUE(isLeftoverName(name)) << name;
    if (others.empty()) return;
    leftoversLeft_ += static_cast<int>(others.size());
    Program next("");
    while (!next.exited()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    EXPECT_TRUE(otherNames().empty()) << "a leftover outlived the next run";
  }

  // One complete run, which gives the time a run takes, then `runs` runs
  // killed at random points, each from the same starting files.
  void killRepeatedly(bool earlierFiles, bool reset, int runs) {
    const std::string input = script(reset);
    Clock::duration whole;
    {
      TempWorkDir dir;
      if (earlierFiles) writeEarlierFiles();
      const Files before = Files::inWorkDir();
      const Clock::time_point start = Clock::now();
      Program program(input);
      while (!program.exited()) std::this_thread::sleep_for(std::chrono::microseconds(200));
      whole = Clock::now() - start;
      ASSERT_TRUE(WIFEXITED(program.status()) && WEXITSTATUS(program.status()) == 0);
      checkFiles(before, reset, "complete run");
      // The complete run wrote both records anew and left the Delta-T file.
      const Files after = Files::inWorkDir();
      ASSERT_TRUE(after.text[1] && after.text[2] && after.text[0]);
      EXPECT_NE(after.text[1], before.text[1]);
    }

    std::random_device seedSource;
    const unsigned seed = seedSource();
    std::mt19937 random(seed);
    const long long wholeMicros =
        std::chrono::duration_cast<std::chrono::microseconds>(whole).count();
    for (int run = 0; run < runs; ++run) {
      TempWorkDir dir;
      if (earlierFiles) writeEarlierFiles();
      const Files before = Files::inWorkDir();
      const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
      ASSERT_GE(watch, 0);
      ASSERT_GE(::inotify_add_watch(
                    watch, ".", IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE),
                0);
      const bool atChange = run % 2 == 1;
      const long long delay = std::uniform_int_distribution<long long>(0, wholeMicros)(random);
      const int change = std::uniform_int_distribution<int>(1, 60)(random);
      const int lag = std::uniform_int_distribution<int>(0, 300)(random);
      std::ostringstream trace;
      trace << "seed " << seed << ", run " << run << ": ";
      if (atChange)
        trace << "kill " << lag << " us after change " << change;
      else
        trace << "kill after " << delay << " us";

      Program program(input);
      const Clock::time_point start = Clock::now();
      if (atChange) {
        int changes = 0;
        char events[4096];
        while (changes < change && !program.exited() && Clock::now() - start < 10 * whole) {
          pollfd p{watch, POLLIN, 0};
          if (::poll(&p, 1, 1) <= 0) continue;
          for (ssize_t n = ::read(watch, events, sizeof events), at = 0; n > 0 && at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(events + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            ++changes;
          }
        }
        const Clock::time_point at = Clock::now() + std::chrono::microseconds(lag);
        while (Clock::now() < at) {
        }
      } else {
        std::this_thread::sleep_until(start + std::chrono::microseconds(delay));
      }
      program.kill();
      ::close(watch);
      checkFiles(before, reset, trace.str());
      if (HasFailure()) return;
    }
  }

  void TearDown() override {
    std::printf("[          ] names left by the kills, removed by the next run: %d\n",
                leftoversLeft_);
  }

  static std::string freshDeltaT_;
  int leftoversLeft_ = 0;
};

std::string KilledRun::freshDeltaT_;

TEST_F(KilledRun, StartingWithoutFiles) { killRepeatedly(false, false, 20); }

TEST_F(KilledRun, StartingWithEarlierFiles) { killRepeatedly(true, false, 20); }

TEST_F(KilledRun, ResettingEarlierFiles) { killRepeatedly(true, true, 20); }

}  // namespace
}  // namespace talvenor
