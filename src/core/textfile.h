// Whole-file reading and writing of the small text files the program keeps in
// its working directory. A file is read or written in full within one call,
// and a write never leaves half a file behind: the text goes to a temporary
// file beside the target first, which then takes the target's place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace talvenor {

enum class ReadResult { ok, missing, unreadable };

// Reads the whole file (at most its first megabyte) into `text`. Anything
// but a regular file in its place (a FIFO, a device, a directory) is
// unreadable, and is found so without waiting.
ReadResult readTextFile(const char* path, std::string& text);

// Replaces the file with `text` in one step, keeping the permissions of the
// file it replaces (a new file gets 0666 less the umask). False when it
// cannot be written; the old file is then left as it was.
bool replaceTextFile(const char* path, const std::string& text);

// Creates the file with `text`, with the permissions 0666 less the umask,
// unless a file of that name already exists, in which case it is left
// untouched. False when nothing was created.
bool createTextFile(const char* path, const std::string& text);

// The next line of `text` from `pos` on that holds more than white space,
// without its line end; `pos` moves past it. False when there is none.
bool nextLineWithText(std::string_view text, std::size_t& pos, std::string_view& line);

}  // namespace talvenor
