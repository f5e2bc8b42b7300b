#include "console/text/numbers.h"

#include <algorithm>
#include <charconv>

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

}  // namespace

std::optional<double> read_number(std::string_view text, NumberForm form) {
  const bool signed_number = form.sign && !text.empty() && (text[0] == '+' || text[0] == '-');
  const size_t begin = signed_number ? 1 : 0;
  const size_t end = number_end(text, begin, form.fraction);
  const std::string_view digits = text.substr(begin, end - begin);
  if (digits.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
  if (form.fill && end != text.size()) return std::nullopt;
  const bool negative = signed_number && text[0] == '-';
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
