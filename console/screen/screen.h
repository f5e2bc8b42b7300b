#pragma once
// The 80x25 character screen: a grid of cells, each a code-page-437 byte and
// a colour attribute. Every drawing routine of both programs writes into this
// grid; a back end shows it on a terminal or keeps it for tests.
#include <array>
#include <cstdint>
#include <string>

namespace con {

constexpr int screen_rows = 25;
constexpr int screen_cols = 80;

// A colour attribute packed as on the colour text screen: foreground 0-15 in
// the low four bits, background 0-7 in bits 4-6, blink in bit 7.
struct Attr {
  uint8_t value = 0x07;

  static constexpr Attr make(int fg, int bg, bool blink) {
    return Attr{static_cast<uint8_t>((fg & 15) | ((bg & 7) << 4) | (blink ? 0x80 : 0))};
  }
  constexpr int fg() const { return value & 15; }
  constexpr int bg() const { return (value >> 4) & 7; }
  constexpr bool blink() const { return (value & 0x80) != 0; }
  constexpr bool operator==(const Attr&) const = default;
};

struct Cell {
  uint8_t ch = ' ';
  Attr attr{};
  constexpr bool operator==(const Cell&) const = default;
};

// A screen position counted from 1, as the programs use it.
struct rccoord {
  int16_t row = 1;
  int16_t col = 1;
  constexpr bool operator==(const rccoord&) const = default;
};

class Screen {
 public:
  Screen() { clear(Attr{}); }

  void clear(Attr attr);
  const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
  void put(int row, int col, Cell cell) { cells_[index(row, col)] = cell; }

  // The characters of one row (1-based) as code-page-437 bytes.
  std::string row_bytes(int row) const;
  // The same row as UTF-8 glyphs.
  std::string row_text(int row) const;
  // `len` characters of a row from column `col`, as UTF-8.
  std::string text_at(int row, int col, int len) const;
  // The attributes of one row, two hexadecimal digits a cell.
  std::string row_attrs(int row) const;
  // The whole screen: 25 text lines as UTF-8, then 25 attribute lines.
  std::string dump() const;

  rccoord cursor{};
  bool cursor_visible = true;

 private:
  static int index(int row, int col) { return (row - 1) * screen_cols + (col - 1); }
  std::array<Cell, screen_rows * screen_cols> cells_{};
};

}  // namespace con
