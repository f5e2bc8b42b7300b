#pragma once
// Runs a routine or a whole program on the in-memory screen with a script of
// keys, and gives back what the user would have seen.
#include <functional>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "console/memory_backend.h"
#include "console/platform.h"

namespace testing_support {

struct KeyRun {
  con::Screen screen;       // the grid when the run ended
  bool script_ended = false; // the run was still waiting for keys
  size_t keys_left = 0;      // keys the run did not read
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
  run.keys_left = backend.keys_left();
  con::attach(nullptr);
  return run;
}

}  // namespace testing_support
