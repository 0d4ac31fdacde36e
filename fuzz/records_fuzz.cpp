// Fuzzes the reader of the record files: the fuzz bytes are a record file as
// a navigator might have edited it. Reading it must be defined for any bytes
// and give finite values held to the dialogues' limits; the record read, once
// written, must read back as the same text; and the file functions must read
// and replace a record whole.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/records.h"
#include "fuzzsupport.h"

namespace {

using namespace talvenor;
using fuzzing::check;

bool allFinite(const ObservationRecord& r) {
  for (double x : {r.latitude.minutes, r.longitude.minutes, r.sextant.minutes, r.indexCorrection,
                   r.heightOfEye, r.intercept, r.azimuth, r.reserved, r.line9First, r.line9Second})
    if (!std::isfinite(x)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzing::enterPrivateDirectory(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzing::bytes(data, size);

  ObservationRecord r = testing::defaultRecord1();
  scanRecord(text, r);
  // A number too large for a double does not convert: no value read is
  // infinite, and every record reads back as written.
  check(allFinite(r), "no value read from a record is infinite");
  holdToLimits(1, r);
  const std::string written = formatRecord(r);
  check(fuzzing::isWholeRecord(written), "a record is written as nine whole lines");
  check(testing::showsNoInfinityOrNan(written), "a record holds no inf or nan");
  check(fuzzing::recordRoundTrips(written), "a written record reads back");

  // The same through the files: read the bytes as record 1, write what was
  // read as record 2, and find exactly that text there. The file reader
  // passes over a byte-order mark at the start of the file.
  const std::string mark = "\xEF\xBB\xBF";
  ObservationRecord expected = testing::defaultRecord1();
  scanRecord(text.compare(0, mark.size(), mark) == 0 ? text.substr(mark.size()) : text, expected);
  holdToLimits(1, expected);
  const std::string expectedText = formatRecord(expected);
  fuzzing::clearDirectory();
  fuzzing::writeWholeFile(recordFileName(1), text);
  ObservationRecord fromFile = testing::defaultRecord1();
  check(readRecord(1, fromFile) == ReadResult::ok, "an existing record opens");
  check(formatRecord(fromFile) == expectedText, "the file reads as its text");
  check(writeRecord(2, fromFile), "a record can be written");
  std::string back;
  check(fuzzing::readWholeFile(recordFileName(2), back) && back == expectedText,
        "the record file holds what was written");
  check(!createRecord(2, testing::defaultRecord1()), "an existing record is not created again");
  check(fuzzing::readWholeFile(recordFileName(2), back) && back == expectedText,
        "creating leaves an existing record alone");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    (void)entry;
    ++files;
  }
  check(files == 2, "no temporary file is left behind");
  return 0;
}
