/*
 * Finds the help message for a cursor position and shows it in a frame until a key is pressed.
 * helpscrn asks message_at for a number, which comes from row and column ranges on the MAIN SCREEN
 * and from the list_fields table elsewhere, and hands it to hlpscrn. That draws the frame first
 * and then fills it line by line from help_line.
 */
#include "lighting/screens/field_help.h"

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/widgets/messages.h"
#include "lighting/engine/project.h"
#include "lighting/screens/code_list_popups.h"
#include "lighting/screens/field_help_texts.h"
#include "lighting/screens/screen_templates.h"
#include "lighting/screens/ui_state.h"
#include "lighting/screens/workspace.h"

namespace lighting {

namespace {

// Negative because 0 is a real message number.
constexpr int16_t no_help = -1;

int16_t main_screen_message(int16_t row, int16_t col) {
  if (row == 1) return col >= 50 ? 1 : no_help;
  // Three fields share these rows: column 24 gives message 0, column 25 gives 2 and column 50
  // gives 3.
  if (row >= 2 && row <= 4) return col <= 24 ? 0 : col <= 49 ? 2 : 3;
  if (row == 7) return 4;
  if (row == 8) return 5;
  return no_help;
}

// The fields of the list screens by their first column.
struct column_help {
  uint16_t screen;
  int16_t col;
  int16_t msgno;
};
// A column must match exactly, so one inside a field gives no help; the row plays no part. Fields
// of the same kind share a message, as columns 33 and 48 of the controls screen share 13.
constexpr column_help list_fields[] = {
    {space_screen, 1, 6},      {space_screen, 6, 7},      {space_screen, 12, 11},    {space_screen, 18, 11},
    {space_screen, 22, 8},     {space_screen, 30, 9},     {space_screen, 41, 10},    {controls_screen, 24, 17},
    {controls_screen, 28, 12}, {controls_screen, 33, 13}, {controls_screen, 48, 13}, {controls_screen, 43, 16},
    {controls_screen, 59, 16}, {exterior_screen, 1, 14},  {exterior_screen, 46, 15},
};

// The help message of a cursor position on the screen in front.
int16_t message_at(workspace& ws, int16_t row, int16_t col) {
  if (ws.ui.screen_switch == main_screen) return main_screen_message(row, col);
  for (const column_help& field : list_fields)
    if (field.screen == ws.ui.screen_switch && field.col == col) return field.msgno;
  return no_help;
}

}  // namespace

void helpscrn(workspace& ws, int16_t rowp, int16_t colp) {
  const int16_t msgno = message_at(ws, rowp, colp);
  if (msgno != no_help) {
    // On the lists the help stays clear of a cursor in the lower half.
    const bool high = ws.ui.screen_switch != main_screen && rowp >= 13;
    hlpscrn(high ? 1 : 11, 4, msgno);
  }
  // Needed because hlpscrn moves the cursor while it writes.
  con::_settextposition(rowp, colp);
}

void hlpscrn(int16_t rowp, int16_t colp, int16_t msgno) {
  clear_bottom();
  // The frame has 12 rows inside its edges, one for each help line; at row 11 it ends on row 24.
  draw_window(rowp, colp, 73, 13);
  const int16_t colour = con::_settextcolor(con::colour::message);
  for (int line = 0; line < help_message_lines; ++line) {
    con::_settextposition(static_cast<int16_t>(rowp + 1 + line), static_cast<int16_t>(colp + 2));
    con::_outtext(help_line(msgno, line));
  }
  con::_settextcolor(colour);
  // The last argument makes this call wait for a key, which keeps the help on the screen.
  con::lighting_io::ScrPutS("", con::row::message, 1, con::colour::message, 1);
  con::_settextcolor(con::colour::value);
}

}  // namespace lighting
