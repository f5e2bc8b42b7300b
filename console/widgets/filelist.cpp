/*
 * Lays file names out in columns, page by page, and turns a click on that listing back into a
 * name. Drawing and click lookup both take their positions from listing_cell, so a change to the
 * geometry moves both together. When a page is full, the writer stops at a question on the message
 * row that a key or a click can answer. The lookup reads the characters on the screen grid and not
 * the names that were passed in, so it needs the listing still on display.
 */
#include "console/widgets/filelist.h"

#include "console/screen/colours.h"
#include "console/screen/cp437.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/text/ascii.h"
#include "console/widgets/mouse_targets.h"

namespace con {

namespace {

constexpr int16_t names_per_column = 20;
constexpr int16_t column_step = 15;

void write_title(const ListingLayout& layout) {
  const int16_t colour = _settextcolor(colour::list_title);
  _settextposition(1, 1);
  _outtext(layout.title);
  _settextcolor(colour);
}

// A name of 15 characters keeps its first 13 and gets "~", which fills the 14 columns exactly.
// listed_name_at relies on that last character to refuse a cut name.
std::string cell_text(const std::string& name) {
  const std::string shown = file_name_for_screen(name);
  std::string text = shown.size() > listing_cell_width ? shown.substr(0, listing_cell_width - 1) + "~" : shown;
  for (char& c : text) c = ascii::control_to_blank(c);
  return text;
}

// A key of the page question, echoed as typed (0 for an extended key), or
// the P or C of the question clicked on, echoed as if typed.
int page_answer() {
  for (;;) {
    const Input in = read_input();
    int c = in.key.first;
    if (in.mouse) {
      const std::optional<int> clicked =
          in.mouse->is_press() ? answer_click(screen(), in.mouse->row, in.mouse->col, "P/C") : std::nullopt;
      if (!clicked) continue;
      c = *clicked;
    }
    // Esc and the 0 of an extended key lie below the blank, so they are returned without an echo.
    if (c >= ' ') {
      const char typed = static_cast<char>(c);
      _outtext(std::string_view(&typed, 1));
    }
    return c;
  }
}

// The page question; true when the user chose to continue.
bool continue_listing() {
  for (;;) {
    _settextposition(row::message, 1);
    // An answer that is not accepted comes back here, and the blanks wipe its echo before the
    // question is written again.
    _outtext(std::string(80, ' '));
    _settextposition(row::message, 1);
    _outtext("There are more files. Pick a file or continue? > P/C ");
    const int c = page_answer();
    if (c == 0) continue;  // an extended key is no answer
    if (c == 'C' || c == 'c') return true;
    if (c == 'P' || c == 'p' || c == key::esc) return false;
  }
}

}  // namespace

ListingCell listing_cell(const ListingLayout& layout, int16_t n) {
  // With 20 names in the first column, n = 20 lands on row 21, column 1. n = 21 gives later = 0,
  // so row 2, column 15, and n = 41 gives later = 20, so row 2, column 30.
  if (n <= layout.first_column_names) return {static_cast<int16_t>(n + 1), 1};
  const int16_t later = static_cast<int16_t>(n - layout.first_column_names - 1);
  return {static_cast<int16_t>(later % names_per_column + 2),
          static_cast<int16_t>((later / names_per_column + 1) * column_step)};
}

std::optional<std::string> listed_name_at(const ListingLayout& layout, const Screen& grid, int row, int col) {
  for (int16_t n = 1; n <= names_per_page(layout); ++n) {
    const ListingCell cell = listing_cell(layout, n);
    // Cells are 14 wide but the later columns start 15 apart, so column 29 belongs to neither the
    // cell at 15 nor the one at 30.
    if (cell.row != row || col < cell.col || col >= cell.col + static_cast<int>(listing_cell_width)) continue;
    std::string name = grid.text_at(cell.row, cell.col, static_cast<int>(listing_cell_width));
    // For an all-blank cell the search gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased and the test below sees it empty.
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.empty() || name.ends_with('~')) return std::nullopt;
    return name;
  }
  return std::nullopt;
}

size_t list_names(const ListingLayout& layout, const std::vector<std::string>& names) {
  _clearscreen();
  write_title(layout);
  int16_t on_page = 0;
  for (const std::string& name : names) {
    // Tested before a name is drawn, so the question comes up only when another name is waiting:
    // on a page of 100, exactly 100 names raise no question and 101 raise one.
    if (on_page == names_per_page(layout)) {
      if (!continue_listing()) break;
      _clearscreen();
      if (layout.title_on_every_page) write_title(layout);
      on_page = 0;
    }
    const ListingCell cell = listing_cell(layout, ++on_page);
    _settextposition(cell.row, cell.col);
    _outtext(cell_text(name));
  }
  return names.size();
}

}  // namespace con
