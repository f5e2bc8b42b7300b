// Column windows, words and plain numbers of the lighting file formats.
#include "lighting/file/fieldtext.h"

#include <charconv>
#include <cmath>

namespace lighting {

namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view first_word(std::string_view text) { return word_from(text, 0).text; }
}  // namespace

std::string_view window(std::string_view line, size_t start, size_t count) {
  if (start >= line.size()) return {};
  return line.substr(start, count);
}

void find_data(std::string& dest, std::string_view src, int num) {
  dest.assign(first_word(window(src, 0, num > 0 ? static_cast<size_t>(num) : 0)));
  const size_t newline = dest.find('\n');
  if (newline != std::string::npos) dest.resize(newline);
}

word_at word_from(std::string_view line, size_t column) {
  const size_t begin = column < line.size() ? line.find_first_not_of(' ', column) : std::string_view::npos;
  if (begin == std::string_view::npos) return {{}, line.size()};
  const size_t end = line.find(' ', begin);
  return {line.substr(begin, (end == std::string_view::npos ? line.size() : end) - begin), begin};
}

std::string_view trim_blanks(std::string_view text) {
  const size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

bool parse_plain_number(std::string_view text, double& value, bool allow_sign) {
  size_t at = 0;
  if (allow_sign && !text.empty() && (text[0] == '+' || text[0] == '-')) ++at;
  size_t digits = 0;
  for (size_t i = at; i < text.size(); ++i) {
    if (is_digit(text[i])) {
      ++digits;
    } else if (text[i] != '.' || text.find('.', i + 1) != std::string_view::npos) {
      return false;
    }
  }
  if (digits == 0) return false;
  // from_chars does not take a leading '+'.
  const size_t from = (at == 1 && text[0] == '+') ? 1 : 0;
  double parsed = 0.0;
  const auto [end, ec] =
      std::from_chars(text.data() + from, text.data() + text.size(), parsed, std::chars_format::fixed);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

double number_in(std::string_view text, bool allow_sign) {
  double value = 0.0;
  return parse_plain_number(first_word(text), value, allow_sign) ? value : 0.0;
}

int64_t whole_in(std::string_view text, int64_t largest, int64_t empty) {
  const std::string_view word = first_word(text);
  if (word.empty()) return empty;
  int64_t value = 0;
  for (char c : word) {
    if (!is_digit(c)) return empty;
    value = value * 10 + (c - '0');
    if (value > largest) value = largest;
  }
  return value;
}

}  // namespace lighting
