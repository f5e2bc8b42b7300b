#pragma once
// A back end without a terminal: the screen stays in memory and keys come
// from a script, then from a key source if one is set. Used by the tests and
// for headless runs.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/screen/backend.h"

namespace con {

// Raised when a program waits for a key after its script has run out; the
// test harness catches it to end the run and look at the screen.
struct KeyScriptEnded : std::runtime_error {
  KeyScriptEnded() : std::runtime_error("key script ended") {}
};

// Supplies one key press on demand: called at a key wait once the script has
// run out, with the screen as shown, and returns the key's bytes (one byte,
// or 0 and a scan code). It may throw to end the run, KeyScriptEnded to end
// it as a script would.
using KeySource = std::function<std::string(const Screen&)>;

class MemoryBackend : public Backend {
 public:
  explicit MemoryBackend(std::string keys = {}) : keys_(std::move(keys)) {}

  void add_keys(std::string_view keys) { keys_ += keys; }
  // Keys asked for at waits after the script: no key is ever waiting before
  // the program waits for one, so kbhit() sees only the script's keys.
  void set_key_source(KeySource source) { source_ = std::move(source); }
  size_t keys_left() const { return keys_.size() - next_; }
  // The screen as last shown (what the user saw while the program waited).
  const Screen& shown() const { return shown_; }
  // How many times the screen was shown: at key waits and by present().
  int shows() const { return shows_; }
  bool started() const { return started_; }

  void start() override { started_ = true; }
  void stop() override { started_ = false; }
  void show(const Screen& screen) override {
    shown_ = screen;
    ++shows_;
  }
  bool read_key(std::string& out, bool wait, const Screen& screen) override;

 private:
  bool next_from_source(std::string& out, const Screen& screen);

  std::string keys_;
  size_t next_ = 0;
  KeySource source_;
  Screen shown_;
  int shows_ = 0;
  bool started_ = false;
};

}  // namespace con
