#pragma once
// The framed popups of the lighting program: the double-line window, the
// code lists of the TYPE, control TYPE, AREA CODE and building type fields
// (each with the notice shown on a column that offers no choices), and the
// redraw of a list screen after a code was chosen.
#include <cstdint>

#include "lighting/screens/workspace.h"

namespace lighting {

// Draws an empty double-line frame in colour 14 with its top-left corner at
// (row, col): msgln + 1 columns wide and nomsg + 1 rows high, inside blanked.
void draw_window(int16_t row, int16_t col, int16_t msgln, int16_t nomsg);

// The space type list (browsing, paging, text search); Enter puts the code
// of the entry under the cursor into `tmpspac`, Esc and Space leave it.
// With `iflag` set, only the notice that the TYPE field offers choices.
// `row` and `col` are the caller's cursor, not used by the popup.
void helpspac(workspace& ws, int16_t row, int16_t col, uint16_t& tmpspac, int16_t iflag);

// The control type list: `tmpcode` receives the code character chosen, or
// `value` (the field's current code) on Esc and Space; -1 after the notice
// shown with `iflag` set.
void helpcntrl(int16_t row, int16_t col, int16_t& tmpcode, char value, int16_t iflag);

// The exterior area code list: 1 when Enter chose the code now in
// `tmpcode`, else 0. With `iflag` set, only the notice (result 0).
int16_t helpcodes(uint16_t& tmpcode, int16_t iflag);

// The building type list with its top-left corner at (row, col): a letter
// A-K gives the type 1-11, N gives 0, Enter the entry under the cursor, Esc
// leaves `tmpcode`. With `iflag` set, only the notice.
void helpbldg(int16_t row, int16_t col, uint16_t& tmpcode, int16_t iflag);

// After a list on the SPACE, CONTROLS or EXTERIOR LIGHTING SCREEN: stores
// the chosen code `spac` (a space type or area code, or a control code
// character) into the current line's field under the cursor column `tmpx`,
// recomputes the line and draws the screen again from line `ptr`.
void return_screen(workspace& ws, int16_t spac, uint16_t ptr, uint16_t tmpx, uint16_t tmpy);

}  // namespace lighting
