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
