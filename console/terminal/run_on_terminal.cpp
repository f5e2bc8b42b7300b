#include "console/terminal/run_on_terminal.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "console/screen/leave_program.h"
#include "console/screen/platform.h"
#include "console/terminal/terminal_backend.h"
#include "console/text/cli.h"

namespace con {

namespace {

std::string program_name(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

void say(const std::string& line) {
  if (!line.empty()) std::fprintf(stderr, "%s\n", line.c_str());
}

// Ends the process as the signal would have without its handler.
void end_by(int sig) {
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

}  // namespace

int run_on_terminal(int (*program)(int, char**), int argc, char** argv, bool mouse) {
  // The program names itself as it is installed, not by the path it was started by.
  const std::string name = printable_name(argc > 0 ? program_name(argv[0]) : "program");
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: needs a terminal (--report works without one)\n", name.c_str());
    return 1;
  }
  // Refused before anything is sent to it, so that the terminal stays as it was.
  const char* type = std::getenv("TERM");
  if (const std::string why = unusable_terminal(type); !why.empty()) {
    std::fprintf(stderr, "%s: the terminal TERM=%s %s (--report works without one)\n", name.c_str(),
                 printable_name(type != nullptr ? type : "").c_str(), why.c_str());
    return 1;
  }
  TerminalBackend terminal(mouse);
  attach(&terminal);
  int status = 1;
  try {
    status = program(argc, argv);
  } catch (const LeaveProgram& leave) {
    end_video();
    say(leave.what());
    say(leave.kept);
    if (leave.signal != 0) {
      attach(nullptr);
      end_by(leave.signal);
    }
  }
  end_video();
  attach(nullptr);
  return status;
}

}  // namespace con
