// A test program for the terminal back end: shows every key it receives in
// the two-byte model ("0:59" for F1), a blinking label and the code-page-437
// glyphs, so that a test driving a real terminal can read them off the pane.
// Ends on q. With KEYPROBE_LOG set, the keys are also written to that file.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/screen/platform.h"
#include "console/terminal/run_on_terminal.h"
#include "console/text/cli.h"

namespace {

int probe(int, char**) {
  con::_setvideomode();
  con::_settextcolor(30);
  con::_settextposition(3, 1);
  con::_outtext("WARNING:");
  con::_settextcolor(7);
  con::_settextposition(4, 1);
  con::_outtext("ft\xFD \xF2 \xDF \xF9 \xC9\xCD\xBB");
  std::string seen;
  const char* log_name = std::getenv("KEYPROBE_LOG");
  std::FILE* log = log_name != nullptr ? std::fopen(log_name, "w") : nullptr;
  for (;;) {
    const int c = con::getch();
    if (c == 'q') {
      if (log != nullptr) std::fclose(log);
      return 0;
    }
    char item[16];
    if (c == 0) {
      std::snprintf(item, sizeof item, "0:%d ", con::getch());
    } else {
      std::snprintf(item, sizeof item, "%d ", c);
    }
    seen += item;
    if (log != nullptr) {
      std::fputs(item, log);
      std::fflush(log);
    }
    if (seen.size() > 79) seen.erase(0, seen.size() - 79);
    con::_settextposition(1, 1);
    con::_outtext(seen + std::string(79 - seen.size(), ' '));
  }
}

}  // namespace

int main(int argc, char** argv) { return con::run_on_terminal(probe, argc, argv); }
