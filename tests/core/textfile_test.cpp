#include "core/textfile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "testsupport.h"

// The test executable is linked with --wrap=link, so that the file functions'
// calls of link() come here: with `linkUnsupported` set they fail as on a
// file system without hard links.
namespace {
bool linkUnsupported = false;
}

extern "C" int __real_link(const char* from, const char* to);
extern "C" int __wrap_link(const char* from, const char* to) {
  if (linkUnsupported) {
    errno = EPERM;
    return -1;
  }
  return __real_link(from, to);
}

namespace talvenor {
namespace {

using testing::modeOf;
using testing::readFile;
using testing::TempWorkDir;
using testing::writeFile;

int filesIn(const std::filesystem::path& dir) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    (void)entry;
    ++n;
  }
  return n;
}

class TextFile : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { linkUnsupported = GetParam(); }
  void TearDown() override { linkUnsupported = false; }
};

INSTANTIATE_TEST_SUITE_P(HardLinks, TextFile, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Unsupported" : "Supported"; });

TEST_P(TextFile, CreateMakesTheFileAndNeverReplacesOne) {
  TempWorkDir dir;
  EXPECT_TRUE(createTextFile("a.txt", "first\n"));
  EXPECT_EQ(readFile("a.txt"), "first\n");
  EXPECT_FALSE(createTextFile("a.txt", "second\n"));
  EXPECT_EQ(readFile("a.txt"), "first\n");
  EXPECT_EQ(filesIn(dir.path()), 1);  // no temporary file left
}

TEST_P(TextFile, ReplaceWritesTheWholeText) {
  TempWorkDir dir;
  writeFile("a.txt", "old\n");
  EXPECT_TRUE(replaceTextFile("a.txt", "new\n"));
  EXPECT_EQ(readFile("a.txt"), "new\n");
  EXPECT_EQ(filesIn(dir.path()), 1);
  std::string text;
  EXPECT_EQ(readTextFile("a.txt", text), ReadResult::ok);
  EXPECT_EQ(text, "new\n");
  EXPECT_EQ(readTextFile("b.txt", text), ReadResult::missing);
}

// Sets the umask for the life of the object.
class Umask {
 public:
  explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
  ~Umask() { ::umask(previous_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t previous_;
};

TEST_P(TextFile, NewFilesFollowTheUmask) {
  for (const mode_t mask : {022, 077, 002, 0, 0777}) {
    TempWorkDir dir;
    Umask umask(mask);
    ASSERT_TRUE(createTextFile("created.txt", "text\n"));
    ASSERT_TRUE(replaceTextFile("replaced.txt", "text\n"));
    EXPECT_EQ(modeOf("created.txt"), 0666 & ~mask) << std::oct << mask;
    EXPECT_EQ(modeOf("replaced.txt"), 0666 & ~mask) << std::oct << mask;
    EXPECT_EQ(::umask(mask), mask);  // the umask stays as it was
  }
}

TEST_P(TextFile, ReplaceKeepsThePermissions) {
  for (const mode_t mode : {0640, 0600, 0664, 0444, 0604}) {
    TempWorkDir dir;
    Umask umask(022);
    writeFile("a.txt", "old\n");
    ASSERT_EQ(::chmod("a.txt", mode), 0);
    ASSERT_TRUE(replaceTextFile("a.txt", "new\n"));
    EXPECT_EQ(readFile("a.txt"), "new\n");
    EXPECT_EQ(modeOf("a.txt"), mode) << std::oct << mode;
    EXPECT_EQ(filesIn(dir.path()), 1);
  }
}

// A process creating a large file is killed at random moments: the file is
// then absent or complete, never cut short, with or without hard links.
TEST_P(TextFile, KilledCreationLeavesNoHalfFile) {
  const std::string text(8 << 20, 'x');
  std::mt19937 random(std::random_device{}());
  for (int run = 0; run < 12; ++run) {
    TempWorkDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      createTextFile("big.txt", text);
      ::_exit(0);
    }
    // Wait for the temporary file (or, every other run, for the file itself),
    // then kill within the next few milliseconds.
    const bool onTarget = run % 2 == 1;
    const auto start = std::chrono::steady_clock::now();
    while (!(onTarget ? std::filesystem::exists("big.txt") : filesIn(dir.path()) > 0) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
      std::this_thread::yield();
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    if (std::filesystem::exists("big.txt")) {
      EXPECT_EQ(std::filesystem::file_size("big.txt"), text.size()) << "run " << run;
    }
  }
}

}  // namespace
}  // namespace talvenor
