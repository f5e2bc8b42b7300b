#pragma once
// Screen templates and command bars of the lighting program, and the field
// grids the cursor moves on.
#include <cstdint>

#include "lighting/screens/workspace.h"

namespace lighting {

// The four templates; each clears the screen and draws its command bar.
void print_template_screen();            // MAIN SCREEN; cursor at row 2, column 2
void data_entry_screen(workspace& ws);   // SPACE SCREEN; cursor at row 1, column 50
void data_entry_screen2(workspace& ws);  // CONTROLS SCREEN; cursor at row 1, column 50
void prn_exterior_screen();              // EXTERIOR LIGHTING SCREEN; cursor at row 5, column 1

// The command bars alone, to restore one after a message.
void prn_commands();                      // MAIN SCREEN, rows 23-25; cursor at row 2, column 2
void prn_editor_commands(workspace& ws);  // SPACE or CONTROLS SCREEN by screen_switch
void prn_ext_commands();                  // EXTERIOR LIGHTING SCREEN, rows 22-25

// The code-set caption of the SPACE SCREEN at row 2, column 61.
void print_code_set_caption(workspace& ws);

// Field grids: each sets first_row, first_column, x and y and puts the
// cursor at (y, x).
void tem_plate_1_boundaries(workspace& ws);               // MAIN SCREEN, row 2, column 2
void tem_plate_2_boundaries(workspace& ws, int16_t row);  // SPACE SCREEN, column 1 of `row`
void tem_plate_3_boundaries(workspace& ws, int16_t row);  // CONTROLS SCREEN, column 28 of `row`
void tem_plate_4_boundaries(workspace& ws);  // EXTERIOR LIGHTING SCREEN, row 5, column 1; brings it to the front

// Blanks the command-bar and message rows 22 to 25 (columns 1 to 79).
void clear_bottom();

}  // namespace lighting
