#pragma once
// State of the lighting program's user interface: the key just read and the
// cursor.
#include <cstdint>

#include "console/screen/screen.h"

namespace lighting {

extern uint8_t ch1;          // first byte of the last key (0 for an extended key)
extern uint8_t ch2;          // scan code of the last extended key, 0 for none
extern uint16_t finished;    // 1 once the user confirmed quitting
extern con::rccoord cursor;  // the cursor read back after every key
extern uint16_t x, y;        // cursor column and row

}  // namespace lighting
