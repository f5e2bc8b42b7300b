#pragma once
// Takes the cursor to a clicked field the way the arrow keys would: the
// arrows of a shortest way there, found over a model of where each arrow
// takes the cursor on the screen in front, pressed one after another as
// the user would press them. A press that does not take the cursor where
// the model said (a move the screen refused) ends the walk there.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace con {

struct CursorPlace {
  int row = 1;
  int col = 1;
  constexpr bool operator==(const CursorPlace&) const = default;
};

// Where the arrow `scan` (scan::up, down, left, right) takes the cursor
// from a place; none when the screen would not move it, or would do more
// than move it (scroll a list, leave the screen).
using ArrowModel = std::function<std::optional<CursorPlace>(CursorPlace, uint8_t scan)>;

// The arrows of a shortest way from `from` to `to` over places of the
// 80x25 screen; empty when `to` cannot be reached (or is `from`).
std::vector<uint8_t> arrow_path(CursorPlace from, CursorPlace to, const ArrowModel& model);

// Presses the arrows of the way from `from` to `to`: `press` acts on one
// arrow, `where` tells where the cursor then is. True when it got there.
bool walk_to(CursorPlace from, CursorPlace to, const ArrowModel& model, const std::function<void(uint8_t)>& press,
             const std::function<CursorPlace()>& where);

}  // namespace con
