#pragma once
// Typing and moving on the Exterior Wall screen: the header fields, the
// cells of the wall grid and Copy Across. Every handler works on the cursor
// read before the key (the workspace's ui) and ends by placing the cursor.
#include <cstdint>
#include <optional>

#include "console/widgets/cursor_walk.h"
#include "envelope/screens/workspace.h"

namespace envelope {

// Moves the editing cursor to (row, col) and puts the screen cursor there.
void move_cursor(workspace& ws, int16_t row, int16_t col);

// ---- Header (rows 1-3) ------------------------------------------------------
void type_city_digit(workspace& ws, char ch);
void type_text_char(workspace& ws, char ch);
void type_code(workspace& ws, char ch);
void type_fenestration(workspace& ws, char ch);
void type_floor_area(workspace& ws, char ch);
// Backspace (at_cursor 0) and Del (1) in CITY, BUILDING and DATE.
void delete_header_char(workspace& ws, int16_t at_cursor);
// Del on the CODE field.
void erase_code(workspace& ws);
// Enter, and the arrows, in the header.
void next_header_field(workspace& ws);
void header_arrow(workspace& ws, int16_t scan);
// True while the cursor is on the CITY field.
bool on_city_field(workspace& ws);

// ---- Grid (rows 6-17) ---------------------------------------------------------
void type_cell_char(workspace& ws, char ch);
void grid_backspace(workspace& ws);
void grid_delete(workspace& ws);
void grid_enter(workspace& ws);
void grid_arrow(workspace& ws, int16_t scan);
// The current cell right-justified and shown again.
void justify_current_cell(workspace& ws);
// F10 on rows 8-17.
void copy_across(workspace& ws);

// ---- The mouse ---------------------------------------------------------------
// Where an arrow takes the cursor from a place of the screen, as the moves
// above would (none where it stays), for a click to find its way there.
std::optional<con::CursorPlace> wall_arrow_place(const workspace& ws, con::CursorPlace at, uint8_t scan);
// The place a click at `at` takes the cursor to: the first column of the
// header field or grid cell there (the column itself in BUILDING and
// DATE); none where no field is, or on a grid row out of use.
std::optional<con::CursorPlace> wall_field_place(const workspace& ws, con::CursorPlace at);

}  // namespace envelope
