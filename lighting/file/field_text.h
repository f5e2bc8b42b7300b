#pragma once
// The fields of the lighting file formats: the first word of a column
// window, read as text, as a plain decimal number or as a whole number.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "console/text/numbers.h"

namespace lighting {

// Copies into `dest` the first blank-delimited word within the `num`
// characters that start at `src` (leading blanks count against `num`).
void find_data(std::string& dest, std::string_view src, int num);

// The value of `word` when it is a number as Save writes one: digits with
// at most one "." among them (with `fraction`), and a leading "-" only with
// `minus`; nothing otherwise.
// (Inline, so that the optional stays in registers in the readers' loops.)
inline std::optional<double> file_number_value(std::string_view word, bool fraction, bool minus) {
  const bool negative = minus && !word.empty() && word[0] == '-';
  const std::optional<double> value = con::read_number(negative ? word.substr(1) : word, {.fraction = fraction});
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

// The whole number Save writes in a column window: at most 15 digits with
// blanks around them, as a rule right-aligned. It is the window's first
// word, read in one pass from the right, the leading blanks eight at a time.
// False, for the general reader to take, when the window holds anything else.
inline bool right_aligned_whole(std::string_view window, uint64_t& value) {
  constexpr size_t longest = 15;  // digits a double holds exactly
  while (!window.empty() && window.back() == ' ') window.remove_suffix(1);
  size_t end = window.size();
  uint64_t number = 0, place = 1;
  while (end > 0 && window[end - 1] >= '0' && window[end - 1] <= '9' && window.size() - end < longest) {
    number += static_cast<uint64_t>(window[end - 1] - '0') * place;
    place *= 10;
    --end;
  }
  if (end == window.size() || (end > 0 && window[end - 1] >= '0' && window[end - 1] <= '9')) return false;
  static constexpr char blanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  size_t at = 0;
  for (; at + 8 <= end; at += 8)
    if (std::memcmp(window.data() + at, blanks, 8) != 0) return false;
  for (; at < end; ++at)
    if (window[at] != ' ') return false;
  value = number;
  return true;
}

}  // namespace lighting
