// Reading the numbers held as typed texts: the 96 cells of the wall grid and
// the numeric fields of the Other Requirements screen. A number is a
// decimal as the lighting program's typed numbers are: leading blanks,
// digits, at most one decimal point and an optional exponent ("1e2" is 100,
// which only a project file can hold, since only digits and "." can be
// typed). Reading stops at the first other character ("12a" reads 12); a
// text with no digits in front reads 0. There is no sign, hex form, inf or
// nan, and the "C" form of the decimal point is used whatever the locale.
// Whole numbers take no exponent.
#pragma once

#include <cstdint>
#include <cstring>

#include "console/text/ascii.h"

namespace envelope {

// A cell text read in one pass: the number in front of it, its whole part,
// whether the text is a number at all (blank, or a number with blanks
// around it), and what the checks and the padding of a cell ask of it.
struct cell_number {
  double value = 0;        // as text_value reads it
  double whole = 0;        // the digits before the point (text_integer keeps them within 32767)
  bool is_number = false;  // as is_number_text says
  bool blank = false;      // as is_blank_text says
  bool fraction = false;   // a digit follows the first "." of the text
  int length = 0;          // characters of the text
};

// What the quick reading of read_cell does not take: more than 15 digits
// (the general reader gives the rounding; a cell never holds that many), an
// exponent, or other characters after the number.
cell_number read_cell_in_general(const char* text);

// Inline, since the checks read every cell of the grid with it: the quick
// reading takes blanks, digits, one point and trailing blanks.
inline cell_number read_cell(const char* text) {
  constexpr int exact_digits = 15;  // below 2^53, so the digits are exactly a double
  static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* at = text;
  while (*at == ' ') ++at;
  const char* const first_digit = at;
  uint64_t digits = 0;  // past 19 digits this wraps, and the general reader takes the text
  for (; con::ascii::is_digit(*at); ++at) digits = digits * 10 + static_cast<uint64_t>(*at - '0');
  const uint64_t whole = digits;
  const char* const point = at;
  const bool has_point = *at == '.';
  if (has_point)
    for (++at; con::ascii::is_digit(*at); ++at) digits = digits * 10 + static_cast<uint64_t>(*at - '0');
  const long places = has_point ? at - point - 1 : 0;
  const long digit_count = (point - first_digit) + places;
  while (*at == ' ') ++at;
  if (*at != '\0' || digit_count > exact_digits) return read_cell_in_general(text);
  cell_number cell;
  const auto read = static_cast<double>(digits);
  cell.value = places == 0 ? read : read / powers[places];
  cell.whole = static_cast<double>(whole);
  // Blanks alone, or a number followed by nothing but blanks; a lone
  // full stop is none.
  cell.is_number = digit_count > 0 || !has_point;
  cell.blank = digit_count == 0 && !has_point;
  cell.fraction = places > 0;
  cell.length = static_cast<int>(at - text);
  return cell;
}

// True for an empty text or one of blanks only.
bool is_blank_text(const char* text);

// True for a blank text and for a plain number with blanks around it; false
// for any other text (a letter, a second ".", a blank inside, no digit),
// which the checks treat as out of range rather than as 0.
bool is_number_text(const char* text);

// The decimal number in front of `text`; 0 when there is none.
double text_value(const char* text);

// The whole number in front of `text` (reading stops at a "."), at most
// 32767; 0 when there is none.
int16_t text_integer(const char* text);

}  // namespace envelope
