/*
 * Runs the input checks of the Exterior Wall screen and shows their outcome: a message with
 * blinking cells, or the calculated results. The engine reports what it found in a check_result
 * and in cell_flag, and the routines here turn both into screen output. Old flags are taken down
 * before each new run, so the blinking belongs to the latest check.
 */
#include "envelope/screens/wall_checks.h"

#include <string>

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/widgets/messages.h"
#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/checks.h"
#include "envelope/engine/criteria.h"
#include "envelope/engine/extreme.h"
#include "envelope/engine/model.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/ui_state.h"
#include "envelope/screens/wall_screen.h"

namespace envelope {

namespace {

void show_defaults(const check_result& result) {
  for (int o = 0; o < orientation_count; ++o)
    for (int r = 0; r < grid_rows; ++r)
      if (result.defaults_written[o] & (1u << r)) show_cell(o, r);
}

void place_cursor(int16_t row, int16_t col) {
  ui.cursor_row = row;
  ui.cursor_col = col;
  restore_cursor();
}

void show_check_failure(const check_result& result) {
  char first[check_line_size];
  char second[check_line_size];
  check_message(result, first, second);
  clear_message_rows();
  for (int r = 0; r < grid_rows; ++r)
    if (result.blink_rows & (1u << r)) blink_flagged_cells(r, r);
  // The first line may be empty, and then row 23 is left as it is.
  if (first[0] != '\0') con::envelope_io::ScrPutS(first, 23, 1, con::colour::message, 0);
  con::envelope_io::ScrPutS(second, 24, 1, con::colour::message, 1);
  if (result.code == check_city) {
    clear_refused_city();
    // Blanks out the number and the site text behind it.
    put_text(1, 9, con::colour::value, std::string(32, ' ').c_str());
  }
  // The messages used the rows of the command bar, so it is drawn again; the cursor comes last
  // because the drawing before it moves the cursor.
  draw_wall_commands();
  place_cursor(result.cursor_row, result.cursor_col);
}

}  // namespace

void blink_flagged_cells(int first, int last) {
  for (int o = 0; o < orientation_count; ++o) {
    for (int r = first; r <= last; ++r) {
      if (!cell_flag[o][r]) continue;
      const auto row = static_cast<int16_t>(first_grid_row + r);
      // Cells are seven columns apart: orientation 0 starts in column 10, orientation 7 in column
      // 59.
      const auto col = static_cast<int16_t>(10 + 7 * o);
      // Five blanks go first so that nothing is left behind a text shorter than the cell.
      put_text(row, col, con::colour::message, "     ");
      // Blanks would not be seen blinking, so an empty cell shows half blocks.
      const char* text = is_blank_text(wall_text[o][r]) ? "\xDF\xDF\xDF\xDF\xDF" : wall_text[o][r];
      put_text(row, col, con::colour::message + con::colour::blink, text);
    }
  }
  con::_settextcolor(con::colour::value);
  restore_cursor();
}

void unblink_flagged_cells() {
  for (int o = 0; o < orientation_count; ++o) {
    for (int r = 0; r < grid_rows; ++r) {
      if (!cell_flag[o][r]) continue;
      cell_flag[o][r] = 0;
      show_cell(o, r);
    }
  }
  restore_cursor();
}

int16_t check_before_calc() {
  unblink_flagged_cells();
  const check_result result = run_checks();
  // Defaults are shown even if a later check failed, since they are already in the cells.
  show_defaults(result);
  if (result.code == checks_ok) {
    restore_cursor();
    return 0;
  }
  ui.results_shown = 0;
  show_check_failure(result);
  return 1;
}

void calculate_on_screen() {
  // Set before the checks because check_before_calc resets it to 0 when one fails; after a pass it
  // stays 1.
  ui.results_shown = 1;
  if (check_before_calc() != 0) return;
  con::DrawInOnePiece whole;
  calculate(1);
  // Unused orientations have no loads to show.
  for (int o = 0; o < orientation_count; ++o)
    if (orient_used[o]) show_orientation_loads(o);
  show_load_totals();
  if (weighted_columns) show_design_column();
  show_wall_verdict();
}

void prescriptive_on_screen() {
  unblink_flagged_cells();
  if (prescriptive_check() == 0) {
    show_prescriptive_column();
    return;
  }
  clear_message_rows();
  // The range includes both ends, hence the last row is grid_rows - 1.
  blink_flagged_cells(0, grid_rows - 1);
  con::envelope_io::ScrPutS(data_entry_message, 24, 1, con::colour::message, 1);
  draw_wall_commands();
}

}  // namespace envelope
