#pragma once
// Start-up, the key loop and the quit sequence of the envelope program.
#include <cstdint>

#include "envelope/screens/workspace.h"

namespace envelope {

// The whole program: options, start-up, key loop, quit, on a workspace of
// its own. A run left from outside (LeaveProgram) keeps the unsaved project
// first (keep_unsaved_project).
int kestro_main(int argc, char** argv);
// The same on a fresh workspace the caller holds.
int kestro_run(workspace& ws, int argc, char** argv);

// What the option letters of the command line ask for.
struct kestro_options {
  int16_t orveca_edition = 0;  // -a
  bool show_titles = true;     // not -c
  int16_t debug_on = 0;        // -d: the load component dump goes to "debug"
};
kestro_options read_options(int argc, char** argv);

// Start-up of a fresh workspace in its fixed order, up to the first screen.
void start_up(workspace& ws, int argc, char** argv);
// Reads and handles keys until the quit sequence ends the program.
void main_loop(workspace& ws);

}  // namespace envelope
