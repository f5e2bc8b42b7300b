#pragma once
// The one reader of the decimal numbers that project files and typed fields
// hold: digits and, where the form allows them, one decimal point among
// them, a leading sign and an exponent. There is no hex form, inf or nan,
// and the decimal point is "." whatever the locale.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace con {

struct NumberForm {
  bool sign = false;      // a leading '+' or '-' may stand in front
  bool fraction = false;  // the digits may hold one '.'
  bool fill = true;       // the number must be the whole text; else it ends at the first other character
  // An exponent may follow the digits: 'e' or 'E', an optional sign and at
  // least one digit. An 'e' without its digits is not part of the number,
  // as the C library's atof reads it ("1e" is 1).
  bool exponent = false;
  // A number above `largest` reads as `largest` (saturation). With no
  // limit, a number beyond the range of double is refused.
  double largest = std::numeric_limits<double>::infinity();
};

// The number at the start of `text`, read as `form` says, into `value`:
// false when there is no digit, when `fill` is asked for and other
// characters follow, or when the number is beyond the range of double and
// no `largest` limits it. (A flag and an out-parameter rather than an
// optional: an optional returned from a function that is not inlined goes
// through memory, which costs more than the reading when a file holds a
// million numbers.)
bool read_any_number_into(std::string_view text, NumberForm form, double& value);

// The same, with the case most numbers of a file are, a few digits and
// nothing else, read inline.
inline bool read_number_into(std::string_view text, NumberForm form, double& value) {
  constexpr size_t quick_digits = 8;
  if (text.empty() || text.size() > quick_digits) return read_any_number_into(text, form, value);
  uint64_t whole = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return read_any_number_into(text, form, value);
    whole = whole * 10 + static_cast<uint64_t>(c - '0');
  }
  const auto number = static_cast<double>(whole);
  value = form.largest < number ? form.largest : number;
  return true;
}

// The number as an optional: nullopt where read_number_into gives false.
inline std::optional<double> read_number(std::string_view text, NumberForm form = {}) {
  double value = 0.0;
  if (!read_number_into(text, form, value)) return std::nullopt;
  return value;
}

}  // namespace con
