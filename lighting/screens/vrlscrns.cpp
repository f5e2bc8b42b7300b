/*
 * Sets the MAIN SCREEN's field grid and cursor, and blanks the bottom rows.
 */
#include "lighting/screens/vrlscrns.h"

#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/widgets/messages.h"

#include "lighting/screens/ui_state.h"

namespace lighting {

void tem_plate_1_boundaries() {
  ui.first_row = 2;
  ui.first_column = 2;
  ui.x = 2;
  ui.y = 2;
  con::_settextposition(static_cast<int16_t>(ui.y), static_cast<int16_t>(ui.x));
}

// Clearing each row moves the cursor to its start, so the position is saved first and put back at
// the end.
void clear_bottom() {
  const con::rccoord at = con::_gettextposition();
  for (int16_t row = con::row::command_bar_first; row <= con::row::last; ++row) {
    con::_settextposition(row, 1);
    con::lighting_io::scrn_clreol();
  }
  con::_settextposition(at.row, at.col);
}

}  // namespace lighting
