#pragma once
// Small helpers of the popups: text at a position, and keys read whole.
#include <cstdint>
#include <string_view>

#include "console/screen/platform.h"
#include "console/widgets/list_input.h"

namespace lighting::popup {

inline void write_at(int16_t row, int16_t col, std::string_view text) {
  con::_settextposition(row, col);
  con::_outtext(text);
}

// An extended key as its scan code plus 256, so that it never equals a
// character; an ordinary key as its byte.
constexpr int extended(uint8_t scan) { return 256 + scan; }

inline int key_code(con::KeyPress key) { return key.first == 0 ? extended(static_cast<uint8_t>(key.scan)) : key.first; }

inline int read_key() { return key_code(con::read_key_press()); }

// A key of a list popup, or what a click or the wheel stands for there.
inline int read_list_key(con::ListInput& input) { return key_code(input.read()); }

}  // namespace lighting::popup
