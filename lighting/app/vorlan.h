#pragma once
// Start-up, the key loop and the end of a run of the lighting program.
#include <cstdint>

#include "lighting/screens/ui_state.h"

namespace lighting {

// The whole program: options, start-up, key loop, end of the run.
int vorlan_main(int argc, char** argv);

// Start-up in its fixed order, up to the first screen; the user interface
// starts from ui_state{}.
void start_up(int argc, char** argv);
// Reads and handles keys until the user confirms quitting.
void main_loop();
// The end of the run after quitting was confirmed: the save question when
// there are unsaved changes. False when the user chose to stay.
bool end_of_run();

}  // namespace lighting
