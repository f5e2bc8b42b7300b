#pragma once
// Fixed-point text of a double, the characters printf's "%.<places>f" gives
// in the "C" locale: ties rounded to even on the exact binary value, "-0"
// for negative zero, "inf", "-inf", "nan" and "-nan" for the values that
// are not finite.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace con {

inline constexpr int most_fixed_places = 60;
// Room enough for any double with at most most_fixed_places places.
inline constexpr size_t fixed_text_room = 400;

// Writes the text at `text` (fixed_text_room bytes) and returns its end.
// `places` is 0..most_fixed_places.
char* write_fixed(char* text, double value, int places);

// The quick case, which the report fields nearly always are: a finite value
// below 2^53 in magnitude with at most 3 places, rounded, so that the length
// of its text is known before the text is written.
struct ShortFixed {
  bool negative = false;
  uint64_t scaled = 0;  // the magnitude rounded, times 10^places
  int places = 0;
};
inline constexpr size_t short_fixed_room = 24;  // the longest such text
std::optional<ShortFixed> short_fixed(double value, int places);
size_t text_length(const ShortFixed& number);
// Writes the text at `text` (short_fixed_room bytes) and returns its end.
char* write_fixed(char* text, const ShortFixed& number);

}  // namespace con
