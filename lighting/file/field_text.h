#pragma once
// The fields of the lighting file formats: the first word of a column
// window, read as text, as a plain decimal number or as a whole number.
#include <cstdint>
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

}  // namespace lighting
