#include "console/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "console/text/ascii.h"

namespace con {

namespace {

// The digits of a number, read in one pass: where they end, how many digits
// and decimal places, and the digits as a whole number while there are at
// most 15 of them.
struct digit_run {
  size_t end = 0;
  size_t digits = 0;
  size_t places = 0;
  uint64_t whole = 0;
};

constexpr size_t exact_digits = 15;  // below 2^53, so exactly a double

digit_run scan_digits(std::string_view text, size_t at, bool fraction) {
  digit_run run;
  bool point = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (ascii::is_digit(c)) {
      if (++run.digits <= exact_digits) run.whole = run.whole * 10 + static_cast<uint64_t>(c - '0');
      run.places += point ? 1 : 0;
    } else if (fraction && c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  run.end = at;
  return run;
}

// The value of at most 15 digits, the same double from_chars gives: the
// digits as a whole number (below 2^53) divided by a power of ten (exact up
// to 10^22) is one correctly rounded division.
double short_decimal(const digit_run& run) {
  static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const auto whole = static_cast<double>(run.whole);
  return run.places == 0 ? whole : whole / powers[run.places];
}

// The exponent standing at `at`: where it ends (`at` when there is none)
// and its power of ten. A power of many digits stops at a bound far beyond
// the range of double, which is all the out-of-range test needs of it.
struct exponent_part {
  size_t end = 0;
  int64_t power = 0;
};

constexpr int64_t power_bound = 100000;

exponent_part scan_exponent(std::string_view text, size_t at) {
  if (at >= text.size() || (text[at] != 'e' && text[at] != 'E')) return {at, 0};
  size_t digit = at + 1;
  const bool negative = digit < text.size() && text[digit] == '-';
  if (digit < text.size() && (text[digit] == '+' || text[digit] == '-')) ++digit;
  exponent_part e{digit, 0};
  for (; e.end < text.size() && ascii::is_digit(text[e.end]); ++e.end)
    e.power = std::min(e.power * 10 + (text[e.end] - '0'), power_bound);
  if (e.end == digit) return {at, 0};
  if (negative) e.power = -e.power;
  return e;
}

// The power of ten of the leading digit of `digits` (a run with a digit
// other than 0) times 10 to `power`: 0 or more for a number of at least 1.
int64_t order_of_magnitude(std::string_view digits, int64_t power) {
  const size_t point = std::min(digits.find('.'), digits.size());
  const size_t first = digits.find_first_of("123456789");
  const int64_t order = first < point ? static_cast<int64_t>(point - first) - 1 : -static_cast<int64_t>(first - point);
  return order + power;
}

}  // namespace

bool read_any_number_into(std::string_view text, NumberForm form, double& value) {
  const bool signed_number = form.sign && !text.empty() && (text[0] == '+' || text[0] == '-');
  const size_t begin = signed_number ? 1 : 0;
  const digit_run run = scan_digits(text, begin, form.fraction);
  if (run.digits == 0) return false;
  const exponent_part e = form.exponent ? scan_exponent(text, run.end) : exponent_part{run.end, 0};
  if (form.fill && e.end != text.size()) return false;
  const bool negative = signed_number && text[0] == '-';
  if (run.digits <= exact_digits && e.end == run.end) {
    const double exact = short_decimal(run);
    value = std::min(negative ? -exact : exact, form.largest);
    return true;
  }
  const std::string_view number = text.substr(begin, e.end - begin);
  double read = 0.0;
  const auto [last, ec] =
      std::from_chars(number.data(), number.data() + number.size(), read, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Too large (a leading digit at 10^0 or above) or too small.
    const bool too_large = order_of_magnitude(text.substr(begin, run.end - begin), e.power) >= 0;
    if (!too_large || negative || form.largest == std::numeric_limits<double>::infinity()) return false;
    value = form.largest;
    return true;
  }
  if (ec != std::errc() || last != number.data() + number.size()) return false;
  value = std::min(negative ? -read : read, form.largest);
  return true;
}

}  // namespace con
