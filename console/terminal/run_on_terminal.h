#pragma once
// Running a program on the process's terminal.

namespace con {

// Runs `program` on the terminal and gives the terminal back afterwards;
// refuses (status 1, a line on standard error) without a terminal. When the
// program is left from outside (see LeaveProgram) the terminal is given
// back, the reason and what became of the unsaved work are written on
// standard error, and the process ends by the signal that asked for it, or
// else with status 1. With `mouse` the terminal reports the mouse to the
// program where it can.
int run_on_terminal(int (*program)(int, char**), int argc, char** argv, bool mouse = true);

}  // namespace con
