/*
 * Takes over the texts that the inline read_cell cannot read quickly, and offers small readers
 * that each pick one field of its result.
 */
#include "envelope/engine/cell_numbers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "console/text/ascii.h"
#include "console/text/lines.h"
#include "console/text/numbers.h"

namespace envelope {

namespace {

constexpr con::NumberForm decimal{.fraction = true, .exponent = true};

}  // namespace

cell_number read_cell_in_general(const char* text) {
  const std::string_view number = con::trim_blanks(text);
  const std::string_view front = con::trim_blanks(text, con::Ends::leading);
  cell_number cell;
  con::NumberForm in_front = decimal;
  // The number may stop before the text does: "12a" gives the value 12, yet is_number is false
  // because that test reads the whole trimmed text.
  in_front.fill = false;
  cell.value = con::read_number(front, in_front).value_or(0.0);
  cell.whole = con::read_number(front, {.fill = false, .largest = INT16_MAX}).value_or(0.0);
  cell.is_number = number.empty() || con::read_number(number, decimal).has_value();
  // A text of blanks alone always takes the quick reading: cell.blank stays false.
  const char* point = std::strchr(text, '.');
  cell.fraction = point != nullptr && con::ascii::is_digit(point[1]);
  cell.length = static_cast<int>(std::strlen(text));
  return cell;
}

bool is_blank_text(const char* text) {
  while (*text == ' ') ++text;
  return *text == '\0';
}

bool is_number_text(const char* text) { return read_cell(text).is_number; }

double text_value(const char* text) { return read_cell(text).value; }

int16_t text_integer(const char* text) {
  // The quick reading does not limit whole, so "40000" arrives as 40000 and is cut to 32767 before
  // the cast, which could not hold it.
  return static_cast<int16_t>(std::min(read_cell(text).whole, static_cast<double>(INT16_MAX)));
}

}  // namespace envelope
