/*
 * Clears the screen while keeping the text position and colour, and leaves the cursor shown, even
 * if it was hidden.
 */
#include "lighting/scrndata.h"

#include "console/platform.h"

namespace lighting {

void redraw() {
  const con::rccoord at = con::_gettextposition();
  const int16_t colour = con::_gettextcolor();
  con::_displaycursor(0);
  con::_clearscreen();
  con::_settextposition(at.row, at.col);
  con::_settextcolor(colour);
  con::_displaycursor(1);
}

}  // namespace lighting
