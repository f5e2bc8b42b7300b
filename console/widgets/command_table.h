#pragma once
// A screen's command keys as a table: each key, an extended key by its scan
// code or an ordinary key by its character, with the action it runs.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "console/screen/platform.h"

namespace con {

struct CommandKey {
  enum class Kind : uint8_t { scan, character };
  Kind kind;
  int code;

  static constexpr CommandKey extended(uint8_t scan_code) { return {Kind::scan, scan_code}; }
  static constexpr CommandKey ordinary(char c) { return {Kind::character, static_cast<unsigned char>(c)}; }
  constexpr bool operator==(const CommandKey&) const = default;
};

// The command key a key press is: its scan code after a 0, else its character.
constexpr CommandKey command_key(const KeyPress& press) {
  return press.first == 0 ? CommandKey{CommandKey::Kind::scan, press.scan}
                          : CommandKey{CommandKey::Kind::character, press.first};
}

// One line of a table. `Action` is what the screen's commands are: a plain
// function, usually given the values the screen works on.
template <typename Action>
struct Command {
  CommandKey key;
  Action action;
};

// The action of `key` in `table` (an array of Command, the first line that
// names the key), or nullptr when the key is no command there.
template <typename Table>
constexpr auto find_command(const Table& table, CommandKey key) -> decltype(&std::begin(table)->action) {
  const auto line = std::find_if(std::begin(table), std::end(table), [&](const auto& c) { return c.key == key; });
  return line == std::end(table) ? nullptr : &line->action;
}

// Runs the action of `key` with `args`; false when the key is no command.
template <typename Table, typename... Args>
bool run_command(const Table& table, CommandKey key, Args&&... args) {
  const auto* action = find_command(table, key);
  if (action == nullptr) return false;
  (*action)(std::forward<Args>(args)...);
  return true;
}

}  // namespace con
