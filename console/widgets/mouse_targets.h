#pragma once
// What a click means on the parts of a screen both programs draw alike:
// the command bars, the yes/no questions. Read from the screen as drawn, so
// that a click means what the user sees there.
#include <optional>
#include <string_view>

#include "console/screen/platform.h"
#include "console/screen/screen.h"

namespace con {

// The key of the command-bar entry at (row, col), if one is there. The bars
// (rows 22..25) draw each key's name in the key colour and its label after
// it; an entry reaches from its key name to the next one or to a frame
// line. Names the keyboard has no one key for ("Arrows") are no key.
std::optional<KeyPress> command_bar_key(const Screen& grid, int row, int col);

// The answer a click at (row, col) gives to a question that shows its
// answers as letters between slashes (`answers` is "Y/N" or "P/C"): the
// letter clicked on.
std::optional<int> answer_click(const Screen& grid, int row, int col, std::string_view answers);

}  // namespace con
