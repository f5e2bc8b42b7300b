/*
 * Turns mouse events into the keys a list popup already handles. A click is spread over several
 * calls of read: each returns one Up or Down, the popup moves its cursor, and the next call
 * measures the distance again. The popup therefore has to update the screen cursor between calls.
 */
#include "console/widgets/list_input.h"

#include <cstdlib>

#include "console/screen/keys.h"

namespace con {

// A step that brings the cursor no nearer (a title passed over, the page
// drawn anew) ends the way where it is.
std::optional<KeyPress> ListInput::step_to_clicked_row() {
  if (!clicked_row_) return std::nullopt;
  const int row = screen().cursor.row;
  const int distance = std::abs(*clicked_row_ - row);
  // With the cursor on row 5 and a click on row 8, the distances 3, 2 and 1 each give a Down and 0
  // ends the way. Stopping when the distance fails to shrink prevents endless steps.
  if (distance == 0 || (last_distance_ >= 0 && distance >= last_distance_)) {
    clicked_row_.reset();
    return std::nullopt;
  }
  last_distance_ = distance;
  return KeyPress{0, row < *clicked_row_ ? scan::down : scan::up};
}

KeyPress ListInput::read() {
  if (const std::optional<KeyPress> step = step_to_clicked_row()) return *step;
  for (;;) {
    const Input in = read_input();
    if (!in.mouse) return in.key;
    using Action = MouseEvent::Action;
    switch (in.mouse->action) {
      case Action::wheel_up:
        return KeyPress{0, scan::up};
      case Action::wheel_down:
        return KeyPress{0, scan::down};
      case Action::press:
        if (!area_.holds(in.mouse->row, in.mouse->col)) break;
        if (in.mouse->row == screen().cursor.row) return KeyPress{key::enter, 0};
        clicked_row_ = in.mouse->row;
        // Forgets the previous click's distance, which could otherwise end the new way before its
        // first step.
        last_distance_ = -1;
        if (const std::optional<KeyPress> step = step_to_clicked_row()) return *step;
        break;
      case Action::release:
        break;
    }
  }
}

}  // namespace con
