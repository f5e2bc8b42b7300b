#pragma once
// The fields of the lighting file formats: the first word of a column
// window, read as text, as a plain decimal number or as a whole number.
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "console/text/ascii.h"
#include "console/text/lines.h"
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

// The plain decimal number Save writes in a column window, as "440", "8.0"
// or "100.00": digits, and at most one "." with digits on both sides of it,
// blanks around them, as a rule right-aligned. Its value is the one the
// general reader gives: the digits as one whole number below 2^53, divided
// by the power of ten of its places, is one correctly rounded division.
// False, for the general reader to take, when the window holds anything else.
inline bool right_aligned_decimal(std::string_view window, double& value) {
  constexpr size_t most_places = 7;
  constexpr uint64_t exact = uint64_t{1} << 53;
  while (!window.empty() && window.back() == ' ') window.remove_suffix(1);
  const size_t point = window.rfind('.');
  uint64_t whole = 0;
  if (point == std::string_view::npos) {
    if (!right_aligned_whole(window, whole)) return false;
    value = static_cast<double>(whole);
    return true;
  }
  const std::string_view places = window.substr(point + 1);
  if (point == 0 || !con::ascii::is_digit(window[point - 1]) || places.empty() || places.size() > most_places)
    return false;
  uint64_t tail = 0, scale = 1;
  for (char c : places) {
    if (!con::ascii::is_digit(c)) return false;
    tail = tail * 10 + static_cast<uint64_t>(c - '0');
    scale *= 10;
  }
  if (!right_aligned_whole(window.substr(0, point), whole) || whole >= exact / scale) return false;
  value = static_cast<double>(whole * scale + tail) / static_cast<double>(scale);
  return true;
}

// Eight bytes of a file, the first the word's lowest, when they are blanks
// and then at least one digit up to the last: the digits' value, taken as
// one word: its leading blanks made '0', every byte checked to be a digit,
// and the digits combined in pairs, then fours, then all eight.
inline bool blank_led_digits(uint64_t bytes, uint64_t& value) {
  static_assert(std::endian::native == std::endian::little, "the first byte is the word's lowest");
  constexpr uint64_t ones = 0x0101010101010101, high_bits = 0x80 * ones, low_bits = 0x7F * ones;
  // A high bit in each blank byte, exactly: no carry crosses a byte.
  const uint64_t off_blank = bytes ^ (' ' * ones);
  const uint64_t blanks = ~(((off_blank & low_bits) + low_bits) | off_blank | low_bits);
  const int leading = std::countr_zero(~blanks & high_bits) / 8;
  if (leading == 8) return false;
  const uint64_t lead_mask = (uint64_t{1} << (8 * leading)) - 1;
  const uint64_t digits = bytes ^ (lead_mask & (0x10 * ones));  // ' ' ^ 0x10 == '0'
  // A blank's low half is 0 as a '0''s is: the values are taken from the
  // bytes themselves, apart from the checks, which they need not wait for.
  const uint64_t low = bytes & (0x0F * ones);
  if ((digits & (0xF0 * ones)) != 0x30 * ones || ((low + 0x06 * ones) & (0x10 * ones)) != 0) return false;
  // Each multiplication adds to every lane the lane before it (the digits
  // that come first) times ten to the lane's width in digits; the shift and
  // the mask keep every other lane, the sums.
  const uint64_t pairs = ((low * (10 << 8 | 1)) >> 8) & 0x00FF00FF00FF00FF;
  const uint64_t fours = ((pairs * (100 << 16 | 1)) >> 16) & 0x0000FFFF0000FFFF;
  value = (fours * (uint64_t{10000} << 32 | 1)) >> 32;
  return true;
}

// The end of the `width` columns of `line` from `column` without their
// trailing blanks.
inline size_t end_of_field(std::string_view line, size_t column, size_t width) {
  size_t end = column + con::window(line, column, width).size();
  while (end > column && line[end - 1] == ' ') --end;
  return end;
}

// right_aligned_whole of the columns of `line` from `column` to `end`, the
// last of them no blank. When they are at most eight and the line holds
// eight bytes up to their end, those eight bytes are read as one word, the
// ones before the columns taken as blanks.
inline bool blank_led_digits_before(std::string_view line, size_t column, size_t end, uint64_t& value) {
  constexpr size_t word = sizeof(uint64_t);
  const size_t used = end - column;
  if (used == 0) return false;
  if (used > word || end < word) return right_aligned_whole(line.substr(column, used), value);
  uint64_t bytes = 0;
  std::memcpy(&bytes, line.data() + end - word, word);
  const uint64_t before = used == word ? 0 : (uint64_t{1} << (8 * (word - used))) - 1;
  return blank_led_digits((bytes & ~before) | (0x2020202020202020 & before), value);
}

// right_aligned_whole of the `width` columns of `line` from `column`.
inline bool right_aligned_whole_at(std::string_view line, size_t column, size_t width, uint64_t& value) {
  return blank_led_digits_before(line, column, end_of_field(line, column, width), value);
}

// right_aligned_decimal of the `width` columns of `line` from `column`,
// with the cases Save writes, a whole number and one of one or two decimal
// places ("  8.0", "100.00"), read by blank_led_digits_before.
inline bool right_aligned_decimal_at(std::string_view line, size_t column, size_t width, double& value) {
  const size_t end = end_of_field(line, column, width);
  const auto digit_at = [&](size_t back) { return end >= column + back && con::ascii::is_digit(line[end - back]); };
  // The places after a point among the last three columns, digits on both sides of it.
  size_t places = 0;
  if (digit_at(1) && digit_at(3) && line[end - 2] == '.')
    places = 1;
  else if (digit_at(1) && digit_at(2) && digit_at(4) && line[end - 3] == '.')
    places = 2;
  uint64_t whole = 0, tail = 0, scale = 1;
  for (size_t back = places; back > 0; --back) {
    tail = tail * 10 + static_cast<uint64_t>(line[end - back] - '0');
    scale *= 10;
  }
  const size_t whole_end = places == 0 ? end : end - places - 1;
  if (!blank_led_digits_before(line, column, whole_end, whole) || whole >= (uint64_t{1} << 53) / scale)
    return right_aligned_decimal(con::window(line, column, width), value);
  // A whole number needs no division: its value is exact as it stands.
  value =
      places == 0 ? static_cast<double>(whole) : static_cast<double>(whole * scale + tail) / static_cast<double>(scale);
  return true;
}

}  // namespace lighting
