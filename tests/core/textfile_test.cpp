#include "core/textfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "testsupport.h"

// The test executable is linked with --wrap for linkat, link and renameat2,
// so that the file functions' calls of them come here and can fail as on a
// file system that lacks what they need: each way of writing a file is
// then taken in turn.
namespace {

enum class FileSystem {
  full,                       // unnamed files, hard links and renames that refuse to replace
  noUnnamedFiles,             // an unnamed file cannot be named (as without /proc)
  noHardLinks,                // and no hard links either
  noLinksNorNoReplaceRename,  // and no rename that refuses to replace a file
};
FileSystem fileSystem = FileSystem::full;

int unsupported() {
  errno = EPERM;
  return -1;
}

}  // namespace

extern "C" int __real_linkat(int, const char*, int, const char*, int);
extern "C" int __wrap_linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  if (fileSystem != FileSystem::full) return unsupported();
  return __real_linkat(fromDir, from, toDir, to, flags);
}

extern "C" int __real_link(const char* from, const char* to);
extern "C" int __wrap_link(const char* from, const char* to) {
  if (fileSystem >= FileSystem::noHardLinks) return unsupported();
  return __real_link(from, to);
}

extern "C" int __real_renameat2(int, const char*, int, const char*, unsigned);
extern "C" int __wrap_renameat2(int fromDir, const char* from, int toDir, const char* to,
                                unsigned flags) {
  if (fileSystem >= FileSystem::noLinksNorNoReplaceRename) {
    errno = EINVAL;
    return -1;
  }
  return __real_renameat2(fromDir, from, toDir, to, flags);
}

// fsync() is wrapped too: a sync of a directory is counted, with what the
// file a.txt then holds, so that a test can see the directory synced after
// the file took its name.
namespace {
int directorySyncs = 0;
std::string heldAtDirectorySync;
}  // namespace

extern "C" int __real_fsync(int fd);
extern "C" int __wrap_fsync(int fd) {
  struct stat status;
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ++directorySyncs;
    heldAtDirectorySync = talvenor::testing::readFile("a.txt");
  }
  return __real_fsync(fd);
}

namespace talvenor {
namespace {

using testing::modeOf;
using testing::readFile;
using testing::TempWorkDir;
using testing::Umask;
using testing::writeFile;

int filesIn(const std::filesystem::path& dir) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    (void)entry;
    ++n;
  }
  return n;
}

class TextFile : public ::testing::TestWithParam<FileSystem> {
 protected:
  void SetUp() override { fileSystem = GetParam(); }
  void TearDown() override { fileSystem = FileSystem::full; }
};

std::string nameOf(const ::testing::TestParamInfo<FileSystem>& info) {
  static const char* const names[] = {"Full", "NoUnnamedFiles", "NoHardLinks",
                                      "NoLinksNorNoReplaceRename"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, TextFile,
                         ::testing::Values(FileSystem::full, FileSystem::noUnnamedFiles,
                                           FileSystem::noHardLinks,
                                           FileSystem::noLinksNorNoReplaceRename),
                         nameOf);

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

TEST_P(TextFile, TheDirectoryIsSyncedOnceTheFileHasItsName) {
  // Without it the new name could be lost on a power cut.
  TempWorkDir dir;
  directorySyncs = 0;
  ASSERT_TRUE(createTextFile("a.txt", "first\n"));
  EXPECT_EQ(directorySyncs, 1);
  EXPECT_EQ(heldAtDirectorySync, "first\n");
  directorySyncs = 0;
  ASSERT_TRUE(replaceTextFile("a.txt", "second\n"));
  EXPECT_EQ(directorySyncs, 1);
  EXPECT_EQ(heldAtDirectorySync, "second\n");
}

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

// A process replacing a file again and again is killed at random moments:
// the file is then the old text or the new one, and no unnamed file is left.
// A name made in the instant before the rename may stand, locked by nobody:
// the next write, or removeLeftovers, removes it.
TEST(TextFileLeftovers, AKilledReplacementLeavesNothingBehind) {
  std::mt19937 random(std::random_device{}());
  const std::string oldText(4096, 'o'), newText(4096, 'n');
  int leftovers = 0;
  for (int run = 0; run < 40; ++run) {
    TempWorkDir dir;
    writeFile("a.txt", oldText);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) replaceTextFile("a.txt", newText);
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string text = readFile("a.txt");
    EXPECT_TRUE(text == oldText || text == newText) << "run " << run;
    leftovers += filesIn(dir.path()) - 1;
    removeLeftovers("a.txt");
    EXPECT_EQ(filesIn(dir.path()), 1) << "run " << run;
  }
  std::printf("names left by a kill before the rename, later removed: %d\n", leftovers);
}

