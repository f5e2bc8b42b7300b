#pragma once
// What the mouse does on the four lighting screens: a click on a command of
// the bar is its key, a click on a field takes the cursor there by the
// arrows, the wheel pages the SPACE, CONTROLS and EXTERIOR lists.
#include "console/screen/mouse.h"
#include "lighting/screens/workspace.h"

namespace lighting {

void take_mouse(workspace& ws, const con::MouseEvent& event);

}  // namespace lighting
