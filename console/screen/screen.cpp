/*
 * Fills the cell grid and reads it back as raw bytes, UTF-8 glyphs or attribute digits, with rows
 * and columns counted from 1.
 */
#include "console/screen/screen.h"

#include "console/screen/cp437.h"

namespace con {

void Screen::clear(Attr attr) { cells_.fill(Cell{' ', attr}); }

std::string Screen::row_bytes(int row) const {
  std::string out;
  for (int col = 1; col <= screen_cols; ++col) out += static_cast<char>(at(row, col).ch);
  return out;
}

std::string Screen::text_at(int row, int col, int len) const {
  std::string out;
  // The text stops at column 80: column 78 with a length of 10 gives three glyphs, which may take
  // more than three bytes.
  for (int c = col; c < col + len && c <= screen_cols; ++c) append_utf8(out, cp437_to_unicode[at(row, c).ch]);
  return out;
}

std::string Screen::row_text(int row) const { return text_at(row, 1, screen_cols); }

std::string Screen::row_attrs(int row) const {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  for (int col = 1; col <= screen_cols; ++col) {
    // The high digit holds blink and background, the low one the foreground: blinking yellow on
    // black is "8e".
    const uint8_t v = at(row, col).attr.value;
    out += hex[v >> 4];
    out += hex[v & 15];
  }
  return out;
}

std::string Screen::dump() const {
  std::string out;
  for (int row = 1; row <= screen_rows; ++row) out += row_text(row) + '\n';
  for (int row = 1; row <= screen_rows; ++row) out += row_attrs(row) + '\n';
  return out;
}

}  // namespace con
