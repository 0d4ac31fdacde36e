#include "textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "numscan.h"

namespace talvenor {

namespace {

constexpr std::size_t maxFileSize = 1 << 20;

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return ::fsync(fd) == 0 || errno == EINVAL;
}

// The permissions of a new file: 0666 less the user's umask, as any program
// that creates a file gives it. The umask can only be read by setting it, so
// it is set back at once.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The permissions that a file written to `path` gets: those of the file it
// replaces, or those of a new file where there is none.
mode_t modeFor(const char* path) {
  struct stat status;
  if (::stat(path, &status) == 0 && S_ISREG(status.st_mode)) return status.st_mode & 0777;
  return newFileMode();
}

// Writes `text` to a new temporary file beside `path` with the permissions
// `mode` (mkstemp makes it readable by its owner alone); its name goes to
// `temp`.
bool writeTemporary(const char* path, const std::string& text, mode_t mode, std::string& temp) {
  temp = std::string(path) + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, text);
  const bool closed = ::close(fd) == 0;
  if (written && closed) return true;
  ::unlink(temp.c_str());
  return false;
}

}  // namespace

ReadResult readTextFile(const char* path, std::string& text) {
  text.clear();
  // Opened without waiting, so that a FIFO or a device in the file's place
  // cannot hold the program up; only a regular file is read.
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno == ENOENT ? ReadResult::missing : ReadResult::unreadable;
  struct stat status;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return ReadResult::unreadable;
  }
  char chunk[4096];
  ReadResult result = ReadResult::ok;
  while (text.size() < maxFileSize) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result = ReadResult::unreadable;
      break;
    }
    text.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (text.size() > maxFileSize) text.resize(maxFileSize);
  return result;
}

bool replaceTextFile(const char* path, const std::string& text) {
  std::string temp;
  if (!writeTemporary(path, text, modeFor(path), temp)) return false;
  if (::rename(temp.c_str(), path) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

bool createTextFile(const char* path, const std::string& text) {
  std::string temp;
  if (writeTemporary(path, text, newFileMode(), temp)) {
    // A hard link appears complete or not at all, and fails when the name
    // is taken, so an existing file is never replaced.
    if (::link(temp.c_str(), path) == 0) {
      ::unlink(temp.c_str());
      return true;
    }
    // Where hard links are not supported, a rename that refuses to replace
    // a file does the same.
    if (errno != EEXIST &&
        ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path, RENAME_NOREPLACE) == 0)
      return true;
    const int error = errno;
    ::unlink(temp.c_str());
    if (error == EEXIST) return false;
  }
  // Where neither is supported, create the file exclusively instead.
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = writeAll(fd, text);
  const bool closed = ::close(fd) == 0;
  if (written && closed) return true;
  ::unlink(path);
  return false;
}

bool nextLineWithText(std::string_view text, std::size_t& pos, std::string_view& line) {
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    line = text.substr(pos, end - pos);
    pos = end < text.size() ? end + 1 : end;
    for (char c : line)
      if (!isSpace(c)) return true;
  }
  return false;
}

}  // namespace talvenor
