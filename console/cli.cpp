/*
 * Deals with a program's long options before its screen starts, and runs it on a terminal back
 * end. handle_long_options yields an exit status when the run is to end there, and nullopt when
 * run_on_terminal may follow.
 */
#include "console/cli.h"

#include <cstdio>
#include <cstring>

#include "console/platform.h"
#include "console/terminal_backend.h"

namespace con {

namespace {

constexpr const char* key_notes =
    "Keys:\n"
    "  F1 .. F10 as shown in the command bars. Many terminals keep F1 or F10\n"
    "  for themselves: Alt+1 .. Alt+9 and Alt+0 (or Esc followed at once by\n"
    "  the digit) act as F1 .. F10, and Alt+d (or Esc then d) as Ctrl-F10.\n"
    "  Ctrl-L redraws the screen. The terminal must be at least 80x25.\n";

void print_help(const ProgramInfo& info) {
  std::printf("Usage: %s [-OPTIONS]\n\n%s\n%s\n", info.name, info.options, key_notes);
  std::printf("  --help     show this text\n  --version  show the version\n");
}

}  // namespace

// The first long option decides: "--help --x" prints the help and returns 0, while "--x --help"
// returns 2. Arguments with a single dash are passed over.
std::optional<int> handle_long_options(int argc, char** argv, const ProgramInfo& info) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0) {
      print_help(info);
      return 0;
    }
    if (std::strcmp(arg, "--version") == 0) {
      std::printf("%s\n", info.version);
      return 0;
    }
    if (std::strncmp(arg, "--", 2) == 0) {
      std::fprintf(stderr, "%s: unknown option %s (try --help)\n", info.name, arg);
      return 2;
    }
  }
  return std::nullopt;
}

int run_on_terminal(int (*program)(int, char**), int argc, char** argv) {
  TerminalBackend terminal;
  attach(&terminal);
  const int status = program(argc, argv);
  // The video is ended while the back end is still attached; detaching then comes before the local
  // terminal object is destroyed, so no pointer to it stays behind.
  end_video();
  attach(nullptr);
  return status;
}

}  // namespace con
