#pragma once
// The input checks on the Exterior Wall screen: the message of a failed
// check run, the blinking cells and the cursor on the first of them; the
// calculation and its results when the checks pass.
#include <cstdint>

#include "envelope/screens/workspace.h"

namespace envelope {

// Grid rows first..last (0..11): flagged cells blink (yellow, "▀▀▀▀▀" for
// a blank cell).
void blink_flagged_cells(workspace& ws, int first, int last);
// Flagged cells shown normally again; every flag cleared.
void unblink_flagged_cells(workspace& ws);
// Runs the checks; on a failure shows the message, blinks the cells and puts
// the cursor on the first offending field. 0 passed, 1 failed.
int16_t check_before_calc(workspace& ws);
// F9: the checks, then the calculation with its loads, totals, columns and
// banner.
void calculate_on_screen(workspace& ws);
// F9 in the extreme-climate mode: the prescriptive check and its criteria
// column, or the cells that need data.
void prescriptive_on_screen(workspace& ws);

}  // namespace envelope
