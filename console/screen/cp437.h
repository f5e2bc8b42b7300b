#pragma once
// The screen's character set: code page 437 bytes and their Unicode glyphs.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/text/utf8.h"

namespace con {

extern const std::array<char32_t, 256> cp437_to_unicode;

// Plain-ASCII stand-in for a code, for terminals without UTF-8 (box drawing
// becomes = | + -, the superscript two 2, greater-or-equal >).
char cp437_to_ascii(uint8_t code);

// The code whose glyph is `cp`, for characters typed on a UTF-8 keyboard.
std::optional<uint8_t> unicode_to_cp437(char32_t cp);

// Code page 437 text as a terminal shows it: every byte but the line feed
// as its glyph, in UTF-8 when the locale's character set is UTF-8 and as
// its ASCII stand-in otherwise; nothing reaches the terminal as a control.
// The locale of the environment is set up at the first call; any thread
// may call it.
std::string cp437_for_terminal(std::string_view bytes);

}  // namespace con

namespace con {

// Code page 437 text in UTF-8: bytes from 128 up as their glyphs, the rest
// as they are.
std::string cp437_text_to_utf8(std::string_view bytes);

}  // namespace con

namespace con {

// File names are bytes in the encoding of the locale (LC_CTYPE, as set when
// they are asked for); the screen shows code page 437.

// A file name as the screen shows it: in a UTF-8 locale each character as
// its code page 437 byte, or "?" where code page 437 lacks it or the bytes
// are no UTF-8; in any other locale its bytes as they are.
std::string file_name_for_screen(std::string_view name);

// The file name that a name typed on the screen stands for: in a UTF-8
// locale its bytes from 128 up as their UTF-8 characters; in any other
// locale its bytes as they are. The inverse of file_name_for_screen for
// every name it shows without "?".
std::string file_name_of_screen_text(std::string_view text);

}  // namespace con
