#include "envelope/engine/cell_numbers.h"

#include <charconv>

namespace envelope {

namespace {

const char* skip_blanks(const char* text) {
  while (*text == ' ') ++text;
  return text;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool is_blank_text(const char* text) { return *skip_blanks(text) == '\0'; }

double text_value(const char* text) {
  const char* begin = skip_blanks(text);
  const char* end = begin;
  bool point_seen = false;
  for (; is_digit(*end) || (*end == '.' && !point_seen); ++end)
    if (*end == '.') point_seen = true;
  double value = 0;
  if (std::from_chars(begin, end, value, std::chars_format::fixed).ec != std::errc{}) return 0;
  return value;
}

int16_t text_integer(const char* text) {
  int32_t value = 0;
  for (const char* p = skip_blanks(text); is_digit(*p); ++p) {
    value = value * 10 + (*p - '0');
    if (value > INT16_MAX) return INT16_MAX;
  }
  return static_cast<int16_t>(value);
}

}  // namespace envelope
