#include "console/terminal/run_on_terminal.h"

#include <cstdio>

#include <unistd.h>

#include "console/screen/platform.h"
#include "console/terminal/terminal_backend.h"

namespace con {

int run_on_terminal(int (*program)(int, char**), int argc, char** argv) {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: needs a terminal (--report works without one)\n", argc > 0 ? argv[0] : "program");
    return 1;
  }
  TerminalBackend terminal;
  attach(&terminal);
  int status = 1;
  try {
    status = program(argc, argv);
  } catch (const LeaveProgram& leave) {
    end_video();
    std::fprintf(stderr, "%s\n", leave.what());
  }
  end_video();
  attach(nullptr);
  return status;
}

}  // namespace con
