#pragma once
// printf-style formatting into a string under the "C" conventions. The text
// grows as needed and is never cut; the compiler checks every format
// against its arguments.
//
// This is the old way, kept until its callers move on, since the format is
// read anew at every call. New code writes report fields with con::Columns
// (columns.h) and other numbers with {fmt}, whose formats are checked and
// compiled in:
//   fmt::format(FMT_COMPILE("{:>9.3f}"), x)    the bytes of "%9.3f"
//   fmt::format_to(std::back_inserter(out), FMT_COMPILE("{:>4}"), n)
// {fmt} counts a text's width and precision in UTF-8 characters, printf in
// bytes: a text that may hold bytes above 0x7F is padded or cut by Columns
// or by con::left_aligned / con::right_aligned.
#include <string>

namespace con {

// The formatted text.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Appends the formatted text to `out`.
void append_format(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

}  // namespace con
