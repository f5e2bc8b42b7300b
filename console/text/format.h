#pragma once
// printf-style formatting into a string under the "C" conventions. The text
// grows as needed and is never cut; the compiler checks every format
// against its arguments.
#include <string>

namespace con {

// The formatted text.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Appends the formatted text to `out`.
void append_format(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

}  // namespace con
