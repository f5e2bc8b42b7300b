/*
 * Packs mouse events into six bytes, checks them when they are read back, and tells double clicks
 * from single ones by the last press.
 */
#include "console/screen/mouse.h"

#include "console/screen/screen.h"

namespace con {

std::string mouse_bytes(const MouseEvent& event) {
  return std::string{'\0',
                     static_cast<char>(scan::mouse),
                     static_cast<char>(event.action),
                     static_cast<char>(event.row),
                     static_cast<char>(event.col),
                     static_cast<char>(event.clicks)};
}

std::optional<MouseEvent> mouse_event_at(std::string_view bytes) {
  if (bytes.size() < mouse_event_bytes || bytes[0] != '\0' || static_cast<uint8_t>(bytes[1]) != scan::mouse)
    return std::nullopt;
  // Goes through uint8_t so that a byte above 127 stays positive where char is signed.
  const auto byte = [&](size_t i) { return static_cast<int>(static_cast<uint8_t>(bytes[i])); };
  const int action = byte(2);
  MouseEvent event{static_cast<MouseEvent::Action>(action), byte(3), byte(4), byte(5)};
  const bool valid = action >= static_cast<int>(MouseEvent::Action::press) &&
                     action <= static_cast<int>(MouseEvent::Action::wheel_down) && event.row >= 1 &&
                     event.row <= screen_rows && event.col >= 1 && event.col <= screen_cols && event.clicks >= 1;
  if (!valid) return std::nullopt;
  return event;
}

MouseEvent ClickCounter::count(MouseEvent event, long now_ms) {
  // Releases and wheel turns leave the remembered press alone, so the release between two presses
  // does not break a double click.
  if (!event.is_press()) return event;
  // A press already counted as second cannot start another pair: presses on one cell at 0, 200 and
  // 400 ms count 1, 2, 1.
  const bool second = last_press_ && last_press_->clicks == 1 && last_press_->row == event.row &&
                      last_press_->col == event.col && now_ms - last_press_ms_ <= double_click_ms;
  event.clicks = second ? 2 : 1;
  last_press_ = event;
  last_press_ms_ = now_ms;
  return event;
}

}  // namespace con
