#pragma once
// Cursor movement over the lighting screens, paging through the lists, and
// the two routines that reset the MAIN SCREEN. Every routine starts with the
// cursor on the first column of a field: the key dispatch commits a pending
// entry first.
#include <cstdint>
#include <optional>

#include "console/widgets/cursor_walk.h"
#include "lighting/screens/workspace.h"

namespace lighting {

void move_up(workspace& ws);
void move_down(workspace& ws);
void move_left(workspace& ws);
void move_right(workspace& ws);
void page_up(workspace& ws);
void page_down(workspace& ws);
void home_key(workspace& ws);

// Where the arrow `scan` takes the cursor from a place of the screen in
// front, as the moves above would, for a click to find its way by the
// arrows; none where an arrow stays or scrolls the list.
std::optional<con::CursorPlace> arrow_place(workspace& ws, con::CursorPlace at, uint8_t scan);

// Enter on the MAIN SCREEN: commits the entry and moves to the next field.
void main_enter_key(workspace& ws);

// Empties the project, sets the view back (the MAIN SCREEN in front, nothing
// typed, nothing to save, no error, the lists shown from line 1), shows the
// MAIN SCREEN and puts the cursor on row 2, column 2 (the first building type
// field).
void clear_the_screen(workspace& ws);

}  // namespace lighting
