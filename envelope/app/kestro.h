#pragma once
// Start-up, the key loop and the quit sequence of the envelope program.
#include <cstdint>

namespace envelope {

// User-interface state of the Exterior Wall screen's key loop.
extern int16_t cursor_row, cursor_col;  // cursor read back before every key
extern int16_t grid_column;             // 1 = N .. 8 = NW on the wall grid
extern int16_t cell_offset;             // 1..5 inside a cell, 6 and 0 between cells
extern int16_t key_char;                // first byte of the key
extern int16_t scan_code;               // scan code of an extended key, else 0
extern int16_t data_entered;            // project data typed or loaded since start or Clear
extern int16_t results_stale;           // the key changed input: erase shown results

// The whole program: options, start-up, key loop, quit.
int kestro_main(int argc, char** argv);

// Reads the option letters of the command line into the project's flags.
void read_options(int argc, char** argv);

// Start-up in its fixed order, up to the first screen.
void start_up(int argc, char** argv);
// Reads and handles keys until the quit sequence ends the program.
void main_loop();

}  // namespace envelope
