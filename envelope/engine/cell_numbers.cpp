#include "envelope/engine/cell_numbers.h"

#include <cstdint>

#include "console/text/lines.h"
#include "console/text/numbers.h"

namespace envelope {

namespace {

// A cell's number stands after its leading blanks and ends at the first
// character that cannot continue it.
std::optional<double> number_in_front(const char* text, con::NumberForm form) {
  form.fill = false;
  return con::read_number(con::trim_blanks(text, con::Ends::leading), form);
}

constexpr con::NumberForm decimal{.fraction = true, .exponent = true};

}  // namespace

bool is_blank_text(const char* text) { return con::trim_blanks(text).empty(); }

bool is_number_text(const char* text) {
  const std::string_view number = con::trim_blanks(text);
  return number.empty() || con::read_number(number, decimal).has_value();
}

double text_value(const char* text) { return number_in_front(text, decimal).value_or(0.0); }

int16_t text_integer(const char* text) {
  return static_cast<int16_t>(number_in_front(text, {.largest = INT16_MAX}).value_or(0.0));
}

}  // namespace envelope
