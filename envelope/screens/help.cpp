/*
 * Finds the help entry that belongs to a screen row and shows it in a framed box until a key is
 * pressed. wall_help turns the cursor position into an entry and a box position and draws the box
 * itself, while other_help_entry returns a number only and leaves the drawing to its caller. The
 * text comes from help_table, except for two body lines that are chosen from the project at the
 * moment of display.
 */
#include "envelope/screens/help.h"

#include <cstring>
#include <string>

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/widgets/messages.h"
#include "envelope/screens/help_texts.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/wall_screen.h"

namespace envelope {

namespace {

constexpr int16_t low_box = 12;
constexpr int16_t high_box = 1;
constexpr int16_t box_left = 4;

const char* body_line(workspace& ws, int16_t entry, int line) {
  if (entry == 14 && line == 1) return lights_limit_line(ws.proj);
  if (entry == 22 && line == 6) return below_grade_depth_line(ws.proj);
  return help_table[static_cast<size_t>(entry)].body[static_cast<size_t>(line)];
}

struct placement {
  int16_t entry;
  int16_t top;
};

// Rows 6 to 17 map to entries 4 to 15 by taking 2 off, so row 16 gives entry 14, the one with a
// line that depends on the project. The test for row 2, column 1 must stand before the general one
// for row 2. Entry -1 means the row has no help.
placement wall_entry(int16_t row, int16_t col) {
  if (row == 1) return {static_cast<int16_t>(col < 30 ? 0 : 1), low_box};
  if (row == 2 && col == 1) return {extreme_site_help, low_box};
  if (row == 2) return {static_cast<int16_t>(col < 30 ? 2 : 3), low_box};
  if (row == 3) return {static_cast<int16_t>(col == 19 ? 27 : 28), low_box};
  if (row >= 6 && row <= 8) return {static_cast<int16_t>(row - 2), low_box};
  if (row >= 9 && row <= 17) return {static_cast<int16_t>(row - 2), high_box};
  return {-1, 0};
}

}  // namespace

int16_t show_help_box(workspace& ws, int16_t top, int16_t left, int16_t entry) {
  clear_message_rows();
  draw_double_box(top, left, static_cast<int16_t>(top + 12), static_cast<int16_t>(left + 73), con::colour::passes);
  const char* title = help_table[static_cast<size_t>(entry)].title;
  // Centres the title: one of 11 characters gets (71 - 11) / 2 = 30 blanks before it.
  const auto indent = static_cast<int16_t>((help_line_width - static_cast<int>(std::strlen(title))) / 2);
  put_text(static_cast<int16_t>(top + 1), static_cast<int16_t>(left + 2 + indent), con::colour::passes, title);
  for (int line = 0; line < help_body_lines; ++line)
    put_text(static_cast<int16_t>(top + 2 + line), static_cast<int16_t>(left + 2), con::colour::passes,
             body_line(ws, entry, line));
  const int16_t key = con::envelope_io::ScrPutS("", 25, 1, con::colour::message, 1);
  con::_settextcolor(con::colour::value);
  return key;
}

// Draws nothing for a row without an entry; the key that closes the box is dropped.
void wall_help(workspace& ws, int16_t row, int16_t col) {
  const placement at = wall_entry(row, col);
  if (at.entry >= 0) show_help_box(ws, at.top, box_left, at.entry);
}

int16_t other_help_entry(int16_t row) {
  switch (row) {
    case 5:
      return 18;
    case 6:
      return 16;
    case 7:
      return 17;
    case 11:
      return 19;
    case 12:
      return 20;
    case 13:
      return 21;
    case 17:
      return 22;
    case 18:
      return 26;
    case 19:
      return 23;
    case 20:
      return 24;
    case 21:
      return 25;
    default:
      return -1;
  }
}

}  // namespace envelope
