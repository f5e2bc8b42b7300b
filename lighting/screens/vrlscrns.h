#pragma once
// Screen templates and command bars of the lighting program.
namespace lighting {

// Field grid of the MAIN SCREEN: the first building type field, row 2,
// column 2, which also takes the cursor.
void tem_plate_1_boundaries();

// Blanks the command-bar and message rows 22 to 25 (columns 1 to 79).
void clear_bottom();

}  // namespace lighting
