#pragma once
// Typing into the fields of the lighting screens: every entry overwrites
// the field from scratch, and is committed into the project when the cursor
// leaves the field.
#include <cstdint>
#include <optional>

#include "lighting/screens/workspace.h"

namespace lighting {

// Takes the key in ui.ch1 into the field at the cursor (ui.x, ui.y).
void get_a_digit(workspace& ws);

// True when the cursor stands in the description or the date, free text that
// takes every character of the screen's character set; the other fields
// take only the ASCII keys of their values.
bool takes_free_text(workspace& ws);

// Commits the entry of the field at the cursor when one is pending, and
// leaves the cursor (and ui.x) on the field's first column. On the MAIN
// SCREEN it also blanks the results, which come back with Calc.
void store_values(workspace& ws);

// Backspace (flag 0) or Delete (flag 1) inside the field under the cursor;
// `x` is the cursor column, moved left by a Backspace.
void print_a_backspace(workspace& ws, uint16_t& x, uint16_t y, int flag);

// End on the MAIN SCREEN's description and date: after the last character.
void end_key(workspace& ws);

// True when the cursor on the MAIN SCREEN stands inside a number field or a
// building type field past its first column: an entry to commit.
bool main_entry_pending(workspace& ws);

// True when the cursor column `x` on row `y` of the screen in front is the
// first column of a field, where no entry is pending.
bool at_field_start(workspace& ws, uint16_t x, uint16_t y);

// The cursor column a click at column `x` of row `y` goes to: the first
// column of the field shown there, or in the description and date the
// column itself; none where no field of the screen in front is.
std::optional<uint16_t> field_column_at(workspace& ws, uint16_t x, uint16_t y);

}  // namespace lighting
