// Screens of the console layer itself, each behind a small entry that
// shows it and waits for a key.
#include <string>

#include "console/screen/platform.h"
#include "console/screen/size_notice.h"
#include "tests/golden/programs.h"

namespace {

// Options: the terminal's WIDTH and HEIGHT.
int size_notice_entry(int argc, char** argv) {
  if (argc != 3) return 2;
  con::_setvideomode();
  con::screen() = con::size_notice(std::stoi(argv[1]), std::stoi(argv[2]));
  con::getch();
  return 0;
}

}  // namespace

const std::map<std::string, golden::Main>& golden::programs() {
  static const std::map<std::string, Main> all = {{"size_notice", size_notice_entry}};
  return all;
}
