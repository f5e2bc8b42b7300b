#include "lighting/screens/mouse_clicks.h"

#include <optional>

#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/widgets/cursor_walk.h"
#include "console/widgets/mouse_targets.h"
#include "lighting/screens/cursor_moves.h"
#include "lighting/screens/field_editor.h"
#include "lighting/screens/screen_keys.h"
#include "lighting/screens/ui_state.h"

namespace lighting {

namespace {

con::CursorPlace cursor_of(workspace& ws) { return {ws.ui.y, ws.ui.x}; }

// The place the cursor goes to for a click at (row, col), if a field is there.
std::optional<con::CursorPlace> field_place(workspace& ws, int row, int col) {
  const std::optional<uint16_t> x = field_column_at(ws, static_cast<uint16_t>(col), static_cast<uint16_t>(row));
  if (!x) return std::nullopt;
  return con::CursorPlace{row, *x};
}

// The arrows from the field the cursor is in to the clicked one. The first
// arrow commits an entry being typed, which leaves the cursor on the first
// column of its field: the way starts there.
void go_to_field(workspace& ws, con::CursorPlace to) {
  const con::CursorPlace from = field_place(ws, ws.ui.y, ws.ui.x).value_or(cursor_of(ws));
  const auto model = [&ws](con::CursorPlace at, uint8_t scan) { return arrow_place(ws, at, scan); };
  const auto press = [&ws](uint8_t scan) { take_key(ws, con::KeyPress{0, scan}); };
  con::walk_to(from, to, model, press, [&ws] { return cursor_of(ws); });
}

void click(workspace& ws, int row, int col) {
  if (const std::optional<con::KeyPress> key = con::command_bar_key(con::screen(), row, col)) {
    take_key(ws, *key);
  } else if (const std::optional<con::CursorPlace> to = field_place(ws, row, col)) {
    go_to_field(ws, *to);
  }
}

}  // namespace

void take_mouse(workspace& ws, const con::MouseEvent& event) {
  using Action = con::MouseEvent::Action;
  switch (event.action) {
    case Action::press:
      click(ws, event.row, event.col);
      break;
    case Action::wheel_up:
    case Action::wheel_down:
      if (ws.ui.screen_switch != main_screen)
        take_key(ws, con::KeyPress{0, event.action == Action::wheel_up ? con::scan::pgup : con::scan::pgdn});
      break;
    case Action::release:
      break;
  }
}

}  // namespace lighting