TEST(TextFileLeftovers, OnlyUnlockedLeftoversOfTheFileAreRemoved) {
  TempWorkDir dir;
  for (const char* name : {"a.txt.new-123", "a.txt.new-456", "a.txt.new-12x", "a.txt.new-",
                           "b.txt.new-123", "a.txt.XXX123", "a.txt"})
    writeFile(name, "text\n");
  // Another program that is about to move its file holds it locked.
  const int held = ::open("a.txt.new-456", O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  removeLeftovers("a.txt");
  EXPECT_FALSE(std::filesystem::exists("a.txt.new-123"));
  EXPECT_TRUE(std::filesystem::exists("a.txt.new-456"));
  for (const char* kept : {"a.txt.new-12x", "a.txt.new-", "b.txt.new-123", "a.txt.XXX123", "a.txt"})
    EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
  ::close(held);
  // Written again, the file takes its leftovers with it.
  EXPECT_TRUE(replaceTextFile("a.txt", "new\n"));
  EXPECT_FALSE(std::filesystem::exists("a.txt.new-456"));
  EXPECT_EQ(readFile("a.txt"), "new\n");
  // A directory or a link under such a name is no leftover.
  std::filesystem::create_directory("a.txt.new-7");
  std::filesystem::create_symlink("a.txt", "a.txt.new-8");
  removeLeftovers("a.txt");
  EXPECT_TRUE(std::filesystem::is_directory("a.txt.new-7"));
  EXPECT_TRUE(std::filesystem::is_symlink("a.txt.new-8"));
}

TEST(ReadTextFile, PassesOverAByteOrderMarkAtTheStart) {
  TempWorkDir dir;
  const struct {
    std::string file, text;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "2020 69.4\n",
       "2020 69.4\n"},
      {"\xEF\xBB\xBF", ""},
      {"2020\xEF\xBB\xBF 69.4\n", "2020\xEF\xBB\xBF 69.4\n"},  // only at the start
      {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},          // one mark
      {"\xEF\xBBx", "\xEF\xBBx"},
  };
  for (const auto& c : cases) {
    writeFile("a.txt", c.file);
    std::string text;
    EXPECT_EQ(readTextFile("a.txt", text), ReadResult::ok);
    EXPECT_EQ(text, c.text);
  }
}

TEST(ReadTextFile, ReadsNoLineCutAtTheLimit) {
  TempWorkDir dir;
  const struct {
    std::string file;
    ReadResult result;
    std::size_t kept;
  } cases[] = {
      {std::string(maxFileSize, '\n'), ReadResult::ok, maxFileSize},
      {std::string(maxFileSize, '\n') + "x", ReadResult::cut, maxFileSize},
      {std::string(maxFileSize - 1, '\n') + "2025 100\n", ReadResult::cut, maxFileSize - 1},
      {std::string(maxFileSize - 3, ' ') + "\n2025 100\n", ReadResult::cut, maxFileSize - 2},
      {std::string(maxFileSize + 10, 'x'), ReadResult::cut, 0},
  };
  for (const auto& c : cases) {
    writeFile("a.txt", c.file);
    std::string text;
    EXPECT_EQ(readTextFile("a.txt", text), c.result);
    EXPECT_EQ(text.size(), c.kept);
    EXPECT_EQ(text, c.file.substr(0, c.kept));
  }
}

}  // namespace
}  // namespace talvenor
