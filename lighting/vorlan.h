#pragma once
// Start-up, the key loop and the end of a run of the lighting program.
#include <cstdint>
#include <cstdio>

#include "console/screen.h"

namespace lighting {

// Run state of the key loop.
extern uint8_t ch1;         // first byte of the last key (0 for an extended key)
extern uint8_t ch2;         // scan code of the last extended key, 0 for none
extern uint16_t finished;   // 1 once the user confirmed quitting
extern int16_t set_debug;   // option d was given
extern std::FILE* debug1;   // the file "debug" while set_debug is 1
extern con::rccoord cursor; // the cursor read back after every key
extern uint16_t x, y;       // cursor column and row

// The whole program: options, start-up, key loop, end of the run.
int vorlan_main(int argc, char** argv);

// Start-up in its fixed order, up to the first screen.
void start_up(int argc, char** argv);
// Reads and handles keys until the user confirms quitting.
void main_loop();
// The end of the run after quitting was confirmed: the save question when
// there are unsaved changes. False when the user chose to stay.
bool end_of_run();

// One key on the MAIN SCREEN, and one on the list screens; `chval` is the
// scan code when `ch1` is 0.
void identify_keybrd_char_1(uint8_t chval);
void identify_keybrd_char_2(uint8_t chval);

}  // namespace lighting
