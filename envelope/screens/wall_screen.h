#pragma once
// The Exterior Wall screen: its static frame, the command bar, the header
// fields, the grid cells and the results after a calculation.
#include <cstdint>

#include "envelope/screens/workspace.h"

namespace envelope {

// Clears the screen and draws the frame; cursor on CITY (1, 9), colour 11.
void draw_wall_screen(workspace& ws);
// Rows 22-24 (command bar) and a clear row 25; cursor and colour kept.
void draw_wall_commands();
// The whole screen again: frame, header, grid and the results while shown.
void redraw_wall_values(workspace& ws);

// One grid cell (orientation 0..7, grid row 0..11) in colour 11.
void show_cell(workspace& ws, int o, int r);
// The CODE label at (2, 15) from the CODE letter.
void show_code_label(workspace& ws);
// The site name place at (1, 15): 26 blanks (the longest name with its state).
void blank_site_name();
// The GROSS FLOOR AREA label and class at row 3 (extreme-climate mode).
void show_floor_area_field(workspace& ws);
// The FENESTRATION VALUES choice at (3, 53).
void show_fenestration_choice(workspace& ws);
// Row 3 after a change of the extreme-climate mode: the floor-area field in
// the mode, 30 blanks out of it.
void show_mode_line(workspace& ws);

// Loads of orientation o on rows 19-21 (only while results are shown).
void show_orientation_loads(workspace& ws, int o);
// TOTAL column of the design's weighted averages.
void show_design_column(workspace& ws);
// WEIGHTED AVERAGE CRITERIA column; `zero_text` is written on rows 9 and 17.
void show_criteria_column(workspace& ws, const char* zero_text);
// Criteria column and building totals with the criteria and their marks.
void show_load_totals(workspace& ws);
// The exterior-wall banner on row 25.
void show_wall_verdict(workspace& ws);
// Blanks every result place of the screen; no orientation stays in use.
void erase_results(workspace& ws);
// The prescriptive criteria of the extreme-climate mode in the criteria column.
void show_prescriptive_column(workspace& ws);

// Writes `text` at (row, col) in `colour`; cursor and colour are not restored.
void put_text(int16_t row, int16_t col, int16_t colour, const char* text);
// Puts the cursor back on the editing position.
void restore_cursor(workspace& ws);

}  // namespace envelope
