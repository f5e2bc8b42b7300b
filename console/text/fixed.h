#pragma once
// Fixed-point text of a double, the characters printf's "%.<places>f" gives
// in the "C" locale: ties rounded to even on the exact binary value, "-0"
// for negative zero, "inf", "-inf", "nan" and "-nan" for the values that
// are not finite.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace con {

// The text of any value with `places` (0 or more) places.
std::string fixed_text(double value, int places);

// The quick case, which the report fields nearly always are: a finite value
// below 2^53 in magnitude with at most 3 places, so that the length of its
// text is known before the text is written. Other values are written by
// {fmt}, which gives the same characters but takes several times as long
// for these few places.
struct ShortFixed {
  bool negative = false;
  uint64_t scaled = 0;  // the magnitude rounded, times 10^places
  int places = 0;
};
inline constexpr size_t short_fixed_room = 24;  // the longest such text
// nullopt when `value` and `places` are not the quick case.
std::optional<ShortFixed> short_fixed(double value, int places);
size_t text_length(const ShortFixed& number);
// Writes the text at `text` (short_fixed_room bytes) and returns its end.
char* write_fixed(char* text, const ShortFixed& number);

}  // namespace con
