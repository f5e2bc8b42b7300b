// A screen's command table: keys to actions, and no command for the rest.
#include "console/widgets/command_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console/screen/keys.h"

namespace {

using con::CommandKey;

struct Log {
  std::string done;
};

constexpr std::array<con::Command<void (*)(Log&)>, 3> commands{{
    {CommandKey::extended(con::scan::fn(1)), [](Log& log) { log.done += "load "; }},
    {CommandKey::ordinary('q'), [](Log& log) { log.done += "quit "; }},
    // A character and a scan code of the same number are different keys.
    {CommandKey::extended('q'), [](Log& log) { log.done += "F10-like "; }},
}};

TEST(CommandTable, KeyPressesFindTheirActionsAndOtherKeysNone) {
  const struct {
    con::KeyPress press;
    bool is_command;
    const char* done;
  } cases[] = {
      {{0, con::scan::fn(1)}, true, "load "}, {{'q', 0}, true, "quit "},
      {{0, 'q'}, true, "F10-like "},          {{'Q', 0}, false, ""},
      {{0, con::scan::fn(2)}, false, ""},     {{0, 0}, false, ""},
  };
  for (const auto& c : cases) {
    Log log;
    const CommandKey key = con::command_key(c.press);
    EXPECT_EQ(con::find_command(commands, key) != nullptr, c.is_command) << c.press.first << "," << c.press.scan;
    EXPECT_EQ(con::run_command(commands, key, log), c.is_command);
    EXPECT_EQ(log.done, c.done);
  }
}

}  // namespace
