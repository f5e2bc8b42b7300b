#include "lighting/screens/scrnmove.h"

#include "console/screen/platform.h"
#include "lighting/engine/initdata.h"
#include "lighting/screens/scrndata.h"

namespace lighting {

void clear_the_screen() {
  clear_project();
  redraw();
}

}  // namespace lighting
