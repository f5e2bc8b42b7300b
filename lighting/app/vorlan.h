#pragma once
// Start-up, the key loop and the end of a run of the lighting program.
#include <cstdint>
#include <string>
#include <vector>

#include "lighting/screens/workspace.h"

namespace lighting {

// The whole program: options, start-up, key loop, end of the run, on a
// fresh workspace of its own. A run left from outside (LeaveProgram) keeps
// the unsaved project first (keep_unsaved_project).
int vorlan_main(int argc, char** argv);

// The same on the workspace given, which holds the project and the state of
// the user interface when the run ends.
int run_vorlan(workspace& ws, int argc, char** argv);

// Why the code lists the options -8 and -9 asked for could not be written,
// one line each; empty when they were (or none was asked for). The program
// says so on standard error once the terminal is given back.
const std::vector<std::string>& code_list_failures_of_run();

// Start-up in its fixed order, up to the first screen, on the workspace
// given (a fresh one for a fresh run); the user interface starts from
// ui_state{}.
void start_up(workspace& ws, int argc, char** argv);
// Reads and handles keys until the user confirms quitting.
void main_loop(workspace& ws);
// The end of the run after quitting was confirmed: the save question when
// there are unsaved changes. False when the user chose to stay.
bool end_of_run(workspace& ws);

}  // namespace lighting
