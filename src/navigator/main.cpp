// Talvenor: celestial navigation at sea, from sextant sights to a running fix.
// Reads the keyboard from standard input and writes its screens to standard
// output; keeps its files in the working directory.

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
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

// Ends the run when the memory has run out: a bad_alloc that no one
// catches, or an exception that could not even be made, as no memory was left
// for it (the only ways this program ends in std::terminate). The line is
// written straight to the screen, since nothing more can be asked of the
// memory. The files stay as they were, for every write replaces a file whole
// or not at all. Anything else aborts as it would have.
[[noreturn]] void stopWhenOutOfMemory() {
  bool outOfMemory = true;
  if (const std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
    } catch (...) {
      outOfMemory = false;
    }
  }
  if (!outOfMemory) std::abort();
  static constexpr char said[] =
      "\n ??? Out of memory: Talvenor stops here. Its files are as they were.\n";
  std::cout.flush();
  std::size_t done = 0;
  while (done < sizeof said - 1) {
    const ssize_t n = ::write(STDOUT_FILENO, said + done, sizeof said - 1 - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::_exit(1);
}

}  // namespace

int main() {
  std::set_terminate(stopWhenOutOfMemory);
  std::ios::sync_with_stdio(false);
  DescriptorInput input(STDIN_FILENO);
  std::istream in(&input);
  talvenor::Console con(in, std::cout, ::isatty(STDIN_FILENO) == 1);
  const int status = talvenor::runTalvenor(con);
  std::cout.flush();
  return status;
}
