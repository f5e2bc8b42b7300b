/*
 * Empties the project first, then draws the screen in front again.
 */
#include "lighting/scrnmove.h"

#include "console/platform.h"
#include "lighting/initdata.h"
#include "lighting/scrndata.h"

namespace lighting {

void clear_the_screen() {
  clear_project();
  redraw();
}

}  // namespace lighting
