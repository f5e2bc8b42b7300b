/*
 * Carries out the editing keys of the Exterior Wall screen, in the header fields and in the grid
 * of wall_text cells. The routines find their target from the cursor position in ui, so they must
 * be called while the cursor is on the field they edit. Each one changes the project text, redraws
 * that spot and ends by placing the cursor through move_cursor or restore_cursor. Changes that
 * make the shown results out of date set results_stale, and entered data sets data_entered.
 * Leaving the city field forwards goes through accept_city_then, which holds the cursor there if
 * the city is refused.
 */
#include "envelope/screens/wall_editing.h"

#include <cstring>
#include <string>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/text/ascii.h"
#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/extreme.h"
#include "envelope/engine/model.h"
#include "envelope/file/report.h"
#include "envelope/screens/city_entry.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/ui_state.h"
#include "envelope/screens/wall_checks.h"
#include "envelope/screens/wall_screen.h"

namespace envelope {

namespace {

using con::colour::value;

constexpr int16_t city_col = 9;
constexpr int16_t text_col = 53;  // BUILDING, DATE and FENESTRATION VALUES
constexpr int16_t code_col = 15;
constexpr int16_t floor_col = 19;
// Columns 53 to 77 give the header texts 25 characters.
constexpr int16_t last_text_col = 77;
constexpr int16_t last_row = first_grid_row + grid_rows - 1;  // DLCF
constexpr int16_t first_cell_col = 10;
// Equals 10 + 7 * 7, the start of the eighth cell.
constexpr int16_t last_cell_col = 59;  // NW

// ---- Header -------------------------------------------------------------------

void to_code_or_floor() {
  // The floor field is a stop in the extreme-climate mode alone; otherwise the way leads straight
  // to BUILDING.
  if (extreme_climate)
    move_cursor(3, floor_col);
  else
    move_cursor(1, text_col);
}

void to_header_from_grid() {
  // One edition has no fenestration field, so the lowest header stop is then the date on row 2.
  if (orveca_edition)
    move_cursor(2, text_col);
  else
    move_cursor(3, text_col);
}

void to_grid_or_fenestration() {
  if (orveca_edition)
    move_cursor(first_grid_row, first_cell_col);
  else
    move_cursor(3, text_col);
}

void accept_city_then(int16_t row, int16_t col) {
  // A result of 0 means that the city was accepted; otherwise the cursor goes back to the first
  // digit.
  if (accept_city_on_screen() == 0) {
    ui.data_entered = 1;
    move_cursor(row, col);
  } else {
    move_cursor(1, city_col);
  }
}

// The header text under the cursor: CITY, BUILDING or DATE.
struct header_text {
  // Stays null when the cursor is on no text field; callers that can be reached from other fields
  // have to test it.
  char* text = nullptr;
  int16_t first_col = 0;
  size_t capacity = 0;  // characters it can hold
};

header_text text_at_cursor() {
  // The capacity leaves out the last byte, which is kept for the terminator.
  if (ui.cursor_row == 1 && ui.cursor_col >= city_col && ui.cursor_col <= 12)
    return {city_text, city_col, sizeof city_text - 1};
  if (ui.cursor_row == 1 && ui.cursor_col >= text_col) return {building_text, text_col, sizeof building_text - 1};
  if (ui.cursor_row == 2 && ui.cursor_col >= text_col) return {date_text, text_col, sizeof date_text - 1};
  return {};
}

// ---- Grid -------------------------------------------------------------------------

int cell_orientation() { return ui.grid_column - 1; }
// Like cell_orientation, this makes sense only while the cursor is on the grid; current_cell uses
// both as array indexes.
int cell_row() { return ui.cursor_row - first_grid_row; }
int16_t cell_first_col(int o) { return static_cast<int16_t>(first_cell_col + 7 * o); }
char* current_cell() { return wall_text[cell_orientation()][cell_row()]; }

bool reachable_row(int16_t row) {
  if (!extreme_climate) return row >= first_grid_row && row <= last_row;
  // In the extreme-climate mode the cursor can reach four rows and skips the others.
  return row == 6 || row == 7 || row == 11 || row == 12;
}

// The next reachable grid row down from `row`, or `row` when there is none.
int16_t row_below(int16_t row) {
  // In that mode the row below 7 is 11, and below 12 there is none, so 12 comes back. Callers
  // detect the end by comparing the result with the row they passed.
  for (auto r = static_cast<int16_t>(row + 1); r <= last_row; ++r)
    if (reachable_row(r)) return r;
  return row;
}

int16_t row_above(int16_t row) {
  for (auto r = static_cast<int16_t>(row - 1); r >= first_grid_row; --r)
    if (reachable_row(r)) return r;
  return row;
}

// Leaving a cell: it is right-justified and shown again; the arrows leave a
// flagged cell blinking as it is.
void leave_cell(bool by_arrow) {
  const int o = cell_orientation();
  const int r = cell_row();
  if (by_arrow && cell_flag[o][r]) return;
  right_justify_cell(wall_text[o][r]);
  show_cell(o, r);
}

void pad_cell(char* cell) {
  // Fills the cell with blanks to its full width, so that a character can be written at any offset
  // without an early terminator cutting it off. The buffer needs cell_width + 1 bytes.
  const size_t length = std::strlen(cell);
  for (size_t i = length; i < static_cast<size_t>(cell_width); ++i) cell[i] = ' ';
  cell[cell_width] = '\0';
}

bool copy_allowed(int o, int r) {
  // Rows from row_wall_uo to row_lights depend on the row_wl_area cell of the orientation, the
  // others on its row_gl_area cell. If that cell is blank, the orientation gets no copy.
  const bool wall_row = r >= row_wall_uo && r <= row_lights;
  return !is_blank_text(wall_text[o][wall_row ? row_wl_area : row_gl_area]);
}

}  // namespace

void move_cursor(int16_t row, int16_t col) {
  ui.cursor_row = row;
  ui.cursor_col = col;
  restore_cursor();
}

bool on_city_field() { return ui.cursor_row == 1 && ui.cursor_col >= city_col && ui.cursor_col <= 12; }

void type_city_digit(char ch) {
  ui.results_stale = 1;
  // A digit in the first column starts a new number, so the old one and the site text behind it
  // are wiped.
  if (ui.cursor_col == city_col) {
    put_text(1, city_col, value, std::string(34, ' ').c_str());
    std::memset(city_text, 0, sizeof city_text);
  }
  city_text[ui.cursor_col - city_col] = ch;
  put_text(1, ui.cursor_col, value, std::string(1, ch).c_str());
  // Column 11 takes the third digit, which completes the number; it is checked at once without
  // waiting for Enter.
  if (ui.cursor_col == 11) {
    accept_city_then(2, code_col);
    return;
  }
  move_cursor(1, static_cast<int16_t>(ui.cursor_col + 1));
}

void type_text_char(char ch) {
  // After a character in column 77 the cursor stands in 78, and further typing is ignored there.
  if (ui.cursor_col > last_text_col) return;
  const header_text field = text_at_cursor();
  if (ui.cursor_col == text_col) {
    put_text(ui.cursor_row, text_col, value, std::string(25, ' ').c_str());
    // Clears the terminator byte too; the zeros then end the text after whatever is typed next.
    std::memset(field.text, 0, field.capacity + 1);
  }
  const auto index = static_cast<size_t>(ui.cursor_col - text_col);
  // Typing after the end of the text (the cursor moved on with Right) fills
  // the gap with blanks, so that the text is not cut there.
  for (size_t i = std::strlen(field.text); i < index; ++i) field.text[i] = ' ';
  field.text[index] = ch;
  put_text(ui.cursor_row, ui.cursor_col, value, std::string(1, ch).c_str());
  ui.data_entered = 1;
  move_cursor(ui.cursor_row, static_cast<int16_t>(ui.cursor_col + 1));
}

void type_code(char ch) {
  ui.results_stale = 1;
  const char letter = con::ascii::to_upper(ch);
  if (letter == 'B' || letter == 'C' || letter == 'H') {
    // The letter is kept as typed; the capital is used just for the comparison.
    code_char = ch;
    show_code_label();
    ui.data_entered = 1;
    to_code_or_floor();
    return;
  }
  // A refused letter also removes the code that was there before, and the cursor stays on the
  // field.
  code_char = 0;
  show_code_label();
  move_cursor(2, code_col);
  wall_message("Illegal CODE:  Please enter H, C, or B.", con::colour::message);
}

void type_fenestration(char ch) {
  if (orveca_edition) return;
  // A blank switches between the two choices, while 9 and 5 select one directly. Any other
  // character returns before the results are marked as stale.
  if (ch == ' ')
    fenestration_89 = fenestration_89 ? 0 : 1;
  else if (ch == '9')
    fenestration_89 = 1;
  else if (ch == '5')
    fenestration_89 = 0;
  else
    return;
  show_fenestration_choice();
  ui.results_stale = 1;
  ui.data_entered = 1;
  restore_cursor();
  // In this mode the criteria column is renewed at once instead of waiting for F9.
  if (extreme_climate) prescriptive_on_screen();
}

void type_floor_area(char ch) {
  if (!extreme_climate) return;
  // Flags of the last check are taken down before the new class is applied, and the check at the
  // end sets them afresh.
  unblink_flagged_cells();
  type_floor_area_class(ch);
  show_floor_area_field();
  ui.results_stale = 1;
  restore_cursor();
  prescriptive_on_screen();
}

void delete_header_char(int16_t at_cursor) {
  const header_text field = text_at_cursor();
  if (field.text == nullptr) return;
  // Zero means Backspace: the cursor first steps left and then deletes like Del. In the first
  // column there is nothing to its left.
  if (!at_cursor) {
    if (ui.cursor_col == field.first_col) return;
    --ui.cursor_col;
  }
  const auto index = static_cast<size_t>(ui.cursor_col - field.first_col);
  const size_t length = std::strlen(field.text);
  // The count includes the terminator: in "ABCD" with index 1, three bytes move up and "ACD"
  // remains. A cursor beyond the end of the text deletes nothing.
  if (index < length) std::memmove(field.text + index, field.text + index + 1, length - index);
  // The extra blank wipes the last character, which the shortened text no longer covers.
  put_text(ui.cursor_row, field.first_col, value, (std::string(field.text) + " ").c_str());
  if (field.text == city_text)
    ui.results_stale = 1;  // the results were those of the city as it was
  else
    ui.data_entered = 1;
  restore_cursor();
}

void erase_code() {
  code_char = ' ';
  show_code_label();
  ui.results_stale = 1;
  restore_cursor();
}

void next_header_field() {
  const int16_t row = ui.cursor_row;
  const int16_t col = ui.cursor_col;
  // Column 40 divides the header into left and right fields. The order is city, code, floor area
  // in the extreme-climate mode, BUILDING, DATE, then fenestration if the edition has it, and the
  // grid.
  if (row == 1 && col < 40)
    accept_city_then(2, code_col);
  else if (row == 1)
    move_cursor(2, text_col);
  else if (row == 2 && col < 40)
    to_code_or_floor();
  else if (row == 2)
    to_grid_or_fenestration();
  else if (row == 3 && col < 40)
    move_cursor(1, text_col);
  else if (row == 3)
    move_cursor(first_grid_row, first_cell_col);
}

void header_arrow(int16_t scan) {
  const int16_t row = ui.cursor_row;
  const int16_t col = ui.cursor_col;
  switch (scan) {
    case con::scan::down:
      next_header_field();
      break;
    case con::scan::up:
      // Going up from BUILDING returns to the last field on the left, the reverse of
      // to_code_or_floor.
      if (row == 1 && col >= 40) {
        if (extreme_climate)
          move_cursor(3, floor_col);
        else
          move_cursor(2, code_col);
      } else if (row == 2) {
        move_cursor(1, col < 40 ? city_col : text_col);
      } else if (row == 3) {
        move_cursor(2, col < 40 ? code_col : text_col);
      }
      break;
    case con::scan::right:
      // Past the digits, Right leaves the city field, so the city has to be accepted first. Within
      // the digits the step is a single column.
      if (row == 1 && col >= 12 && col <= 39)
        accept_city_then(1, text_col);
      else if (row == 2 && col == code_col)
        move_cursor(2, text_col);
      else if ((row == 1 || row == 2) && col < 78)
        move_cursor(row, static_cast<int16_t>(col + 1));
      else if (row == 3 && col == floor_col) {
        if (orveca_edition)
          move_cursor(2, text_col);
        else
          move_cursor(3, text_col);
      }
      break;
    case con::scan::left:
      // From the first column of a right-hand field Left jumps to the field on the left. Elsewhere
      // it moves one column, but not before the first column of the city or code.
      if (row == 1 && col == text_col)
        move_cursor(1, city_col);
      else if (row == 2 && col == text_col)
        move_cursor(2, code_col);
      else if (row == 3 && col == text_col) {
        if (extreme_climate) move_cursor(3, floor_col);
      } else if ((row == 1 && col >= 10) || (row == 2 && col >= 16))
        move_cursor(row, static_cast<int16_t>(col - 1));
      break;
    default:
      break;
  }
}

void type_cell_char(char ch) {
  // Offsets 1 to 5 are inside a cell; 6 and 0 are the gap between two cells, where nothing can be
  // typed.
  if (ui.cell_offset == 6 || ui.cell_offset == 0) return;
  if (ui.results_shown) ui.results_stale = 1;
  const int o = cell_orientation();
  const int r = cell_row();
  char* cell = wall_text[o][r];
  // Typing in the first place replaces the whole cell and takes away its flag, so it stops
  // blinking.
  if (ui.cell_offset == 1) {
    std::memcpy(cell, "     ", cell_width + 1);
    cell_flag[o][r] = 0;
    show_cell(o, r);
  }
  pad_cell(cell);
  cell[ui.cell_offset - 1] = ch;
  put_text(ui.cursor_row, ui.cursor_col, value, std::string(1, ch).c_str());
  ui.data_entered = 1;
  move_cursor(ui.cursor_row, static_cast<int16_t>(ui.cursor_col + 1));
}

void grid_backspace() {
  if (ui.cell_offset == 1) {
    // In the first place of a cell Backspace moves to the cell on the left, and the first column
    // of the grid has none.
    if (ui.grid_column == 1) return;
    leave_cell(false);
    move_cursor(ui.cursor_row, static_cast<int16_t>(ui.cursor_col - 7));
    return;
  }
  char* cell = current_cell();
  pad_cell(cell);
  const int16_t col = static_cast<int16_t>(ui.cursor_col - 1);
  // Turns a screen column into the place in the cell: column 10 gives 15 % 7 = 1, column 14 gives
  // 19 % 7 = 5, and column 17 gives 1 again.
  const int offset = (col + 5) % 7;
  cell[offset - 1] = ' ';
  put_text(ui.cursor_row, col, value, " ");
  ui.data_entered = 1;
  // Like a typed character, a deleted one leaves the results behind.
  if (ui.results_shown) ui.results_stale = 1;
  move_cursor(ui.cursor_row, col);
}

void grid_delete() {
  ui.results_stale = 1;
  ui.data_entered = 1;
  std::memcpy(current_cell(), "     ", cell_width + 1);
  // The cursor returns to the first place, where the next character starts the cell afresh.
  move_cursor(ui.cursor_row, cell_first_col(cell_orientation()));
  show_cell(cell_orientation(), cell_row());
  restore_cursor();
}

void grid_enter() {
  leave_cell(false);
  const int o = cell_orientation();
  // From the bottom row Enter goes to the top of the next column, and from the last column back to
  // the first. In the extreme-climate mode it stays on the lowest reachable row instead.
  if (ui.cursor_row == last_row && !extreme_climate) {
    move_cursor(first_grid_row, cell_first_col((o + 1) % orientation_count));
    return;
  }
  move_cursor(row_below(ui.cursor_row), cell_first_col(o));
}

void grid_arrow(int16_t scan) {
  const int o = cell_orientation();
  // Brings the cursor to the start of its cell, so that the steps of seven columns below land on
  // the start of another.
  move_cursor(ui.cursor_row, cell_first_col(o));
  const int16_t row = ui.cursor_row;
  const int16_t col = ui.cursor_col;
  leave_cell(true);
  switch (scan) {
    case con::scan::down:
      move_cursor(row_below(row), col);
      break;
    case con::scan::up:
      if (row == first_grid_row)
        to_header_from_grid();
      else
        move_cursor(row_above(row), col);
      break;
    case con::scan::right:
      // From the last cell Right goes on to the first cell of the next reachable row; on the
      // lowest row it does nothing.
      if (col < last_cell_col)
        move_cursor(row, static_cast<int16_t>(col + 7));
      else if (row_below(row) != row)
        move_cursor(row_below(row), first_cell_col);
      break;
    case con::scan::left:
      // Columns above 16 lie beyond the first cell. From the first cell Left goes to the end of
      // the row above, or from the top row to the date.
      if (col > 16)
        move_cursor(row, static_cast<int16_t>(col - 7));
      else if (row == first_grid_row)
        move_cursor(2, text_col);
      else
        move_cursor(row_above(row), last_cell_col);
      break;
    default:
      break;
  }
}

void justify_current_cell() {
  right_justify_cell(current_cell());
  show_cell(cell_orientation(), cell_row());
  restore_cursor();
}

void copy_across() {
  const int o = cell_orientation();
  const int r = cell_row();
  if (is_blank_text(current_cell())) {
    wall_message("Copy Across (F10) will not copy blanks.  Move to a column containing data.", con::colour::message);
    return;
  }
  ui.results_stale = 1;
  ui.data_entered = 1;
  // Justified before the loop, so that the copies come out the same as the source.
  right_justify_cell(current_cell());
  for (int k = 0; k < orientation_count; ++k) {
    if (!copy_allowed(k, r)) continue;
    // The source is skipped because memcpy must not be given overlapping memory.
    if (k != o) std::memcpy(wall_text[k][r], wall_text[o][r], cell_width + 1);
    show_cell(k, r);
  }
  move_cursor(row_below(ui.cursor_row), cell_first_col(o));
}

}  // namespace envelope
