#pragma once
// Mouse events beside the two-byte keys: a press or release of the left
// button, or a turn of the wheel, at a cell of the 80x25 screen. In the byte
// stream a back end delivers, an event is the 0 of an extended key, the scan
// code scan::mouse, and four bytes: the action, the row, the column and the
// number of clicks (2 for the second press of a double click).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace con {

namespace scan {
constexpr uint8_t mouse = 0xF1;  // no key has it: it marks a mouse event
}  // namespace scan

struct MouseEvent {
  enum class Action : uint8_t { press = 1, release, wheel_up, wheel_down };
  Action action = Action::press;
  int row = 1;  // 1..25, counted as the screen's positions are
  int col = 1;  // 1..80
  int clicks = 1;
  constexpr bool operator==(const MouseEvent&) const = default;

  bool is_press() const { return action == Action::press; }
};

// The bytes of a mouse event in a back end's key stream.
constexpr size_t mouse_event_bytes = 6;
std::string mouse_bytes(const MouseEvent& event);
// The event at the front of `bytes` when they begin with one, whole and valid.
std::optional<MouseEvent> mouse_event_at(std::string_view bytes);

// Counts the clicks of the left button: a press on the cell of the press
// before, soon enough after it, is the second click of a double click.
class ClickCounter {
 public:
  static constexpr long double_click_ms = 400;
  // The event with its number of clicks; `now_ms` is a steady clock.
  MouseEvent count(MouseEvent event, long now_ms);

 private:
  std::optional<MouseEvent> last_press_;
  long last_press_ms_ = 0;
};

}  // namespace con
