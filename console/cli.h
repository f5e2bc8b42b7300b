#pragma once
// What both programs do on their command line before the screen is taken
// over: the long options of this build, and running on the real terminal.
#include <optional>

namespace con {

struct ProgramInfo {
  const char* name;     // as typed on the command line
  const char* version;  // the line --version prints
  const char* options;  // the option-letter part of --help
};

// Handles --help and --version. Returns the exit status when the command
// line asked for one of them (or for an unknown long option), nullopt when
// the program should run.
std::optional<int> handle_long_options(int argc, char** argv, const ProgramInfo& info);

// Runs `program` on the terminal and gives the terminal back afterwards.
int run_on_terminal(int (*program)(int, char**), int argc, char** argv);

}  // namespace con
