#pragma once
// Field help of the lighting program: a framed message about the field under
// the cursor.
#include <cstdint>

#include "lighting/screens/workspace.h"

namespace lighting {

// F7: the help message of the field at (rowp, colp) on the screen in front;
// nothing for a position without one. The cursor goes back to (rowp, colp).
void helpscrn(workspace& ws, int16_t rowp, int16_t colp);

// Shows help message `msgno` (0-17) in a frame with its top-left corner at
// (rowp, colp) and waits for a key.
void hlpscrn(int16_t rowp, int16_t colp, int16_t msgno);

}  // namespace lighting
