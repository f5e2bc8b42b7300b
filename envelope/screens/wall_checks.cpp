/*
 * Checks the input of the wall screen before a calculation and shows what came of it. Both ways
 * into a calculation first unblink the cells left from the last run, then call the engine's check,
 * and either draw results or put up a message with the offending cells blinking. The cell_flag
 * array in the project links these steps: blink_flagged_cells only reads it, and
 * unblink_flagged_cells clears it.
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
#include "envelope/engine/project.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/wall_screen.h"
#include "envelope/screens/workspace.h"

namespace envelope {

namespace {

// Each orientation has a bit mask with bit r for grid row r: a mask of 5 redraws rows 0 and 2.
void show_defaults(workspace& ws, const check_result& result) {
  for (int o = 0; o < orientation_count; ++o)
    for (int r = 0; r < grid_rows; ++r)
      if (result.defaults_written[o] & (1u << r)) show_cell(ws, o, r);
}

void place_cursor(workspace& ws, int16_t row, int16_t col) {
  ws.ui.cursor_row = row;
  ws.ui.cursor_col = col;
  restore_cursor(ws);
}

// The message is composed before a refused city is cleared from the project, so it is built from
// the project as checked. The cursor is placed last, because the blinking ends by restoring the
// old position.
void show_check_failure(workspace& ws, const check_result& result) {
  char first[check_line_size];
  char second[check_line_size];
  check_message(ws.proj, result, first, second);
  clear_message_rows();
  for (int r = 0; r < grid_rows; ++r)
    if (result.blink_rows & (1u << r)) blink_flagged_cells(ws, r, r);
  if (first[0] != '\0') con::envelope_io::ScrPutS(first, 23, 1, con::colour::message, 0);
  con::envelope_io::ScrPutS(second, 24, 1, con::colour::message, 1);
  if (result.code == check_city) {
    clear_refused_city(ws.proj);
    put_text(1, 9, con::colour::value, std::string(32, ' ').c_str());
  }
  draw_wall_commands();
  place_cursor(ws, result.cursor_row, result.cursor_col);
}

}  // namespace

void blink_flagged_cells(workspace& ws, int first, int last) {
  for (int o = 0; o < orientation_count; ++o) {
    for (int r = first; r <= last; ++r) {
      if (!ws.proj.cell_flag[o][r]) continue;
      const auto row = static_cast<int16_t>(first_grid_row + r);
      const auto col = static_cast<int16_t>(10 + 7 * o);
      // Five blanks wipe the cell first, so a shorter text leaves nothing of the old one; a blank
      // cell gets half blocks because blinking spaces would not be seen.
      put_text(row, col, con::colour::message, "     ");
      const char* text = is_blank_text(ws.proj.wall_text[o][r]) ? "\xDF\xDF\xDF\xDF\xDF" : ws.proj.wall_text[o][r];
      put_text(row, col, con::colour::message + con::colour::blink, text);
    }
  }
  con::_settextcolor(con::colour::value);
  restore_cursor(ws);
}

void unblink_flagged_cells(workspace& ws) {
  for (int o = 0; o < orientation_count; ++o) {
    for (int r = 0; r < grid_rows; ++r) {
      if (!ws.proj.cell_flag[o][r]) continue;
      ws.proj.cell_flag[o][r] = 0;
      show_cell(ws, o, r);
    }
  }
  restore_cursor(ws);
}

int16_t check_before_calc(workspace& ws) {
  unblink_flagged_cells(ws);
  const check_result result = run_checks(ws.proj);
  // Done before the result code is looked at, so defaults written by the checks appear even when
  // the run fails.
  show_defaults(ws, result);
  if (result.code == checks_ok) {
    restore_cursor(ws);
    return 0;
  }
  ws.ui.results_shown = 0;
  show_check_failure(ws, result);
  return 1;
}

void calculate_on_screen(workspace& ws) {
  // Set ahead of the checks, since check_before_calc sets it back to 0 when they fail.
  ws.ui.results_shown = 1;
  if (check_before_calc(ws) != 0) return;
  con::DrawInOnePiece whole;
  calculate(ws.proj, 1, ws.debug_file);
  for (int o = 0; o < orientation_count; ++o)
    if (ws.proj.orient_used[o]) show_orientation_loads(ws, o);
  show_load_totals(ws);
  if (ws.proj.weighted_columns) show_design_column(ws);
  show_wall_verdict(ws);
}

void prescriptive_on_screen(workspace& ws) {
  unblink_flagged_cells(ws);
  if (prescriptive_check(ws.proj) == 0) {
    show_prescriptive_column(ws);
    return;
  }
  clear_message_rows();
  blink_flagged_cells(ws, 0, grid_rows - 1);
  con::envelope_io::ScrPutS(data_entry_message, 24, 1, con::colour::message, 1);
  draw_wall_commands();
}

}  // namespace envelope
