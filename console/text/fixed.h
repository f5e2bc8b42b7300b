#pragma once
// The quick case of fixed-point text, which the report fields nearly always
// are: a finite value below 2^53 in magnitude with at most 3 places. Its
// characters are those of printf's "%.<places>f" in the "C" locale (ties
// rounded to even on the exact binary value, "-0" for negative zero), and
// the length of its text is known before the text is written. Other values
// are written by {fmt}, which gives the same characters but takes several
// times as long for these few places.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace con {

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
