#pragma once
// Display of the lighting screens' values over their templates: the MAIN
// SCREEN results, one space or exterior line, a page of lines, the space
// type name, the change between screens and the redraw of the screen in
// front.
#include <cstdint>

#include "lighting/screens/workspace.h"

namespace lighting {

// Runs the evaluation and draws every value of the MAIN SCREEN, the
// results in their pass and fail colours.
void prn_scrn_1_var(workspace& ws);

// A page of 17 lines from line `top` on rows 5 to 21: the SPACE or
// CONTROLS layout by the screen in front, and the exterior page.
void print_records(workspace& ws, int top);
void print_ext_records(workspace& ws, int top);

// One line (index = line number - 1) at the cursor, ending with a line
// break: the SPACE or CONTROLS layout by the screen in front.
void print_record(workspace& ws, int index);
void print_ext_record(workspace& ws, int index);

// Shows control type `code` at the cursor (blanks for a code not in the list).
void print_code(char code);

// The space type name of the current line in the SPACE SCREEN header.
void print_space_type(workspace& ws);

// The control-point warning on row 25 of the CONTROLS SCREEN.
void check_controls(workspace& ws);

// MAIN or CONTROLS SCREEN -> SPACE SCREEN; SPACE -> CONTROLS SCREEN;
// EXTERIOR LIGHTING SCREEN -> MAIN SCREEN.
void template_switch(workspace& ws);

// Draws the screen in front again; the current line lands on the top row.
void redraw(workspace& ws);

}  // namespace lighting
