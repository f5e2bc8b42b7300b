#pragma once
// Key codes of the two-byte keyboard model: ordinary keys are their byte;
// function and cursor keys are a 0 byte followed by a scan code.
#include <cstdint>
#include <string>
#include <string_view>

namespace con {

namespace key {
constexpr uint8_t backspace = 8;
constexpr uint8_t enter = 13;
constexpr uint8_t esc = 27;
}  // namespace key

namespace scan {
constexpr uint8_t f1 = 59;  // F1..F10 are 59..68
constexpr uint8_t f10 = 68;
constexpr uint8_t home = 71;
constexpr uint8_t up = 72;
constexpr uint8_t pgup = 73;
constexpr uint8_t left = 75;
constexpr uint8_t right = 77;
constexpr uint8_t end = 79;
constexpr uint8_t down = 80;
constexpr uint8_t pgdn = 81;
constexpr uint8_t ins = 82;
constexpr uint8_t del = 83;
constexpr uint8_t ctrl_f10 = 103;
// A character typed that the screen's character set lacks: no PC key has
// this code, so it only ever tells that the character was refused.
constexpr uint8_t unavailable_char = 0xF0;
constexpr uint8_t alt_p = 25;  // Alt+P: the certificate of the project
constexpr uint8_t fn(int n) { return static_cast<uint8_t>(f1 + n - 1); }
}  // namespace scan

// The two bytes of an extended key.
inline std::string extended(uint8_t scan_code) { return std::string{'\0', static_cast<char>(scan_code)}; }

// The key a character typed on the keyboard gives: its code page 437 byte,
// or the refused-character key when code page 437 lacks it.
std::string typed_key(char32_t character);

// Turns a readable key script into key bytes: plain characters stand for
// themselves, and names in angle brackets for the other keys: <Enter>,
// <Esc>, <BS>, <F1>..<F10>, <Home>, <End>, <Up>, <Down>, <Left>, <Right>,
// <PgUp>, <PgDn>, <Ins>, <Del>, <C-F10>, <A-p> (Alt+P), and <Lt> for a literal "<";
// <xNN>, two hexadecimal digits, stands for any one byte (a control key).
// Mouse events name their action and cell (row,column, from 1): <Click 24,7>
// presses the left button there, <DoubleClick 24,7> is the second press of
// a double click, <Release 24,7> lets the button go, <WheelUp 10,5> and
// <WheelDown 10,5> turn the wheel. An unknown name is kept as typed text.
// A UTF-8 character beyond ASCII is typed as the keyboard would type it: its
// code page 437 byte, or <Unavailable> (the refused-character key) when code
// page 437 lacks it.
std::string key_script(std::string_view script);

// The readable key script of key bytes, the inverse of key_script: printable
// ASCII as itself, named keys by name, any other byte as <xNN>.
std::string key_script_of(std::string_view keys);

}  // namespace con
