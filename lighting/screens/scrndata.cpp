/*
 * Clears the screen with the cursor hidden, homes the cursor when the MAIN SCREEN is in front, and
 * sets the text colour back.
 */
#include "lighting/screens/scrndata.h"

#include "console/screen/platform.h"
#include "lighting/screens/ui_state.h"
#include "lighting/screens/vrlscrns.h"

namespace lighting {

void redraw() {
  const int16_t colour = con::_gettextcolor();
  con::_displaycursor(0);
  con::_clearscreen();
  if (ui.screen_switch == main_screen) tem_plate_1_boundaries();
  con::_settextcolor(colour);
  con::_displaycursor(1);
}

}  // namespace lighting
