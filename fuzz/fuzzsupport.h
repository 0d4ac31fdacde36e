// Helpers shared by the fuzz targets: a stream that discards what is printed,
// a private working directory for the files the program keeps, and the checks
// that those files are whole.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "core/console.h"
#include "core/deltat.h"
#include "core/records.h"
#include "core/textfile.h"
#include "navigator/driver.h"
#include "recordcheck.h"

namespace talvenor::fuzzing {

// Stops the run as a crash with a message, so that a broken property is
// reported like a fault the sanitizers find.
[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

inline void check(bool holds, const char* what) {
  if (!holds) fail(what);
}

// An output stream that formats everything and keeps nothing.
class DiscardedOutput {
 public:
  std::ostream& stream() { return stream_; }

 private:
  class Buffer : public std::streambuf {
   protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  };
  Buffer buffer_;
  std::ostream stream_{&buffer_};
};

inline std::string bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Makes a new directory the working directory of the whole process and
// removes it when the process exits normally. It goes to /dev/shm when there
// is one: the program syncs every file it writes, which is cheap there.
//
// Called from LLVMFuzzerInitialize, before the fuzzer reads its arguments:
// the paths among them (inputs, corpus directories, the artifact prefix and
// the dictionary) are made absolute first, and artifacts go to the starting
// directory unless a prefix is given, so that they do not land in the
// private directory.
inline void enterPrivateDirectory(int* argc, char*** argv) {
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  const std::string start = std::filesystem::current_path().string() + "/";
  const auto absolute = [&](const std::string& p) {
    return p.empty() || p[0] == '/' ? p : start + p;
  };
  bool prefixGiven = false;
  for (int i = 0; i < *argc; ++i) {
    std::string arg = (*argv)[i];
    if (i > 0 && arg[0] != '-') {
      arg = absolute(arg);
    } else {
      for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="}) {
        const std::size_t n = std::strlen(flag);
        if (arg.compare(0, n, flag) == 0) arg = flag + absolute(arg.substr(n));
      }
      prefixGiven = prefixGiven || arg.compare(0, 17, "-artifact_prefix=") == 0;
    }
    args.push_back(arg);
  }
  if (!prefixGiven) args.push_back("-artifact_prefix=" + start);
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(args.size());
  *argv = pointers.data();

  static std::string path;
  const char* base = std::getenv("TMPDIR");
  std::string root = base != nullptr && *base != '\0' ? base : "/tmp";
  if (base == nullptr && ::access("/dev/shm", W_OK) == 0) root = "/dev/shm";
  path = root + "/talvenor-fuzz-XXXXXX";
  if (::mkdtemp(path.data()) == nullptr || ::chdir(path.c_str()) != 0) fail("no working directory");
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(path, ignored);
  });
}

// Removes every file of the working directory (the program's files and any
// temporary file it left), so that each run starts from the same state.
inline void clearDirectory() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(".", ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

inline void writeWholeFile(const char* path, const std::string& text) {
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) fail("cannot write a file");
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), f) != text.size())
    fail("short write");
  if (std::fclose(f) != 0) fail("cannot close a file");
}

// The file's bytes as they stand, or false when it does not exist.
inline bool readWholeFile(const char* path, std::string& text) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) fail("a file cannot be read");
  text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

using testing::isWholeRecord;
using testing::recordRoundTrips;

// Runs the whole dialogue with `input` as the keyboard; no screen may show a
// value that is not a number.
inline void runDialogue(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  Console con(in, out);
  check(runTalvenor(con) == 0, "the run ends with status 0");
  check(testing::showsNoInfinityOrNan(out.str()), "no screen shows inf or nan");
}

// The Delta-T file as the program first writes it, from a run of delta0x in
// the working directory, which is left holding it.
inline std::string freshDeltaTFile() {
  std::istringstream none;
  DiscardedOutput out;
  Console con(none, out.stream());
  ::unlink(deltaTFileName);
  delta0x(con, 2020);
  std::string text;
  if (!readWholeFile(deltaTFileName, text)) fail("delta0x creates the missing file");
  return text;
}

// Checks the files the program keeps after a run: each record file is absent,
// the one it found (`before1`, `before2`; nullptr when there was none), or a
// whole record; the Delta-T file is absent, the one it found, or the fresh one
// (a blank file is written anew, and a removed one created again).
inline void checkFilesAfterRun(const std::string* before1, const std::string* before2,
                               const std::string* beforeDeltaT, const std::string& fresh) {
  const std::string* before[2] = {before1, before2};
  for (int observation = 1; observation <= 2; ++observation) {
    std::string text;
    if (!readWholeFile(recordFileName(observation), text)) continue;
    const std::string* old = before[observation - 1];
    if (old != nullptr && text == *old) continue;
    check(isWholeRecord(text), "a record file is written whole");
    check(testing::showsNoInfinityOrNan(text), "no record holds inf or nan");
    check(recordRoundTrips(text), "a written record reads back");
  }
  std::string deltaT;
  if (readWholeFile(deltaTFileName, deltaT)) {
    check(deltaT == fresh || (beforeDeltaT != nullptr && deltaT == *beforeDeltaT),
          "the Delta-T file is the one found or written in its original form");
  }
}

}  // namespace talvenor::fuzzing
