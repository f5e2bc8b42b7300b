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

namespace envelope {

// A cell text read in one pass: the number in front of it, its whole part,
// and whether the text is a number at all (blank, or a number with blanks
// around it).
struct cell_number {
  double value = 0;        // as text_value reads it
  double whole = 0;        // the digits before the point (text_integer keeps them within 32767)
  bool is_number = false;  // as is_number_text says
};
cell_number read_cell(const char* text);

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
