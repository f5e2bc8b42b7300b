#pragma once
// The numbered messages of the lighting program, shown on the bottom rows of
// the screen in front.
#include <cstdint>

#include "lighting/screens/workspace.h"

namespace lighting {

// Shows message `number`, waits for a key where the message does, then
// restores the command bar of the screen in front (not after the file
// messages 1 and 3), and puts the cursor back to (y, x). On the MAIN SCREEN
// the whole template is drawn again and the caller draws the values.
void error_print(workspace& ws, uint16_t number);

// A typed character the screen's character set lacks: told on row 24 with
// the key wait, the screen then as it was.
void refuse_unavailable_character();

// Message 17 on the credit popup's message line `row`; no key wait.
void popup_wattage_message(int16_t row);

}  // namespace lighting
