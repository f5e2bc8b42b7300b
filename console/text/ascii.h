#pragma once
// Character tests and case changes of the ASCII letters and digits only,
// whatever the locale: project files and typed names are read the same
// everywhere. The tests take an int so that key codes beyond a byte, and
// bytes above 127, are simply no letter, digit or space.
#include <string_view>

namespace con::ascii {

constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }
constexpr bool is_upper(int c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_lower(int c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_letter(int c) { return is_upper(c) || is_lower(c); }
constexpr bool is_letter_or_digit(int c) { return is_letter(c) || is_digit(c); }
// Blank, tab, line feed, vertical tab, form feed and carriage return.
constexpr bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The control characters 0..31 and DEL.
constexpr bool is_control(int c) { return (c >= 0 && c < 0x20) || c == 0x7F; }
// A control character as a blank, so that file text cannot move the cursor.
constexpr char control_to_blank(char c) { return is_control(c) ? ' ' : c; }

constexpr char to_upper(char c) { return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char to_lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Upper-cases the first `count` characters of `text` (all when it is shorter).
template <typename Text>
void upper_case_front(Text& text, size_t count) {
  for (size_t i = 0; i < text.size() && i < count; ++i) text[i] = to_upper(text[i]);
}

// True when `a` and `b` differ at most in the case of their letters.
constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (to_upper(a[i]) != to_upper(b[i])) return false;
  return true;
}

}  // namespace con::ascii
