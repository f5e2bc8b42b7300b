#pragma once
// Turns the bytes a terminal sends into key presses of the two-byte model:
// ordinary keys as their byte, function and cursor keys as 0 and a scan code,
// and xterm's SGR mouse reports as mouse events (console/screen/mouse.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace con {

// How long to wait after an Esc byte for the rest of a key sequence: long
// enough for sequences split over a slow link, short enough that Esc alone
// feels immediate.
constexpr int esc_delay_ms = 100;

// Decodes the character typed at the front of `input`, whose first byte is
// 0x80 or above, in the multibyte encoding of the locale (LC_CTYPE): a
// character code page 437 has becomes its byte, a typed character; one it
// lacks becomes the refused-character key (0, scan::unavailable_char).
// Returns the number of input bytes used: a byte that begins no character of
// the encoding is used alone and stands for no key. A character split across
// reads returns 0 while `complete` is false; once it is true the unfinished
// bytes are dropped.
size_t decode_typed_character(std::string_view input, bool complete, std::string& out);

class KeyDecoder {
 public:
  // Knows the sequences of the common terminals (xterm and its kin, tmux and
  // screen, the Linux console, rxvt).
  KeyDecoder();

  // Adds a sequence the terminal's own description names for a key.
  void add_sequence(std::string_view bytes, uint8_t scan_code);

  // Decodes the key at the front of `input`. Appends the key's bytes to `out`
  // (nothing for bytes that stand for no key) and returns the number of input
  // bytes used. Returns 0 when `input` is empty or holds only the beginning
  // of a longer sequence and `complete` is false: the caller then waits for
  // more bytes (up to the Esc delay) and calls again, with `complete` true
  // once no more are coming.
  size_t decode(std::string_view input, bool complete, std::string& out) const;

 private:
  size_t decode_escape(std::string_view input, bool complete, std::string& out) const;
  std::vector<std::pair<std::string, uint8_t>> sequences_;
};

}  // namespace con
