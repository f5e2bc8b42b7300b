#include "console/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "console/text/ascii.h"

namespace con {

namespace {

// The characters of `text` from `at` on that the number takes.
size_t number_end(std::string_view text, size_t at, bool fraction) {
  bool point = false;
  for (; at < text.size(); ++at) {
    if (ascii::is_digit(text[at])) continue;
    if (!fraction || text[at] != '.' || point) break;
    point = true;
  }
  return at;
}

bool has_digit(std::string_view text) { return std::any_of(text.begin(), text.end(), ascii::is_digit); }

// The value of at most 15 digits with at most one '.', when it can be had
// exactly: the digits as a whole number (below 2^53) divided by a power of
// ten (exact up to 10^22) is one correctly rounded division, the same double
// from_chars gives.
std::optional<double> short_decimal(std::string_view digits) {
  constexpr size_t most_digits = 15;
  if (digits.size() > most_digits) return std::nullopt;
  static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  uint64_t whole = 0;
  size_t places = 0;
  bool point = false;
  for (char c : digits) {
    if (c == '.') {
      point = true;
      continue;
    }
    whole = whole * 10 + static_cast<uint64_t>(c - '0');
    places += point ? 1 : 0;
  }
  return places == 0 ? static_cast<double>(whole) : static_cast<double>(whole) / powers[places];
}

}  // namespace

std::optional<double> read_number(std::string_view text, NumberForm form) {
  const bool signed_number = form.sign && !text.empty() && (text[0] == '+' || text[0] == '-');
  const size_t begin = signed_number ? 1 : 0;
  const size_t end = number_end(text, begin, form.fraction);
  const std::string_view digits = text.substr(begin, end - begin);
  if (!has_digit(digits)) return std::nullopt;
  if (form.fill && end != text.size()) return std::nullopt;
  const bool negative = signed_number && text[0] == '-';
  if (const std::optional<double> exact = short_decimal(digits))
    return std::min(negative ? -*exact : *exact, form.largest);
  double value = 0.0;
  const auto [last, ec] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  if (ec == std::errc::result_out_of_range) {
    // Too large (a digit other than 0 before the point) or too small.
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const bool too_large = whole.find_first_of("123456789") != std::string_view::npos;
    if (!too_large || negative || form.largest == std::numeric_limits<double>::infinity()) return std::nullopt;
    return form.largest;
  }
  if (ec != std::errc() || last != digits.data() + digits.size()) return std::nullopt;
  return std::min(negative ? -value : value, form.largest);
}

}  // namespace con
