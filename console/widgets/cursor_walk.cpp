/*
 * Finds a shortest series of arrow presses between two screen places by a breadth-first search
 * over the caller's model, then plays it while checking the real cursor after each press. The
 * search presses nothing, so the model must answer without moving the cursor.
 */
#include "console/widgets/cursor_walk.h"

#include <algorithm>
#include <array>
#include <deque>

#include "console/screen/keys.h"
#include "console/screen/screen.h"

namespace con {

namespace {

constexpr std::array<uint8_t, 4> arrows{scan::up, scan::down, scan::left, scan::right};

bool on_screen(CursorPlace p) { return p.row >= 1 && p.row <= screen_rows && p.col >= 1 && p.col <= screen_cols; }

size_t index_of(CursorPlace p) { return static_cast<size_t>((p.row - 1) * screen_cols + (p.col - 1)); }

// How each place was first reached: the place before and the arrow.
struct Reached {
  bool seen = false;
  CursorPlace before;
  uint8_t arrow = 0;
};

}  // namespace

std::vector<uint8_t> arrow_path(CursorPlace from, CursorPlace to, const ArrowModel& model) {
  if (from == to || !on_screen(from) || !on_screen(to)) return {};
  std::vector<Reached> reached(static_cast<size_t>(screen_rows * screen_cols));
  reached[index_of(from)].seen = true;
  std::deque<CursorPlace> next{from};
  // Places leave the queue in order of distance and are marked when queued, so the first arrival
  // at a place is a shortest one and loops in the model end.
  while (!next.empty() && !reached[index_of(to)].seen) {
    const CursorPlace here = next.front();
    next.pop_front();
    for (uint8_t arrow : arrows) {
      const std::optional<CursorPlace> there = model(here, arrow);
      if (!there || !on_screen(*there) || reached[index_of(*there)].seen) continue;
      reached[index_of(*there)] = Reached{true, here, arrow};
      next.push_back(*there);
    }
  }
  if (!reached[index_of(to)].seen) return {};
  std::vector<uint8_t> path;
  // Follows the links back from the goal, which yields the arrows last to first.
  for (CursorPlace p = to; p != from; p = reached[index_of(p)].before) path.push_back(reached[index_of(p)].arrow);
  std::reverse(path.begin(), path.end());
  return path;
}

bool walk_to(CursorPlace from, CursorPlace to, const ArrowModel& model, const std::function<void(uint8_t)>& press,
             const std::function<CursorPlace()>& where) {
  CursorPlace expected = from;
  for (uint8_t arrow : arrow_path(from, to, model)) {
    // The model is asked again for a step the search already took, so it must still give a place
    // here.
    expected = *model(expected, arrow);
    press(arrow);
    if (where() != expected) return false;
  }
  // With an empty path nothing was pressed, and this alone tells being there already from having
  // no way.
  return where() == to;
}

}  // namespace con
