#pragma once
// The notice shown in place of the program's screen while the terminal is
// smaller than the 80x25 screen.
#include "console/screen/screen.h"

namespace con {

// The notice for a terminal of `width` columns and `height` rows: two lines
// at the top in light grey on black, the cursor hidden. Only the cells that
// fit on the terminal are shown there.
Screen size_notice(int width, int height);

}  // namespace con
