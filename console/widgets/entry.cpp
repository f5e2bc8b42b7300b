#include "console/widgets/entry.h"

#include <algorithm>
#include <string_view>

#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/text/ascii.h"
#include "console/widgets/mouse_targets.h"

namespace con {

namespace {

bool file_name_punctuation(int c) {
  switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '-':
    case ':':
    case '@':
    case '\\':
    case '^':
    case '_':
    case '`':
    case '{':
    case '}':
    case '~':
      return true;
    default:
      return false;
  }
}

// The usable length of an entry buffer: the caller's count, cut to what the
// buffer holds with its terminator.
int entry_limit(std::span<char> x, int16_t chr_count) {
  if (x.empty()) return -1;
  return std::min<int>(chr_count, static_cast<int>(x.size()) - 1);
}

void echo(char c) { _outtext(std::string_view(&c, 1)); }

void rub_out() {
  rccoord pos = _gettextposition();
  _settextposition(pos.row, static_cast<int16_t>(pos.col - 1));
  _outtext(" ");
  _settextposition(pos.row, static_cast<int16_t>(pos.col - 1));
}

// A click's text typed over the entry, when every character of it may be
// typed there; Enter when the entry holds it already.
template <typename Accept>
std::optional<int> type_clicked(std::span<char> x, int limit, int& len, const std::string& text, Accept accept) {
  if (static_cast<int>(text.size()) > limit ||
      !std::all_of(text.begin(), text.end(), [&](char c) { return accept(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  if (std::string_view(x.data(), static_cast<size_t>(len)) == text) return key::enter;
  for (; len > 0; --len) rub_out();
  for (char c : text) {
    echo(c);
    x[static_cast<size_t>(len++)] = c;
  }
  return std::nullopt;
}

// The keyboard entry loop both entry routines share. Returns the key that
// ended it (Enter, Esc, 0 for an extended key in a short-code entry) or -1
// when the field filled up.
template <typename Accept>
int entry_loop(std::span<char> x, int limit, int& len, bool extended_ends, Accept accept, const ClickedText& clicked) {
  while (len < limit) {
    const Input in = read_input();
    if (in.mouse) {
      if (!clicked || !in.mouse->is_press()) continue;
      const std::optional<std::string> text = clicked(in.mouse->row, in.mouse->col);
      if (!text) continue;
      if (const std::optional<int> ended = type_clicked(x, limit, len, *text, accept)) return *ended;
      continue;
    }
    // A character refused is no key; an extended key's scan code is no entry.
    if (in.key.first == 0 && in.key.scan == scan::unavailable_char) continue;
    const int c = in.key.first;
    if (c == key::enter || c == key::esc) return c;
    if (c == 0) {
      if (extended_ends) return 0;
    } else if (c == key::backspace) {
      if (len > 0) {
        rub_out();
        --len;
      }
    } else if (accept(c)) {
      echo(static_cast<char>(c));
      x[static_cast<size_t>(len++)] = static_cast<char>(c);
    }
  }
  return -1;
}

// A key press of the answer, or a click on the Y or N of the question.
int answer_key() {
  for (;;) {
    const Input in = read_input();
    if (!in.mouse) return in.key.first;  // an extended key's scan code is no answer
    if (!in.mouse->is_press()) continue;
    if (const std::optional<int> c = answer_click(screen(), in.mouse->row, in.mouse->col, "Y/N")) return *c;
  }
}

}  // namespace

int16_t yesno() {
  for (;;) {
    const int c = answer_key();
    if (c == 'Y' || c == 'y') return 1;
    if (c == 'N' || c == 'n') return 0;
    if (c == key::esc) return 27;
  }
}

int16_t get_file_strg(std::span<char> x, int16_t chr_count, const ClickedText& clicked) {
  const int limit = entry_limit(x, chr_count);
  if (limit < 0) return 0;
  int len = 0;
  // A code page 437 letter or symbol beyond ASCII is part of a name, as the
  // listing shows names.
  const int last = entry_loop(
      x, limit, len, false,
      [](int c) { return con::ascii::is_letter_or_digit(c) || file_name_punctuation(c) || c >= 0x80; }, clicked);
  x[static_cast<size_t>(len)] = '\0';
  return last == key::esc ? 1 : 0;
}

int16_t get_alnum_strg(std::span<char> x, int16_t chr_count, const ClickedText& clicked) {
  const int limit = entry_limit(x, chr_count);
  if (limit < 0) return 0;
  int len = 0;
  const int last = entry_loop(
      x, limit, len, true, [](int c) { return con::ascii::is_letter_or_digit(c) || c == ' '; }, clicked);
  if (last == key::esc) return 27;
  x[static_cast<size_t>(len)] = '\0';
  return 0;
}

}  // namespace con
