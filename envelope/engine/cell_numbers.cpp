#include "envelope/engine/cell_numbers.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "console/text/lines.h"
#include "console/text/numbers.h"

namespace envelope {

namespace {

constexpr int exact_digits = 15;  // below 2^53, so the digits are exactly a double

constexpr con::NumberForm decimal{.fraction = true, .exponent = true};

// The general reader, for what the quick one does not take: more than
// `exact_digits` digits (it gives the rounding; a cell never holds that
// many), an exponent, or other characters after the number.
cell_number read_by_general_reader(const char* text) {
  const std::string_view number = con::trim_blanks(text);
  const std::string_view front = con::trim_blanks(text, con::Ends::leading);
  cell_number cell;
  con::NumberForm in_front = decimal;
  in_front.fill = false;
  cell.value = con::read_number(front, in_front).value_or(0.0);
  cell.whole = con::read_number(front, {.fill = false, .largest = INT16_MAX}).value_or(0.0);
  cell.is_number = number.empty() || con::read_number(number, decimal).has_value();
  return cell;
}

}  // namespace

cell_number read_cell(const char* text) {
  static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* at = text;
  while (*at == ' ') ++at;
  uint64_t digits_value = 0, whole = 0;
  int digits = 0, places = 0;
  bool point = false;
  for (;; ++at) {
    const char c = *at;
    if (c >= '0' && c <= '9') {
      digits_value = digits_value * 10 + static_cast<uint64_t>(c - '0');
      places += point ? 1 : 0;
      if (!point) whole = digits_value;
      if (++digits > exact_digits) return read_by_general_reader(text);
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  while (*at == ' ') ++at;
  if (*at != '\0') return read_by_general_reader(text);
  cell_number cell;
  const auto read = static_cast<double>(digits_value);
  cell.value = places == 0 ? read : read / powers[places];
  cell.whole = static_cast<double>(whole);
  // Blanks alone, or a number followed by nothing but blanks; a lone
  // full stop is none.
  cell.is_number = digits > 0 || !point;
  return cell;
}

bool is_blank_text(const char* text) {
  while (*text == ' ') ++text;
  return *text == '\0';
}

bool is_number_text(const char* text) { return read_cell(text).is_number; }

double text_value(const char* text) { return read_cell(text).value; }

int16_t text_integer(const char* text) {
  return static_cast<int16_t>(std::min(read_cell(text).whole, static_cast<double>(INT16_MAX)));
}

}  // namespace envelope
