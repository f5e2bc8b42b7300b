#include "console/text/fixed.h"

#include <bit>
#include <charconv>
#include <cmath>

#include <fmt/compile.h>
#include <fmt/format.h>

namespace con {

namespace {

constexpr int short_places = 3;                     // 10^3 < 2^10, so that 53 + 10 bits fit in 64
constexpr double whole_limit = 9007199254740992.0;  // 2^53
constexpr uint64_t powers_of_ten[short_places + 1] = {1, 10, 100, 1000};

// The value rounded to `places` places, times 10^places: the exact binary
// value m * 2^e scaled in whole numbers and rounded half to even, as printf
// rounds. For |value| < 2^53 and at most 3 places.
uint64_t scaled_round(double magnitude, int places) {
  // magnitude = mantissa * 2^-shift, with the bits of the IEEE double.
  const auto bits = std::bit_cast<uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const uint64_t mantissa = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
  const int shift = biased == 0 ? 1074 : 1075 - biased;
  const uint64_t scaled = mantissa * powers_of_ten[places];  // below 2^63
  if (shift <= 0) return scaled << -shift;
  if (shift >= 64) return 0;  // below a quarter of the last place
  const uint64_t whole = scaled >> shift;
  const uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
  const uint64_t half = uint64_t{1} << (shift - 1);
  return rest > half || (rest == half && (whole & 1) != 0) ? whole + 1 : whole;
}

// The digits of `scaled` (the value times 10^Places) with the point before
// the last Places of them. Places is a constant, so that the divisions by
// its power of ten become multiplications.
template <int Places>
char* write_scaled(char* p, uint64_t scaled) {
  constexpr uint64_t unit = powers_of_ten[Places];
  p = std::to_chars(p, p + short_fixed_room, scaled / unit).ptr;
  if constexpr (Places > 0) {
    *p++ = '.';
    uint64_t rest = scaled % unit;
    for (int k = Places - 1; k >= 0; --k) {
      p[k] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
    p += Places;
  }
  return p;
}

}  // namespace

std::optional<ShortFixed> short_fixed(double value, int places) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < whole_limit) || places < 0 || places > short_places) return std::nullopt;
  return ShortFixed{std::signbit(value), scaled_round(magnitude, places), places};
}

size_t text_length(const ShortFixed& number) {
  size_t digits = 1;  // of the scaled value; the places are the last of them
  for (uint64_t rest = number.scaled; rest >= 10; rest /= 10) ++digits;
  const auto places = static_cast<size_t>(number.places);
  const size_t whole_digits = digits > places ? digits - places : 1;  // "0.05" has a whole digit too
  return (number.negative ? 1 : 0) + whole_digits + (places > 0 ? places + 1 : 0);
}

char* write_fixed(char* text, const ShortFixed& number) {
  if (number.negative) *text++ = '-';
  switch (number.places) {
    case 0:
      return write_scaled<0>(text, number.scaled);
    case 1:
      return write_scaled<1>(text, number.scaled);
    case 2:
      return write_scaled<2>(text, number.scaled);
    default:
      return write_scaled<3>(text, number.scaled);
  }
}

std::string fixed_text(double value, int places) {
  if (const std::optional<ShortFixed> number = short_fixed(value, places)) {
    char text[short_fixed_room];
    return {text, write_fixed(text, *number)};
  }
  return fmt::format(FMT_COMPILE("{:.{}f}"), value, places);
}

}  // namespace con
