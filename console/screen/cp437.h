#pragma once
// The screen's character set: code page 437 bytes and their Unicode glyphs.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// Appends the UTF-8 encoding of `cp`.
void append_utf8(std::string& out, char32_t cp);

}  // namespace con

namespace con {

// Code page 437 text in UTF-8: bytes from 128 up as their glyphs, the rest
// as they are.
std::string cp437_text_to_utf8(std::string_view bytes);

}  // namespace con
