/*
 * Clears project and view before drawing, because redraw goes by the view's screen_switch.
 */
#include "lighting/screens/scrnmove.h"

#include "console/screen/platform.h"
#include "lighting/engine/initdata.h"
#include "lighting/screens/scrndata.h"
#include "lighting/screens/ui_state.h"

namespace lighting {

void clear_the_screen() {
  clear_project();
  clear_view();
  redraw();
}

}  // namespace lighting
