#pragma once
// Runs a routine or a whole program on the in-memory screen with a script of
// keys, and gives back what the user would have seen.
#include <functional>
#include <string>
#include <string_view>

#include "console/screen/keys.h"
#include "console/screen/memory_backend.h"
#include "console/screen/platform.h"

namespace testing_support {

struct KeyRun {
  con::Screen screen;         // the grid when the run ended
  con::Screen shown;          // what the display showed last: the user's view
  bool script_ended = false;  // the run was still waiting for keys
  size_t keys_left = 0;       // keys the run did not read
};

// The cells a text of the screen's glyphs takes, as Screen::text_at gives
// it (UTF-8).
inline int cells_of(std::string_view glyphs) {
  int cells = 0;
  for (char b : glyphs) cells += (b & 0xC0) != 0x80 ? 1 : 0;
  return cells;
}

// `keys` is a key script (see con::key_script): "ab<F1><Esc>y".
inline KeyRun run_with_keys(std::string_view keys, const std::function<void()>& body) {
  con::MemoryBackend backend(con::key_script(keys));
  con::attach(&backend);
  KeyRun run;
  try {
    body();
  } catch (const con::KeyScriptEnded&) {
    run.script_ended = true;
  }
  run.screen = con::screen();
  run.shown = backend.shown();
  run.keys_left = backend.keys_left();
  con::attach(nullptr);
  return run;
}

}  // namespace testing_support

#include <vector>

namespace testing_support {

struct ProgramRun : KeyRun {
  int status = -1;  // what the program returned; -1 while it still waited for keys
};

// Runs a program's main routine with the arguments after the program name.
inline ProgramRun run_program(int (*program)(int, char**), std::vector<std::string> args, std::string_view keys) {
  args.insert(args.begin(), "program");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ProgramRun run;
  static_cast<KeyRun&>(run) =
      run_with_keys(keys, [&] { run.status = program(static_cast<int>(args.size()), argv.data()); });
  return run;
}

}  // namespace testing_support

#include "console/screen/leave_program.h"

namespace testing_support {

// What a program let through when it was left from outside.
struct LeftRun {
  bool left = false;  // the program was left (else it ended on its own)
  std::string reason;
  int signal = 0;
  std::string kept;  // what became of the unsaved work
};

// Runs a program's main routine with the arguments after the program name;
// once the script has run out, the next key wait leaves the program as the
// terminal back end does on `signal` (0: the terminal gone, with `reason`).
inline LeftRun run_program_until_left(int (*program)(int, char**), std::vector<std::string> args, std::string_view keys,
                                      int signal, const std::string& reason = {}) {
  args.insert(args.begin(), "program");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  con::MemoryBackend backend(con::key_script(keys));
  backend.set_key_source([&](const con::Screen&) -> std::string { throw con::LeaveProgram(reason, signal); });
  con::attach(&backend);
  LeftRun run;
  try {
    program(static_cast<int>(args.size()), argv.data());
  } catch (const con::LeaveProgram& leave) {
    run = {true, leave.what(), leave.signal, leave.kept};
  }
  con::attach(nullptr);
  return run;
}

}  // namespace testing_support
