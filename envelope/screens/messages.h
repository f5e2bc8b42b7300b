#pragma once
// Messages of the envelope screens on rows 23-25.
#include <cstdint>

#include "envelope/screens/workspace.h"

namespace envelope {

// Blanks rows 23, 24 and 25; the cursor and colour are kept.
void clear_message_rows();
// A message on row 24 in `colour` with the key wait, then the command bar of
// the Exterior Wall screen and the cursor back on the editing position.
void wall_message(workspace& ws, const char* text, int16_t colour);
// A typed character the screen's character set lacks: told on row 24 with
// the key wait, the screen then as it was.
void refuse_unavailable_character(workspace& ws);

}  // namespace envelope

namespace envelope {

// A double-line box in `colour` over rows top..bottom and columns left..right,
// blank inside.
void draw_double_box(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t colour);

}  // namespace envelope
