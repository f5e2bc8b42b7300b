#pragma once
// Small drawing helpers of the lighting screens: coloured text at a place or
// at the cursor, runs of one character, and fields fitted to their width.
#include <cstdint>
#include <string>
#include <string_view>

namespace lighting {

// Ruling characters and the superscript two, as the screen's code page
// holds them.
namespace glyph {
inline constexpr char horizontal = '\xCD';  // double horizontal line
inline constexpr char vertical = '\xBA';    // double vertical line
inline constexpr char tee_down = '\xCB';    // double tee pointing down
inline constexpr char tee_up = '\xCA';      // double tee pointing up
inline constexpr char cross = '\xCE';       // double cross
inline constexpr std::string_view squared = "\xFD";
}  // namespace glyph

// Writes `text` at (row, col) in `colour`; the cursor ends after the text.
void put(int16_t row, int16_t col, std::string_view text, int16_t colour);
// Writes `text` at the cursor in `colour`.
void out(std::string_view text, int16_t colour);
// Writes `text` at (row, col) in `colour` and puts cursor and colour back.
void put_back(int16_t row, int16_t col, std::string_view text, int16_t colour);

std::string repeat(char c, int count);
inline std::string blanks(int count) { return repeat(' ', count); }

// `text` when it fits `width` columns, else `width` stars: a value too wide
// for its field never pushes the rest of the line aside.
std::string fit(std::string text, int width);

// Puts the cursor at (row, col) of the unsigned cursor variables.
void go(uint16_t row, uint16_t col);

}  // namespace lighting
