// Fuzzes the whole dialogue started on files a navigator may have edited.
// The fuzz bytes hold, separated by NUL bytes, the record files
// talvenor0x1.txt and talvenor0x2.txt, the Delta-T file talvenor0x0.txt, and
// then the keyboard input; an empty part leaves its file out. After the run,
// each file is the one given, a whole record (a record file), the fresh
// Delta-T file, or absent.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzzsupport.h"

namespace {

using namespace talvenor;

std::string freshDeltaT;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzing::enterPrivateDirectory(argc, argv);
  freshDeltaT = fuzzing::freshDeltaTFile();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::string parts[3];
  for (std::string& part : parts) {
    const std::size_t end = rest.find('\0');
    part = std::string(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  const char* names[3] = {recordFileName(1), recordFileName(2), deltaTFileName};
  fuzzing::clearDirectory();
  for (int i = 0; i < 3; ++i)
    if (!parts[i].empty()) fuzzing::writeWholeFile(names[i], parts[i]);

  fuzzing::runDialogue(std::string(rest));

  const std::string* before[3];
  for (int i = 0; i < 3; ++i) before[i] = parts[i].empty() ? nullptr : &parts[i];
  fuzzing::checkFilesAfterRun(before[0], before[1], before[2], freshDeltaT);
  return 0;
}
