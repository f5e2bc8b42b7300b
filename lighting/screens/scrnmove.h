#pragma once
// Cursor movement over the lighting screens, and the project Clear.
namespace lighting {

// Empties the project, sets the view back (the MAIN SCREEN in front, nothing
// typed, nothing to save, no error, the lists shown from line 1), shows the
// MAIN SCREEN and puts the cursor on row 2, column 2 (the first building type
// field).
void clear_the_screen();

}  // namespace lighting
