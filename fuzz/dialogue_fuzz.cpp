// Fuzzes the whole dialogue: the fuzz bytes are the navigator's keyboard
// input from the first screen on, in a private working directory.
//
// Every run starts without record files, so that a run depends on its input
// alone and every fault found can be replayed; the records the run writes are
// read back by its later passes (a repeated observation, a restart). The
// Delta-T file is kept from run to run, since the program never changes it;
// a reset removes it and the program creates it again. After the run, every
// file left must be whole.

#include <cstdint>
#include <string>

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
  std::string deltaT;
  const bool hadDeltaT = fuzzing::readWholeFile(deltaTFileName, deltaT);
  fuzzing::clearDirectory();
  if (hadDeltaT) fuzzing::writeWholeFile(deltaTFileName, deltaT);

  fuzzing::runDialogue(fuzzing::bytes(data, size));

  fuzzing::checkFilesAfterRun(nullptr, nullptr, nullptr, freshDeltaT);
  return 0;
}
