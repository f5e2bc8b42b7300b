/*
 * Turns keys on the wall screen into edits of the project, redrawn fields and cursor moves. Above
 * first_grid_row the header functions work out a header_step, which take_header_step carries out;
 * on the grid the cell functions find the cell from grid_column and cursor_row in ws.ui, so those
 * must match the cursor before a call. Edits raise flags in ws.ui: data_entered for typed data,
 * results_stale for results that no longer fit. The functions that find an arrow's target change
 * nothing, so wall_arrow_place can share them with grid_arrow and header_arrow.
 */
#include "envelope/screens/wall_editing.h"

#include <cstring>
#include <optional>
#include <string>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/extreme.h"
#include "envelope/engine/field_rules.h"
#include "envelope/engine/project.h"
#include "envelope/file/report.h"
#include "envelope/screens/city_entry.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/wall_checks.h"
#include "envelope/screens/wall_screen.h"
#include "envelope/screens/workspace.h"

namespace envelope {

namespace {

using con::colour::value;

constexpr int16_t city_col = 9;
constexpr int16_t text_col = 53;  // BUILDING, DATE and FENESTRATION VALUES
constexpr int16_t code_col = 15;
constexpr int16_t floor_col = 19;
constexpr int16_t last_row = first_grid_row + grid_rows - 1;  // DLCF
constexpr int16_t first_cell_col = 10;
constexpr int16_t last_cell_col = 59;  // NW
constexpr int fenestration_width = 8;  // "85 Fund." or "89 Fund."

// ---- Header -------------------------------------------------------------------

// Where a move in the header goes; with `accept_city` the city typed is
// checked first, and the cursor stays on it when it is wrong.
struct header_step {
  int16_t row, col;
  bool accept_city = false;
};

// The floor area on row 3 is a stop only in the extreme-climate mode; otherwise CODE is followed
// by BUILDING.
header_step code_or_floor(const project& p) {
  return p.extreme_climate ? header_step{3, floor_col} : header_step{1, text_col};
}

// The ORVECA edition does not offer the fenestration choice, so there DATE is the header field
// next to the grid.
header_step header_from_grid(const project& p) {
  return p.orveca_edition ? header_step{2, text_col} : header_step{3, text_col};
}

header_step grid_or_fenestration(const project& p) {
  return p.orveca_edition ? header_step{first_grid_row, first_cell_col} : header_step{3, text_col};
}

// Enter and Down in the header.
std::optional<header_step> next_header_step(const project& p, int16_t row, int16_t col) {
  // Column 40 splits the header into halves. Enter walks down the left one and then the right:
  // CITY (1, 9), CODE (2, 15), the floor area (3, 19) in the extreme-climate mode, BUILDING (1,
  // 53), DATE (2, 53), the fenestration choice (3, 53) outside the ORVECA edition, then the first
  // grid cell. Only the step out of CITY asks for the city to be checked.
  if (row == 1 && col < 40) return header_step{2, code_col, true};
  if (row == 1) return header_step{2, text_col};
  if (row == 2 && col < 40) return code_or_floor(p);
  if (row == 2) return grid_or_fenestration(p);
  if (row == 3 && col < 40) return header_step{1, text_col};
  if (row == 3) return header_step{first_grid_row, first_cell_col};
  return std::nullopt;
}

// Up from BUILDING crosses to the bottom field of the left half, the reverse of Enter; the other
// moves stay in their half, and from CITY there is none.
std::optional<header_step> header_up_step(const project& p, int16_t row, int16_t col) {
  if (row == 1 && col >= 40) return p.extreme_climate ? header_step{3, floor_col} : header_step{2, code_col};
  if (row == 2) return header_step{1, col < 40 ? city_col : text_col};
  if (row == 3) return header_step{2, col < 40 ? code_col : text_col};
  return std::nullopt;
}

std::optional<header_step> header_right_step(const project& p, int16_t row, int16_t col) {
  // This test has to come before the single-column step below: from column 12 on, the cursor
  // leaves CITY for BUILDING and the city is checked, while at 9 to 11 it only moves one column
  // on.
  if (row == 1 && col >= 12 && col <= 39) return header_step{1, text_col, true};
  if (row == 2 && col == code_col) return header_step{2, text_col};
  if ((row == 1 || row == 2) && col < 78) return header_step{row, static_cast<int16_t>(col + 1)};
  if (row == 3 && col == floor_col) return p.orveca_edition ? header_step{2, text_col} : header_step{3, text_col};
  return std::nullopt;
}

std::optional<header_step> header_left_step(const project& p, int16_t row, int16_t col) {
  // The exact matches on column 53 come first, so Left at the start of BUILDING or DATE jumps to
  // the left half; from 54 on, the last rule steps back one column.
  if (row == 1 && col == text_col) return header_step{1, city_col};
  if (row == 2 && col == text_col) return header_step{2, code_col};
  if (row == 3 && col == text_col) {
    if (p.extreme_climate) return header_step{3, floor_col};
    return std::nullopt;
  }
  if ((row == 1 && col >= 10) || (row == 2 && col >= 16)) return header_step{row, static_cast<int16_t>(col - 1)};
  return std::nullopt;
}

std::optional<header_step> header_arrow_step(const project& p, int16_t row, int16_t col, int16_t scan) {
  switch (scan) {
    case con::scan::down:
      return next_header_step(p, row, col);
    case con::scan::up:
      return header_up_step(p, row, col);
    case con::scan::right:
      return header_right_step(p, row, col);
    case con::scan::left:
      return header_left_step(p, row, col);
    default:
      return std::nullopt;
  }
}

// A refused city keeps the user on CITY: the requested target is dropped, the cursor returns to
// column 9 and data_entered is not set here.
void accept_city_then(workspace& ws, int16_t row, int16_t col) {
  if (accept_city_on_screen(ws) == 0) {
    ws.ui.data_entered = 1;
    move_cursor(ws, row, col);
  } else {
    move_cursor(ws, 1, city_col);
  }
}

void take_header_step(workspace& ws, std::optional<header_step> step) {
  if (!step) return;
  if (step->accept_city)
    accept_city_then(ws, step->row, step->col);
  else
    move_cursor(ws, step->row, step->col);
}

// The header text under the cursor: CITY, BUILDING or DATE.
struct header_text {
  input_field field = input_field::code;
  char* text = nullptr;  // none under the cursor
  int16_t first_col = 0;
};

// Gives a null text when the cursor is on none of the three texts; callers must test that before
// using the field, which then holds only its default.
header_text text_at_cursor(workspace& ws) {
  if (on_city_field(ws)) return {input_field::city, ws.proj.city_text, city_col};
  if (ws.ui.cursor_row == 1 && ws.ui.cursor_col >= text_col)
    return {input_field::building, ws.proj.building_text, text_col};
  if (ws.ui.cursor_row == 2 && ws.ui.cursor_col >= text_col) return {input_field::date, ws.proj.date_text, text_col};
  return {};
}

// ---- Grid -------------------------------------------------------------------------

int cell_orientation(workspace& ws) { return ws.ui.grid_column - 1; }
int cell_row(workspace& ws) { return ws.ui.cursor_row - first_grid_row; }
// Cells are five characters wide and seven columns apart: N covers columns 10 to 14, the next
// orientation 17 to 21 and NW 59 to 63, with two gap columns between neighbours.
int16_t cell_first_col(int o) { return static_cast<int16_t>(first_cell_col + 7 * o); }
char* current_cell(workspace& ws) { return ws.proj.wall_text[cell_orientation(ws)][cell_row(ws)]; }

bool reachable_row(const workspace& ws, int16_t row) {
  if (!ws.proj.extreme_climate) return row >= first_grid_row && row <= last_row;
  // These are screen rows, not grid indexes. row_below and row_above skip the others, so Down from
  // row 7 goes to 11.
  return row == 6 || row == 7 || row == 11 || row == 12;
}

// The next reachable grid row down from `row`, or `row` when there is none.
int16_t row_below(const workspace& ws, int16_t row) {
  for (auto r = static_cast<int16_t>(row + 1); r <= last_row; ++r)
    if (reachable_row(ws, r)) return r;
  return row;
}

int16_t row_above(const workspace& ws, int16_t row) {
  for (auto r = static_cast<int16_t>(row - 1); r >= first_grid_row; --r)
    if (reachable_row(ws, r)) return r;
  return row;
}

// Leaving a cell: it is right-justified and shown again; the arrows leave a
// flagged cell blinking as it is.
void leave_cell(workspace& ws, bool by_arrow) {
  const int o = cell_orientation(ws);
  const int r = cell_row(ws);
  if (by_arrow && ws.proj.cell_flag[o][r]) return;
  right_justify_cell(ws.proj.wall_text[o][r]);
  show_cell(ws, o, r);
}

// A cell may hold fewer than five characters; filling it up with spaces lets grid_backspace blank
// a position without writing behind the terminator.
void pad_cell(char* cell) {
  const size_t length = std::strlen(cell);
  for (size_t i = length; i < static_cast<size_t>(cell_width); ++i) cell[i] = ' ';
  cell[cell_width] = '\0';
}

bool copy_allowed(workspace& ws, int o, int r) {
  // An orientation takes a copied value only when its area row has text: row_wl_area governs the
  // rows from row_wall_uo to row_lights, row_gl_area the others.
  const bool wall_row = r >= row_wall_uo && r <= row_lights;
  return !is_blank_text(ws.proj.wall_text[o][wall_row ? row_wl_area : row_gl_area]);
}

// Where an arrow takes the cursor from the first column of a grid cell.
std::optional<con::CursorPlace> grid_arrow_place(const workspace& ws, con::CursorPlace at, int16_t scan) {
  const auto row = static_cast<int16_t>(at.row);
  const int col = at.col;
  switch (scan) {
    case con::scan::down:
      return con::CursorPlace{row_below(ws, row), col};
    case con::scan::up: {
      if (row != first_grid_row) return con::CursorPlace{row_above(ws, row), col};
      const header_step to = header_from_grid(ws.proj);
      return con::CursorPlace{to.row, to.col};
    }
    case con::scan::right:
      // Right from NW wraps to N one row down, and Left from N wraps to NW one row up. Left from
      // the top N cell goes to DATE in either edition, whereas Up there follows header_from_grid.
      if (col < last_cell_col) return con::CursorPlace{row, col + 7};
      if (row_below(ws, row) != row) return con::CursorPlace{row_below(ws, row), first_cell_col};
      return std::nullopt;
    case con::scan::left:
      if (col > 16) return con::CursorPlace{row, col - 7};
      if (row == first_grid_row) return con::CursorPlace{2, text_col};
      return con::CursorPlace{row_above(ws, row), last_cell_col};
    default:
      return std::nullopt;
  }
}

std::string blanks(input_field field) { return std::string(static_cast<size_t>(rule_of(field).width), ' '); }

}  // namespace

void move_cursor(workspace& ws, int16_t row, int16_t col) {
  ws.ui.cursor_row = row;
  ws.ui.cursor_col = col;
  restore_cursor(ws);
}

// The CITY field and the place after its last character.
bool on_city_field(workspace& ws) {
  return ws.ui.cursor_row == 1 && ws.ui.cursor_col >= city_col &&
         ws.ui.cursor_col <= city_col + rule_of(input_field::city).width;
}

// The first key replaces the number and the site name behind it on the
// screen; the key that fills the field accepts the city.
void type_city_digit(workspace& ws, char ch) {
  ws.ui.results_stale = 1;
  const int position = ws.ui.cursor_col - city_col;
  const entry_outcome outcome = enter_field_key(ws.proj, input_field::city, position, ch);
  if (outcome == entry_outcome::refused) return;
  if (position == 0) put_text(1, city_col, value, std::string(34, ' ').c_str());
  put_text(1, ws.ui.cursor_col, value, std::string(1, ch).c_str());
  if (outcome == entry_outcome::filled) {
    accept_city_then(ws, 2, code_col);
    return;
  }
  move_cursor(ws, 1, static_cast<int16_t>(ws.ui.cursor_col + 1));
}

// Serves BUILDING and DATE, whose positions count from column 53; CITY keys belong in
// type_city_digit. These two texts do not set results_stale, so typing here leaves shown results
// standing.
void type_text_char(workspace& ws, char ch) {
  const header_text field = text_at_cursor(ws);
  const int position = ws.ui.cursor_col - text_col;
  if (field.text == nullptr || enter_field_key(ws.proj, field.field, position, ch) == entry_outcome::refused) return;
  if (position == 0) put_text(ws.ui.cursor_row, text_col, value, blanks(field.field).c_str());
  put_text(ws.ui.cursor_row, ws.ui.cursor_col, value, std::string(1, ch).c_str());
  ws.ui.data_entered = 1;
  move_cursor(ws, ws.ui.cursor_row, static_cast<int16_t>(ws.ui.cursor_col + 1));
}

void type_code(workspace& ws, char ch) {
  ws.ui.results_stale = 1;
  const entry_outcome outcome = choose_field_value(ws.proj, input_field::code, 0, ch);
  show_code_label(ws);
  if (outcome != entry_outcome::refused) {
    ws.ui.data_entered = 1;
    take_header_step(ws, code_or_floor(ws.proj));
    return;
  }
  move_cursor(ws, 2, code_col);
  wall_message(ws, "Illegal CODE:  Please enter H, C, or B.", con::colour::message);
}

void type_fenestration(workspace& ws, char ch) {
  if (ws.proj.orveca_edition) return;
  // Space flips the choice, 9 and 5 pick it directly, and any other key returns before a flag is
  // set. In the extreme-climate mode the prescriptive check then runs again at once with the new
  // choice.
  if (ch == ' ')
    ws.proj.fenestration_89 = ws.proj.fenestration_89 ? 0 : 1;
  else if (ch == '9')
    ws.proj.fenestration_89 = 1;
  else if (ch == '5')
    ws.proj.fenestration_89 = 0;
  else
    return;
  show_fenestration_choice(ws);
  ws.ui.results_stale = 1;
  ws.ui.data_entered = 1;
  restore_cursor(ws);
  if (ws.proj.extreme_climate) prescriptive_on_screen(ws);
}

// Flags from the last check are cleared and the check is run again after the key, so the blinking
// cells or the criteria column follow the class without a separate F9.
void type_floor_area(workspace& ws, char ch) {
  if (!ws.proj.extreme_climate) return;
  unblink_flagged_cells(ws);
  type_floor_area_class(ws.proj, ch);
  show_floor_area_field(ws);
  ws.ui.results_stale = 1;
  restore_cursor(ws);
  prescriptive_on_screen(ws);
}

void delete_header_char(workspace& ws, int16_t at_cursor) {
  const header_text field = text_at_cursor(ws);
  if (field.text == nullptr) return;
  if (!at_cursor) {
    if (ws.ui.cursor_col == field.first_col) return;
    --ws.ui.cursor_col;
  }
  const auto index = static_cast<size_t>(ws.ui.cursor_col - field.first_col);
  const size_t length = std::strlen(field.text);
  // With the text ABC, index 1 and length 3, two bytes move down, C and the terminator, giving AC.
  // At or behind the end of the text nothing is removed, and only the cursor may have moved.
  if (index < length) std::memmove(field.text + index, field.text + index + 1, length - index);
  put_text(ws.ui.cursor_row, field.first_col, value, (std::string(field.text) + " ").c_str());
  if (field.text == ws.proj.city_text)
    ws.ui.results_stale = 1;  // the results were those of the city as it was
  else
    ws.ui.data_entered = 1;
  restore_cursor(ws);
}

void erase_code(workspace& ws) {
  ws.proj.code_char = ' ';
  show_code_label(ws);
  ws.ui.results_stale = 1;
  restore_cursor(ws);
}

void next_header_field(workspace& ws) {
  take_header_step(ws, next_header_step(ws.proj, ws.ui.cursor_row, ws.ui.cursor_col));
}

void header_arrow(workspace& ws, int16_t scan) {
  take_header_step(ws, header_arrow_step(ws.proj, ws.ui.cursor_row, ws.ui.cursor_col, scan));
}

void type_cell_char(workspace& ws, char ch) {
  if (ws.ui.cell_offset == 6 || ws.ui.cell_offset == 0) return;  // between two cells
  if (ws.ui.results_shown) ws.ui.results_stale = 1;
  const int o = cell_orientation(ws);
  const int r = cell_row(ws);
  const int position = ws.ui.cell_offset - 1;
  if (enter_cell_key(ws.proj, o, r, position, ch) == entry_outcome::refused) return;
  if (position == 0) put_text(ws.ui.cursor_row, cell_first_col(o), value, blanks(grid_field(r)).c_str());
  put_text(ws.ui.cursor_row, ws.ui.cursor_col, value, std::string(1, ch).c_str());
  ws.ui.data_entered = 1;
  move_cursor(ws, ws.ui.cursor_row, static_cast<int16_t>(ws.ui.cursor_col + 1));
}

void grid_backspace(workspace& ws) {
  if (ws.ui.cell_offset == 1) {
    // From the first column of a cell, Backspace goes to the cell on the left, from 17 to 10 for
    // example, and deletes nothing; in N it does nothing.
    if (ws.ui.grid_column == 1) return;
    leave_cell(ws, false);
    move_cursor(ws, ws.ui.cursor_row, static_cast<int16_t>(ws.ui.cursor_col - 7));
    return;
  }
  char* cell = current_cell(ws);
  pad_cell(cell);
  const int16_t col = static_cast<int16_t>(ws.ui.cursor_col - 1);
  // Gives 1 to 5 inside a cell, whatever the orientation. With the cursor at 15, just behind the N
  // cell, col is 14 and (14 + 5) % 7 = 5, so cell[4] is blanked.
  const int offset = (col + 5) % 7;
  cell[offset - 1] = ' ';
  put_text(ws.ui.cursor_row, col, value, " ");
  ws.ui.data_entered = 1;
  // Like a typed character, a deleted one leaves the results behind.
  if (ws.ui.results_shown) ws.ui.results_stale = 1;
  move_cursor(ws, ws.ui.cursor_row, col);
}

void grid_delete(workspace& ws) {
  ws.ui.results_stale = 1;
  ws.ui.data_entered = 1;
  std::memcpy(current_cell(ws), "     ", cell_width + 1);
  move_cursor(ws, ws.ui.cursor_row, cell_first_col(cell_orientation(ws)));
  show_cell(ws, cell_orientation(ws), cell_row(ws));
  restore_cursor(ws);
}

void grid_enter(workspace& ws) {
  leave_cell(ws, false);
  const int o = cell_orientation(ws);
  if (ws.ui.cursor_row == last_row && !ws.proj.extreme_climate) {
    // Enter on the last row starts the next orientation at the top: from NW, o = 7, (7 + 1) % 8 =
    // 0 leads back to N. In the extreme-climate mode the cursor stays in its column instead and
    // stops at the last row it may visit.
    move_cursor(ws, first_grid_row, cell_first_col((o + 1) % orientation_count));
    return;
  }
  move_cursor(ws, row_below(ws, ws.ui.cursor_row), cell_first_col(o));
}

void grid_arrow(workspace& ws, int16_t scan) {
  const int o = cell_orientation(ws);
  // grid_arrow_place steps by 7 from the column it is given, so the cursor is first put on the
  // first column of its cell. The cell is left before the move, while the cursor still identifies
  // it.
  move_cursor(ws, ws.ui.cursor_row, cell_first_col(o));
  const int16_t row = ws.ui.cursor_row;
  const int16_t col = ws.ui.cursor_col;
  leave_cell(ws, true);
  if (const std::optional<con::CursorPlace> to = grid_arrow_place(ws, {row, col}, scan))
    move_cursor(ws, static_cast<int16_t>(to->row), static_cast<int16_t>(to->col));
}

void justify_current_cell(workspace& ws) {
  right_justify_cell(current_cell(ws));
  show_cell(ws, cell_orientation(ws), cell_row(ws));
  restore_cursor(ws);
}

void copy_across(workspace& ws) {
  const int o = cell_orientation(ws);
  const int r = cell_row(ws);
  if (is_blank_text(current_cell(ws))) {
    wall_message(ws, "Copy Across (F10) will not copy blanks.  Move to a column containing data.",
                 con::colour::message);
    return;
  }
  ws.ui.results_stale = 1;
  ws.ui.data_entered = 1;
  // Justified before the loop so that the copies get the same layout. The source itself is not
  // copied, because memcpy must not be given overlapping memory.
  right_justify_cell(current_cell(ws));
  for (int k = 0; k < orientation_count; ++k) {
    if (!copy_allowed(ws, k, r)) continue;
    if (k != o) std::memcpy(ws.proj.wall_text[k][r], ws.proj.wall_text[o][r], cell_width + 1);
    show_cell(ws, k, r);
  }
  move_cursor(ws, row_below(ws, ws.ui.cursor_row), cell_first_col(o));
}

std::optional<con::CursorPlace> wall_arrow_place(const workspace& ws, con::CursorPlace at, uint8_t scan) {
  std::optional<con::CursorPlace> to;
  if (at.row < first_grid_row) {
    if (const std::optional<header_step> step =
            header_arrow_step(ws.proj, static_cast<int16_t>(at.row), static_cast<int16_t>(at.col), scan))
      to = con::CursorPlace{step->row, step->col};
  } else {
    to = grid_arrow_place(ws, at, scan);
  }
  // row_below and row_above give back the same row when there is no other to go to, so Down on the
  // last row yields an unchanged place, which is reported as no move.
  if (to == at) return std::nullopt;
  return to;
}

std::optional<con::CursorPlace> wall_field_place(const workspace& ws, con::CursorPlace at) {
  const int width = [&] {
    switch (at.row) {
      case 1:
        return at.col < 40 ? rule_of(input_field::city).width : 78 - text_col + 1;
      case 2:
        return at.col < 40 ? rule_of(input_field::code).width : 78 - text_col + 1;
      default:
        return at.col < 40 ? static_cast<int>(sizeof ws.proj.floor_area_class) - 1 : fenestration_width;
    }
  }();
  if (at.row >= first_grid_row) {
    if (!reachable_row(ws, static_cast<int16_t>(at.row)) || at.col < first_cell_col || at.col > last_cell_col + 6)
      return std::nullopt;
    // Integer division snaps the column to the start of its cell: 22 gives 10 + 12 / 7 * 7 = 17.
    // The gap columns count with the cell on their left, so 16 gives 10.
    return con::CursorPlace{at.row, first_cell_col + (at.col - first_cell_col) / 7 * 7};
  }
  const int first = at.row == 1   ? (at.col < 40 ? city_col : text_col)
                    : at.row == 2 ? (at.col < 40 ? code_col : text_col)
                                  : (at.col < 40 ? floor_col : text_col);
  if (at.col < first || at.col >= first + width) return std::nullopt;
  // BUILDING and DATE take the cursor to the column clicked, as Right would.
  const bool text = first == text_col && at.row <= 2;
  return con::CursorPlace{at.row, text ? at.col : first};
}

}  // namespace envelope
