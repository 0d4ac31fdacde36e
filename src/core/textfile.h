// Whole-file reading and writing of the small text files the program keeps in
// its working directory. A file is read or written in full within one call,
// and a write never leaves half a file, nor a temporary file, behind: the
// text goes to an unnamed file beside the target first, which gets its name
// only once it is complete and synced, and the directory is synced after.
// (Where the file system has no unnamed files, the text goes to a temporary
// file named like the target with six letters added, which a run killed
// while writing it leaves behind.)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace talvenor {

// The most of a file that is read, in bytes (1 MiB). The program's files hold
// a few hundred bytes; a longer file was not written by it.
inline constexpr std::size_t maxFileSize = std::size_t{1} << 20;

enum class ReadResult {
  ok,
  cut,  // longer than maxFileSize: only the whole lines within it were read
  missing,
  unreadable,
};

// Whether the file was read, whole or cut.
constexpr bool wasRead(ReadResult r) { return r == ReadResult::ok || r == ReadResult::cut; }

// Reads the whole file into `text`, without the UTF-8 byte-order mark that
// some editors put at its start. Of a file longer than maxFileSize only the
// lines that end within its first maxFileSize bytes are read, and the result
// says so: the line cut at the limit is not read at all, so that its start
// cannot pass for a whole line. Anything but a regular file in its place (a
// FIFO, a device, a directory) is unreadable, and is found so without
// waiting.
ReadResult readTextFile(const char* path, std::string& text);

// Replaces the file with `text` in one step, keeping the permissions of the
// file it replaces (a new file gets 0666 less the umask). False when it
// cannot be written; the old file is then left as it was.
bool replaceTextFile(const char* path, const std::string& text);

// Creates the file with `text`, with the permissions 0666 less the umask,
// unless a file of that name already exists, in which case it is left
// untouched. False when nothing was created.
bool createTextFile(const char* path, const std::string& text);

// Removes what a run killed in the instant between naming a complete file
// and moving it into the place of `path` left beside it. A leftover that
// another running program still holds stays.
void removeLeftovers(const char* path);

// The next line of `text` from `pos` on that holds more than white space,
// without its line end; `pos` moves past it. False when there is none.
bool nextLineWithText(std::string_view text, std::size_t& pos, std::string_view& line);

// Whether `text` holds nothing but white space (blanks, tabs, line ends).
bool isBlank(std::string_view text);

}  // namespace talvenor
