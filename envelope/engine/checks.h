// The checks run over the Exterior Wall screen before a calculation: the
// conversion of the 96 cell texts to numbers, the ordered checks with their
// failure codes, the defaults of blank cells, the cell flags of offending
// cells and the place where editing resumes. Nothing here draws: the screen
// shows the messages and makes the flagged cells blink.
#pragma once

#include <cstdint>

#include "envelope/engine/project.h"

namespace envelope {

// Failure codes of run_checks, in the order the checks run.
enum check_code : int16_t {
  checks_ok = 0,
  check_city = 1,             // CITY not 1..350
  check_code_letter = 2,      // CODE not B, C or H
  check_no_wall = 3,          // total wall area 0
  check_unused_values = 4,    // values where WL AREA is 0
  check_glass_over_wall = 5,  // GL AREA above WL AREA
  check_unglazed_values = 6,  // glazing values where GL AREA is 0
  check_required = 7,         // a required cell is blank
  check_range = 8,            // a value out of range
  check_ins_pos = 9,          // INS POS not a whole number
  check_zero_u = 10,          // Uof and WALL Uo both zero
  check_climate = 11,         // a climate-dependent limit is exceeded
};

// Outcome of a check run.
struct check_result {
  int16_t code;         // check_code
  int16_t sub_code;     // check_climate: the last climate rule that fired (1..9), else 0
  uint16_t blink_rows;  // bit r: the flagged cells of grid row r blink
  int16_t cursor_row;   // where editing resumes after a failure
  int16_t cursor_col;
  uint16_t defaults_written[orientation_count];  // per orientation, bit r: a default went into
                                                 // grid row r
};

// Conversion of the 96 cell texts into the grid numbers (INS POS as a whole
// number, blank reads 0); clears the loads and the building and criteria
// totals, sums the glass and opaque areas, sets orient_used, and pads the
// cell texts of every orientation with a wall area to five characters.
// Each text is read once; what the reading found is returned, per
// orientation, bit r for grid row r.
struct grid_conversion {
  uint16_t not_numbers[orientation_count];  // the text is no number
  uint16_t blanks[orientation_count];       // the text is blank
  uint8_t fractional_ins_pos;               // bit o: a digit follows the point of the INS POS text of o
};
grid_conversion convert_grid_texts(project& p);

// The wall results no longer stand (an input changed): no orientation counts
// as in use until the next convert_grid_texts.
void mark_wall_results_out_of_date(project& p);

// The ordered checks. Clears every cell flag first; sets checks_passed to 1,
// and on a failure clears it; the code tells the screen whether results may
// be shown. Blank cells with a default get it, and keep it when a later check
// fails. On code 1 the city number becomes 0; the text stays as typed until
// clear_refused_city.
check_result run_checks(project& p);

// A cell of the wall-table rows a loaded file lacked that the checks
// require and that is still blank: of an orientation with a wall area, and
// of a glazing row only where the orientation has glass.
bool grid_cell_lacking(const project& p, int o, int r);

// After the message of code 1: the refused CITY text is emptied.
void clear_refused_city(project& p);

// Combined transmittance of the whole wall, read from the cell texts:
// sum of (WALL Uo x opaque area + Uof x GL AREA) over sum of WL AREA for the
// orientations with WL AREA above 0; 0 when there is no wall area.
double combined_wall_u(const project& p);

// Message of a failed run: the first line (row 23, empty when none) and the
// second (row 24, shown with the pause).
constexpr int check_line_size = 96;
void check_message(const project& p, const check_result& result, char (&first)[check_line_size],
                   char (&second)[check_line_size]);

}  // namespace envelope
