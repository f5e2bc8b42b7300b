#pragma once
// Running a program on the process's terminal.

namespace con {

// Runs `program` on the terminal and gives the terminal back afterwards;
// refuses (status 1, a line on standard error) without a terminal, and
// ends with status 1 and the reason on standard error when the back end has
// to leave the program (see LeaveProgram).
int run_on_terminal(int (*program)(int, char**), int argc, char** argv);

}  // namespace con
