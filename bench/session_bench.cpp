// Whole runs of the program: two sights, the running fix and the stop, typed
// on standard input, each run started afresh in an empty working directory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace talvenor::bench {
namespace {

namespace fs = std::filesystem;

// One line of typed answers per prompt, in the order the program asks, and
// the record files the run starts from, if any.
struct Script {
  const char* name;
  const char* input;
  const char* finalLine;  // what the output must hold at the end of the run
  const char* record1 = nullptr;
  const char* record2 = nullptr;
};

constexpr const char* stopped = ">> fixed: write talvenor0x2.txt";

// The title screen and the reset dialogue, then observation 1 (example
// screen, date, [a pause for a Julian date], time, earth conditions,
// latitude, longitude, body, index correction, height of eye, sextant, the
// report's pause), "2" for observation 2 (date, [pause], time, course,
// speed, body, sextant, the report's pause), "3" for the running fix, "9" to
// stop and the credits' pause. The sextant altitudes are close to the
// computed ones, so that the fix is found. The most negative instant a date
// can give in a whole run (the year -1999, month, day and time all
// -1000000) is the earliest a record file can hand over, since a record
// offers no number beyond a million in size, as no prompt takes one: it
// comes from the record files, edited by hand, and every prompt is answered
// with ENTER. Its places are meaningless, and the run is there for its time
// alone.
const Script scripts[] = {
    // Start-up and shut-down alone: the title screen, the end of input, the
    // credits.
    {"no input", "", "--- END ---"},
    {"two Sun sights, 1989 (the defaults)",
     "\n\n"
     "\n1989 10 19\n1 45 11\n\n-49 -17\n90 38\n0\n2\n20\n27 2\n\n"
     "2\n1989 10 19\n5 0 50\n128\n15\n0\n49 11\n\n"
     "3\n9\n\n",
     stopped},
    {"Mars and Saturn sights, -1999",
     "\n\n"
     "\n-1999 1 1\n\n13 0 0\n\n40 0\n-20 0\n5\n0\n10\n26 10\n\n"
     "2\n-1999 1 1\n\n21 0 0\n90\n10\n7\n31 0\n\n"
     "3\n9\n\n",
     stopped},
    {"Mars and Saturn sights, -1999 and -1000000",
     "\n\n"
     "\n\n\n\n\n\n\n\n\n\n\n\n"
     "2\n\n\n\n\n\n\n\n\n"
     "3\n9\n\n",
     stopped,
     "-1999 -1000000 -1000000 \n-1000000 -1000000 -1000000 \n40 0.000000 \n"
     "-20 0.000000 \n5 43 \n26 10.000000 0 \n0.00 10.00 \n0.00 180.00 3.14 \n15.00 1013.25 \n",
     "-1999 -1000000 -1000000 \n-1000000 -1000000 -1000000 \n40 0.000000 \n"
     "-20 0.000000 \n7 43 \n31 0.000000 0 \n0.00 10.00 \n0.00 180.00 3.14 \n90.00 10.00 \n"},
};

// Runs the program once with standard input from `inputFile` and standard
// output into `outputFile`, in the current working directory; true when it
// exited with status 0. Adds the CPU time it used (user and system) to
// `cpuSeconds`.
bool runProgram(const fs::path& inputFile, const fs::path& outputFile, double& cpuSeconds) {
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const int in = ::open(inputFile.c_str(), O_RDONLY);
    const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0)
      ::_exit(127);
    ::execl(TALVENOR_BINARY, TALVENOR_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  while (::wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) return false;
  }
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void removeEverythingIn(const fs::path& dir) {
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) fs::remove_all(entry);
}

void sessionBench(benchmark::State& state, Script script) {
  std::string pattern = (fs::temp_directory_path() / "talvenor-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const fs::path base = pattern;
  const fs::path work = base / "work";
  const fs::path inputFile = base / "input.txt";
  const fs::path outputFile = base / "output.txt";
  std::ofstream(inputFile, std::ios::binary) << script.input;
  fs::create_directory(work);
  const fs::path previous = fs::current_path();
  fs::current_path(work);

  bool ok = true;
  double cpuSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    removeEverythingIn(work);
    if (script.record1 != nullptr) std::ofstream("talvenor0x1.txt") << script.record1;
    if (script.record2 != nullptr) std::ofstream("talvenor0x2.txt") << script.record2;
    state.ResumeTiming();
    ok = runProgram(inputFile, outputFile, cpuSeconds) && ok;
  }
  // The program's own CPU time per run, in ms: less disturbed than the wall
  // clock by other work on the machine and by waiting for the disk.
  state.counters["program_cpu_ms"] =
      benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
  // The run must have come to its end.
  std::ifstream output(outputFile, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(output), std::istreambuf_iterator<char>()};
  if (!ok || text.find(script.finalLine) == std::string::npos) {
    state.SkipWithError("the program did not complete the scripted run");
  }

  fs::current_path(previous);
  fs::remove_all(base);
}

const bool registered = [] {
  for (const Script& s : scripts) {
    benchmark::RegisterBenchmark((std::string("talvenor run/") + s.name).c_str(), sessionBench, s)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
}  // namespace talvenor::bench
