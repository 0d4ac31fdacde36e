#include "textfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "numscan.h"

namespace talvenor {

namespace {

// The byte-order mark that some editors write at the start of a UTF-8 file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Every file is made with these permissions, less the user's umask, which the
// system takes off as for a file that any program creates.
constexpr mode_t newFileMode = 0666;

// What a complete file is named before it takes the target's place: the
// target's name, this mark and a number.
constexpr std::string_view leftoverMark = ".new-";

// A file descriptor, closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes it now; false when the close reports an error (a write that failed late).
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The directory that holds `path`, and the name of `path` in it (a name
// without a slash is in the working directory).
std::string directoryOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  return std::string(slash == 0 ? "/" : path.substr(0, slash));
}

std::string_view nameIn(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Writes all of `text` and syncs it to the disk.
bool writeAll(int fd, std::string_view text) {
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

// Syncs the directory after a name was made or moved in it: without this the
// new name can be lost on a power cut, though the file's data were synced. A
// directory that cannot be opened for reading cannot be synced, and the name
// stands as the system keeps it.
bool syncDirectory(const std::string& directory) {
  Descriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return true;
  return ::fsync(fd.get()) == 0 || errno == EINVAL;
}

// The permissions of the regular file at `path`, which a file written there
// keeps; nothing where there is none (a new file gets newFileMode).
std::optional<mode_t> permissionsOf(const char* path) {
  struct stat status;
  if (::stat(path, &status) == 0 && S_ISREG(status.st_mode)) return status.st_mode & 0777;
  return std::nullopt;
}

// Writes `text`, synced, to the new file `fd`, with the permissions `kept`
// where a file's are kept.
bool fill(int fd, std::string_view text, std::optional<mode_t> kept) {
  return (!kept || ::fchmod(fd, *kept) == 0) && writeAll(fd, text);
}

// An unnamed file in `directory` that holds `text`; invalid where the file
// system has no unnamed files, or the text could not be written.
Descriptor writeUnnamed(const std::string& directory, std::string_view text,
                        std::optional<mode_t> kept) {
  Descriptor fd(::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, newFileMode));
  if (fd.valid() && !fill(fd.get(), text, kept)) return Descriptor();
  return fd;
}

// Gives the unnamed file `fd` the name `name`, which must not be taken
// (EEXIST then). Fails also where /proc is not mounted.
bool giveName(int fd, const char* name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
}

// The name a complete unnamed file takes before it moves into the place of
// `path`: the number of its inode, which no other file in the directory has,
// makes it unique.
std::string leftoverName(const char* path, int fd) {
  struct stat status;
  if (::fstat(fd, &status) != 0) return {};
  return std::string(path) + std::string(leftoverMark) + std::to_string(status.st_ino);
}

bool isLeftoverOf(std::string_view entry, std::string_view target) {
  if (entry.size() <= target.size() + leftoverMark.size() || !entry.starts_with(target))
    return false;
  entry.remove_prefix(target.size());
  if (!entry.starts_with(leftoverMark)) return false;
  entry.remove_prefix(leftoverMark.size());
  return std::all_of(entry.begin(), entry.end(), isDigit);
}

// A name for a temporary file beside `path`: its name and six random letters
// and digits. Creating it exclusively makes any name safe; the randomness only
// spares a retry.
std::string temporaryName(const char* path) {
  static constexpr std::string_view symbols =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static unsigned long long count = 0;
  unsigned char bytes[6];
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    // Without randomness the process and a count still make names that seldom meet.
    const unsigned long long seed = (static_cast<unsigned long long>(::getpid()) << 24) ^ ++count;
    for (std::size_t i = 0; i < sizeof bytes; ++i)
      bytes[i] = static_cast<unsigned char>(seed >> (8 * i));
  }
  std::string temp = std::string(path) + ".";
  for (unsigned char b : bytes) temp += symbols[b % symbols.size()];
  return temp;
}

// Where the file system has no unnamed files: writes `text` to a new file
// under a temporary name beside `path`, which goes to `temp`.
bool writeTemporary(const char* path, std::string_view text, std::optional<mode_t> kept,
                    std::string& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = temporaryName(path);
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool written = fill(fd.get(), text, kept);
    if (fd.close() && written) return true;
    ::unlink(temp.c_str());
    return false;
  }
  return false;
}

}  // namespace

