#pragma once
// Invariants every program's soak can use, and helpers for writing its own.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/soak/soak.h"

namespace soak {

// Cells of typed free text (a building name, say), where any character the
// user typed may stand; the screen-wide checks leave them out.
using FreeText = std::function<bool(int row, int col)>;

// The cursor is on the screen: rows 1-25, columns 1-80.
Invariant cursor_on_screen();

// No cell holds a control byte: 0 (a terminator drawn), 1-31 or 127. In
// code page 437 these are glyphs (faces, arrows, the house), so a program
// lists in `glyphs` those it draws on purpose; any other one is a key byte
// or a terminator that reached the screen.
Invariant no_control_bytes(std::string glyphs = {});

// No "nan" or "inf" (either case, as printf writes a NaN or an infinity)
// stands as a word on the screen outside free text.
Invariant no_nan_or_inf(FreeText free_text = {});

// The three above.
std::vector<Invariant> screen_invariants(std::string glyphs = {}, FreeText free_text = {});

// "" when lo <= value <= hi, else "<what> is <value>, not within lo..hi".
std::string within(std::string_view what, long long value, long long lo, long long hi);

// "" when `text` ends within its `size` bytes (a terminator) and holds no
// control byte (below 32, or 127), else what is wrong.
std::string text_fault(std::string_view what, const char* text, size_t size);
// The same test alone, for many texts checked before one is named.
bool text_ok(const char* text, size_t size);
template <size_t N>
std::string text_fault(std::string_view what, const char (&text)[N]) {
  return text_fault(what, text, N);
}

// The first non-empty fault of `faults`, or "".
std::string first_of(std::initializer_list<std::string> faults);

}  // namespace soak
