/*
 * Writes notices on the bottom rows of the screen and draws the double-line frame of the help box.
 * Clearing the message rows also wipes a command bar standing there, so wall_message draws the bar
 * again, while the refusal of a character keeps rows 24 and 25 and gives them back.
 */
#include "envelope/screens/messages.h"

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/widgets/messages.h"
#include "envelope/screens/wall_screen.h"

namespace envelope {

void clear_message_rows() {
  const con::rccoord at = con::_gettextposition();
  for (int16_t row = 23; row <= 25; ++row) {
    con::_settextposition(row, 1);
    con::envelope_io::scrn_clreol();
  }
  con::_settextposition(at.row, at.col);
}

void wall_message(workspace& ws, const char* text, int16_t colour) {
  clear_message_rows();
  con::envelope_io::ScrPutS(text, 24, 1, colour, 1);
  draw_wall_commands();
  restore_cursor(ws);
}

void refuse_unavailable_character(workspace& /*ws*/) {
  // Must be a named object: it lives until the function returns, past the key wait.
  const con::KeptRows kept(24, 25);
  con::_settextposition(24, 1);
  con::envelope_io::scrn_clreol();
  con::envelope_io::ScrPutS("Character not available", 24, 1, con::colour::fails, 1);
}

}  // namespace envelope

#include <string>

namespace envelope {

void draw_double_box(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t colour) {
  std::string rule;
  // Leaves out both corners: columns 4 to 77 give 72 glyphs, and `inside` has the same width.
  for (int i = left + 1; i < right; ++i) rule += "\xCD";
  const std::string inside(static_cast<size_t>(right - left - 1), ' ');
  put_text(top, left, colour, ("\xC9" + rule + "\xBB").c_str());
  for (auto row = static_cast<int16_t>(top + 1); row < bottom; ++row)
    put_text(row, left, colour, ("\xBA" + inside + "\xBA").c_str());
  put_text(bottom, left, colour, ("\xC8" + rule + "\xBC").c_str());
}

}  // namespace envelope
