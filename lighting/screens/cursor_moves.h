#pragma once
// Cursor movement over the lighting screens, paging through the lists, and
// the two routines that reset the MAIN SCREEN. Every routine starts with the
// cursor on the first column of a field: the key dispatch commits a pending
// entry first.
namespace lighting {

void move_up();
void move_down();
void move_left();
void move_right();
void page_up();
void page_down();
void home_key();

// Enter on the MAIN SCREEN: commits the entry and moves to the next field.
void main_enter_key();

// Empties the project, sets the view back (the MAIN SCREEN in front, nothing
// typed, nothing to save, no error, the lists shown from line 1), shows the
// MAIN SCREEN and puts the cursor on row 2, column 2 (the first building type
// field).
void clear_the_screen();

}  // namespace lighting
