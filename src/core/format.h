// printf-style formatting into a string of whatever length the values need.
#pragma once

#include <cstdarg>
#include <string>

namespace talvenor {

std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatTextV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

}  // namespace talvenor
