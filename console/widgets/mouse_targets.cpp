#include "console/widgets/mouse_targets.h"

#include <string>
#include <string_view>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/rows.h"

namespace con {

namespace {

constexpr Attr key_colour = Attr::make(colour::value, colour::black, false);

bool is_key_cell(const Screen& grid, int row, int col) { return grid.at(row, col).attr == key_colour; }

// The frame lines that part the entries of a bar.
bool is_separator(uint8_t ch) { return ch == 0xB3 || ch == 0xBA; }

// The first column of the entry that holds `col`, 0 when none does.
int entry_start(const Screen& grid, int row, int col) {
  for (int c = col; c >= 1; --c) {
    if (is_separator(grid.at(row, c).ch) && !is_key_cell(grid, row, c)) return 0;
    if (is_key_cell(grid, row, c) && (c == 1 || !is_key_cell(grid, row, c - 1))) return c;
  }
  return 0;
}

// A key name as the bars write it ("Pg Up", "Ctrl-F10") in the key
// script's names ("PgUp", "C-F10").
std::string script_name(std::string_view bar_name) {
  std::string name;
  for (char c : bar_name)
    if (c != ' ') name += c;
  if (name.starts_with("Ctrl-")) name = "C-" + name.substr(5);
  return name;
}

std::optional<KeyPress> key_named(std::string_view bar_name) {
  const std::string name = script_name(bar_name);
  if (name.empty()) return std::nullopt;
  const std::string bytes = key_script('<' + name + '>');
  if (bytes.size() == 1) return KeyPress{static_cast<unsigned char>(bytes[0]), 0};
  if (bytes.size() == 2 && bytes[0] == '\0') return KeyPress{0, static_cast<unsigned char>(bytes[1])};
  return std::nullopt;
}

// The column after the key name of the entry at `start`.
int name_end(const Screen& grid, int row, int start) {
  int end = start;
  while (end <= screen_cols && is_key_cell(grid, row, end)) ++end;
  return end;
}

// The last column of the entry: before a frame line or the next key name;
// the last entry of a row ends with its last character.
int entry_last(const Screen& grid, int row, int start) {
  for (int c = name_end(grid, row, start); c <= screen_cols; ++c)
    if (is_separator(grid.at(row, c).ch) || is_key_cell(grid, row, c)) return c - 1;
  int last = screen_cols;
  while (last > start && grid.at(row, last).ch == ' ') --last;
  return last;
}

}  // namespace

std::optional<KeyPress> command_bar_key(const Screen& grid, int row, int col) {
  if (row < row::command_bar_first || row > row::last || col < 1 || col > screen_cols) return std::nullopt;
  const int start = entry_start(grid, row, col);
  if (start == 0 || col > entry_last(grid, row, start)) return std::nullopt;
  return key_named(grid.text_at(row, start, name_end(grid, row, start) - start));
}

std::optional<int> answer_click(const Screen& grid, int row, int col, std::string_view answers) {
  if (row < 1 || row > screen_rows || col < 1 || col > screen_cols) return std::nullopt;
  const char ch = static_cast<char>(grid.at(row, col).ch);
  const size_t at = ch == '/' ? std::string_view::npos : answers.find(ch);
  if (at == std::string_view::npos) return std::nullopt;
  const int first = col - static_cast<int>(at);
  if (first < 1 || first + static_cast<int>(answers.size()) - 1 > screen_cols) return std::nullopt;
  if (grid.text_at(row, first, static_cast<int>(answers.size())) != answers) return std::nullopt;
  return static_cast<unsigned char>(ch);
}

}  // namespace con
