// Talvenor: celestial navigation at sea, from sextant sights to a running fix.
// Reads the keyboard from standard input and writes its screens to standard
// output; keeps its files in the working directory.

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <streambuf>

#include "core/console.h"
#include "navigator/driver.h"

namespace {

// Standard input read straight from its file descriptor, so that what has
// been typed ahead and buffered can be dropped before a dialogue.
class DescriptorInput : public std::streambuf {
 public:
  explicit DescriptorInput(int fd) : fd_(fd) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t n;
    do {
      n = ::read(fd_, buffer_, sizeof buffer_);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + n);
    return traits_type::to_int_type(*gptr());
  }

 private:
  int fd_;
  char buffer_[4096];
};

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  DescriptorInput input(STDIN_FILENO);
  std::istream in(&input);
  talvenor::Console con(in, std::cout, ::isatty(STDIN_FILENO) == 1);
  const int status = talvenor::runTalvenor(con);
  std::cout.flush();
  return status;
}
