#pragma once
// What each key does on the four lighting screens.
#include <cstdint>

#include "console/screen/platform.h"
#include "lighting/screens/workspace.h"

namespace lighting {

// A key press on the screen in front, the cursor remembered after it; a 0
// with no scan code behind it (Ctrl-Space) is no key at all.
void take_key(workspace& ws, con::KeyPress key);

// The cursor where the last key left it, for the next key (ui.cursor, ui.y
// and ui.x).
void remember_cursor(workspace& ws);

// One key on the MAIN SCREEN, and one on the SPACE, CONTROLS and EXTERIOR
// LIGHTING screens; `chval` is the scan code when `ui.ch1` is 0.
void identify_keybrd_char_1(workspace& ws, uint8_t chval);
void identify_keybrd_char_2(workspace& ws, uint8_t chval);

// The entry being typed into a field (ui.value_char) committed into the
// project, as any function key commits it first; nothing when none is being
// typed.
void commit_typed_entry(workspace& ws);

// Ctrl-F10 on the SPACE SCREEN: the ceiling height of the current line
// copied to every line with data.
void copy_down(workspace& ws);

}  // namespace lighting
