#pragma once
// Reading UTF-8 one character at a time, for texts whose bytes come from
// anywhere (file names, file fields) and must be shown or written as text.
#include <cstddef>
#include <string>
#include <string_view>

namespace con {

// The character at the start of a text, or the bytes there that start none.
struct Utf8Char {
  size_t length;           // bytes it takes; at least 1
  bool valid;              // false: the bytes start no valid character
  char32_t code_point;     // for a valid character
  bool cut_short = false;  // not valid only because the text ends inside it
};

// The first character of `text` (not empty). Bytes that start no valid
// character are read as far as they could begin one, so that a character
// cut short is one invalid run, and a byte that can begin none (80..BF
// alone, C0, C1, F5..FF) is a run of its own; the next character starts
// after the run. Overlong forms, surrogates and code points beyond
// U+10FFFF are invalid.
Utf8Char first_utf8_char(std::string_view text);

// Whether every byte of `text` belongs to a valid character.
bool is_utf8(std::string_view text);

// `text` with each invalid run of bytes (as first_utf8_char reads them)
// replaced by U+FFFD.
std::string with_replacements(std::string_view text);

// Appends the UTF-8 encoding of `cp`.
void append_utf8(std::string& out, char32_t cp);

}  // namespace con
