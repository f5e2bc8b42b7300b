#pragma once
// Text helpers of the lighting file formats: printf-style appending under
// the "C" conventions, fixed column windows, blank-delimited words and plain
// decimal numbers (no sign unless asked for, no exponent, inf, nan or hex).
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace lighting {

// Appends printf-formatted text to `out` (formats of this program only).
template <typename... Values>
void append_format(std::string& out, const char* format, Values... values) {
  char text[256];
  const int n = std::snprintf(text, sizeof text, format, values...);
  if (n <= 0) return;
  if (static_cast<size_t>(n) < sizeof text) {
    out.append(text, static_cast<size_t>(n));
    return;
  }
  std::string wide(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(wide.data(), wide.size(), format, values...);
  out.append(wide.data(), static_cast<size_t>(n));
}

// The characters of `line` from column `start` (0-based) on, at most
// `count` of them; empty when the line is shorter.
std::string_view window(std::string_view line, size_t start, size_t count = std::string_view::npos);

// Copies into `dest` the first blank-delimited word within the `num`
// characters that start at `src` (leading blanks count against `num`).
void find_data(std::string& dest, std::string_view src, int num);

// A blank-delimited word of a line and the column where it starts.
struct word_at {
  std::string_view text;
  size_t column;
};

// The word that starts at or after `column`; empty, at the line's end, when
// there is none.
word_at word_from(std::string_view line, size_t column);

// Walks the words of a line from left to right.
class word_cursor {
 public:
  explicit word_cursor(std::string_view line, size_t column = 0) : line_(line), column_(column) {}
  word_at next() { return from(column_); }
  word_at from(size_t column) {
    const word_at w = word_from(line_, column);
    column_ = w.column + w.text.size();
    return w;
  }
  word_at peek() const { return word_from(line_, column_); }

 private:
  std::string_view line_;
  size_t column_;
};

// `text` without leading and trailing blanks.
std::string_view trim_blanks(std::string_view text);

// Reads a plain decimal number (digits with an optional fraction; with
// `allow_sign` an optional leading + or -) that fills all of `text`.
// False, leaving `value` alone, for anything else.
bool parse_plain_number(std::string_view text, double& value, bool allow_sign = false);

// The first blank-delimited word of `text` read as a plain number; 0 when
// there is none or it is not a plain number.
double number_in(std::string_view text, bool allow_sign = false);

// Whole non-negative number of the first word of `text`, limited to
// `largest`; `empty` when there is no word or it is not a whole number.
int64_t whole_in(std::string_view text, int64_t largest, int64_t empty);

}  // namespace lighting