ReadResult readTextFile(const char* path, std::string& text) {
  text.clear();
  // Opened without waiting, so that a FIFO or a device in the file's place
  // cannot hold the program up; only a regular file is read.
  Descriptor fd(::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid()) return errno == ENOENT ? ReadResult::missing : ReadResult::unreadable;
  struct stat status;
  if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return ReadResult::unreadable;
  // One byte more than is kept tells a file that is longer.
  char chunk[4096];
  while (text.size() <= maxFileSize) {
    const std::size_t wanted = std::min(sizeof chunk, maxFileSize + 1 - text.size());
    const ssize_t n = ::read(fd.get(), chunk, wanted);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return ReadResult::unreadable;
    }
    text.append(chunk, static_cast<std::size_t>(n));
  }
  ReadResult result = ReadResult::ok;
  if (text.size() > maxFileSize) {
    // The line cut at the limit is not read: 2025 10 must not stand for
    // 2025 100.5.
    const std::size_t lastEnd = text.rfind('\n', maxFileSize - 1);
    text.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    result = ReadResult::cut;
  }
  if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
  return result;
}

bool replaceTextFile(const char* path, const std::string& text) {
  const std::optional<mode_t> kept = permissionsOf(path);
  const std::string directory = directoryOf(path);
  if (Descriptor fd = writeUnnamed(directory, text, kept); fd.valid()) {
    // The complete file takes a name of its own beside the target, then the
    // target's place. It is locked until then, so that a run killed in that
    // instant leaves a name that a later write can tell from one another
    // running program is about to move, and remove.
    if (::flock(fd.get(), LOCK_EX) == 0) {
      removeLeftovers(path);
      const std::string leftover = leftoverName(path, fd.get());
      if (!leftover.empty() && giveName(fd.get(), leftover.c_str())) {
        if (::rename(leftover.c_str(), path) == 0) return syncDirectory(directory);
        ::unlink(leftover.c_str());
        return false;
      }
    }
  }
  std::string temp;
  if (!writeTemporary(path, text, kept, temp)) return false;
  if (::rename(temp.c_str(), path) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return syncDirectory(directory);
}

bool createTextFile(const char* path, const std::string& text) {
  const std::string directory = directoryOf(path);
  if (Descriptor fd = writeUnnamed(directory, text, std::nullopt); fd.valid()) {
    // Named once complete; a link fails when the name is taken, so an
    // existing file is never replaced.
    if (giveName(fd.get(), path)) return syncDirectory(directory);
    if (errno == EEXIST) return false;
  }
  std::string temp;
  if (!writeTemporary(path, text, std::nullopt, temp)) return false;
  // A hard link appears complete or not at all, and fails when the name is
  // taken.
  bool placed = ::link(temp.c_str(), path) == 0;
  if (placed) {
    ::unlink(temp.c_str());
  } else if (errno != EEXIST) {
    // Where hard links are not supported, a rename that refuses to replace a
    // file does the same; where that is not supported either, a plain rename
    // once the name is found free. A program that created the file in
    // between would find it replaced by one as complete as its own; a file
    // written in place could be left half written.
    placed = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path, RENAME_NOREPLACE) == 0;
    struct stat status;
    if (!placed && errno != EEXIST && ::lstat(path, &status) != 0 && errno == ENOENT)
      placed = ::rename(temp.c_str(), path) == 0;
  }
  if (placed) return syncDirectory(directory);
  ::unlink(temp.c_str());
  return false;
}

void removeLeftovers(const char* path) {
  DIR* directory = ::opendir(directoryOf(path).c_str());
  if (directory == nullptr) return;
  const int at = ::dirfd(directory);
  const std::string_view target = nameIn(path);
  while (const dirent* entry = ::readdir(directory)) {
    if (!isLeftoverOf(entry->d_name, target)) continue;
    // Locked, it belongs to a program that is about to move it; the name is
    // removed only while it still stands for the file found unlocked.
    Descriptor fd(
        ::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened, named;
    if (fd.valid() && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 &&
        ::fstat(fd.get(), &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::fstatat(at, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
      ::unlinkat(at, entry->d_name, 0);
  }
  ::closedir(directory);
}

bool nextLineWithText(std::string_view text, std::size_t& pos, std::string_view& line) {
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    line = text.substr(pos, end - pos);
    pos = end < text.size() ? end + 1 : end;
    if (!isBlank(line)) return true;
  }
  return false;
}

bool isBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), isSpace); }

}  // namespace talvenor
