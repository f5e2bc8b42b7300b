#include "console/screen/keydecoder.h"

#include <array>
#include <charconv>
#include <cwchar>
#include <optional>

#include "console/screen/keys.h"
#include "console/screen/mouse.h"
#include "console/screen/screen.h"

namespace con {

namespace {

struct Sequence {
  const char* bytes;
  uint8_t scan;
};

// Key sequences of xterm, VTE, Konsole, tmux and screen, the Linux console
// and rxvt, in normal and application cursor mode.
constexpr Sequence builtin_sequences[] = {
    {"\x1bOP", scan::fn(1)},      {"\x1bOQ", scan::fn(2)},   {"\x1bOR", scan::fn(3)},    {"\x1bOS", scan::fn(4)},
    {"\x1b[[A", scan::fn(1)},     {"\x1b[[B", scan::fn(2)},  {"\x1b[[C", scan::fn(3)},   {"\x1b[[D", scan::fn(4)},
    {"\x1b[[E", scan::fn(5)},     {"\x1b[11~", scan::fn(1)}, {"\x1b[12~", scan::fn(2)},  {"\x1b[13~", scan::fn(3)},
    {"\x1b[14~", scan::fn(4)},    {"\x1b[15~", scan::fn(5)}, {"\x1b[17~", scan::fn(6)},  {"\x1b[18~", scan::fn(7)},
    {"\x1b[19~", scan::fn(8)},    {"\x1b[20~", scan::fn(9)}, {"\x1b[21~", scan::fn(10)}, {"\x1b[21;5~", scan::ctrl_f10},
    {"\x1b[21^", scan::ctrl_f10}, {"\x1b[A", scan::up},      {"\x1b[B", scan::down},     {"\x1b[C", scan::right},
    {"\x1b[D", scan::left},       {"\x1bOA", scan::up},      {"\x1bOB", scan::down},     {"\x1bOC", scan::right},
    {"\x1bOD", scan::left},       {"\x1b[H", scan::home},    {"\x1bOH", scan::home},     {"\x1b[1~", scan::home},
    {"\x1b[7~", scan::home},      {"\x1b[F", scan::end},     {"\x1bOF", scan::end},      {"\x1b[4~", scan::end},
    {"\x1b[8~", scan::end},       {"\x1b[2~", scan::ins},    {"\x1b[3~", scan::del},     {"\x1b[5~", scan::pgup},
    {"\x1b[6~", scan::pgdn},
};

constexpr std::string_view mouse_report_start = "\x1b[<";
constexpr std::string_view x10_report_start = "\x1b[M";

void put_extended(std::string& out, uint8_t scan_code) { out += extended(scan_code); }

// Length of a control sequence that starts with Esc [ or Esc O (parameters,
// then one final byte), 0 while it is not finished.
size_t sequence_length(std::string_view input) {
  for (size_t i = 2; i < input.size(); ++i) {
    const auto b = static_cast<uint8_t>(input[i]);
    if (b >= 0x40 && b <= 0x7E) return i + 1;
    if (b < 0x20 || b > 0x3F) return i;
  }
  return 0;
}

// The numbers of a mouse report, "b;x;y", when there are exactly three.
std::optional<std::array<int, 3>> report_numbers(std::string_view text) {
  std::array<int, 3> numbers{};
  for (size_t i = 0; i < numbers.size(); ++i) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers[i]);
    if (error != std::errc{} || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    const bool last = i + 1 == numbers.size();
    if (last != text.empty() || (!last && text.front() != ';')) return std::nullopt;
    if (!last) text.remove_prefix(1);
  }
  return numbers;
}

// The event of a report's button code, column and row, with `pressed` for
// the final M (m is a release): the left button and the wheel count; other
// buttons, motion and cells outside the 80x25 screen are none. Shift, Alt
// and Ctrl held down change nothing.
std::optional<MouseEvent> report_event(int button, int col, int row, bool pressed) {
  constexpr int modifiers = 4 | 8 | 16;
  constexpr int wheel = 64;
  if (col < 1 || col > screen_cols || row < 1 || row > screen_rows) return std::nullopt;
  const int code = button & ~modifiers;
  using Action = MouseEvent::Action;
  if (code == 0) return MouseEvent{pressed ? Action::press : Action::release, row, col, 1};
  if (pressed && code == wheel) return MouseEvent{Action::wheel_up, row, col, 1};
  if (pressed && code == wheel + 1) return MouseEvent{Action::wheel_down, row, col, 1};
  return std::nullopt;
}

// An xterm SGR mouse report, Esc [ < b ; x ; y and M (press) or m
// (release), at the front of `input`: its event, if it is one, goes to
// `out`. A report that is malformed, or names no event here, is swallowed
// whole and types nothing; one cut short waits for the rest unless
// `complete`.
size_t decode_mouse_report(std::string_view input, bool complete, std::string& out) {
  constexpr size_t start = 3;  // after Esc [ <
  for (size_t i = start; i < input.size(); ++i) {
    const char c = input[i];
    if ((c >= '0' && c <= '9') || c == ';') continue;
    if (c == 'M' || c == 'm') {
      if (const auto numbers = report_numbers(input.substr(start, i - start))) {
        const auto [button, col, row] = *numbers;
        if (const auto event = report_event(button, col, row, c == 'M')) out += mouse_bytes(*event);
      }
      return i + 1;
    }
    const auto b = static_cast<uint8_t>(c);
    return b >= 0x40 && b <= 0x7E ? i + 1 : i;
  }
  return complete ? input.size() : 0;
}

// The older form of a report, Esc [ M and three bytes (the button code,
// column and row, each plus 32), sent by terminals that do not know the SGR
// form: decoded the same way, so that its bytes never arrive as typed
// characters. Its release names no button.
size_t decode_x10_report(std::string_view input, bool complete, std::string& out) {
  constexpr size_t length = 6;
  if (input.size() < length) return complete ? input.size() : 0;
  const auto value = [&](size_t i) { return static_cast<int>(static_cast<uint8_t>(input[i])) - 32; };
  constexpr int release = 3;
  const int button = value(3);
  const bool pressed = (button & release) != release;
  if (const auto event = report_event(pressed ? button : button & ~release, value(4), value(5), pressed))
    out += mouse_bytes(*event);
  return length;
}

}  // namespace

size_t decode_typed_character(std::string_view input, bool complete, std::string& out) {
  std::mbstate_t state{};
  wchar_t wide = 0;
  const size_t length = std::mbrtowc(&wide, input.data(), input.size(), &state);
  if (length == static_cast<size_t>(-2)) return complete ? input.size() : 0;
  if (length == static_cast<size_t>(-1) || length == 0) return 1;
  out += typed_key(static_cast<char32_t>(wide));
  return length;
}

KeyDecoder::KeyDecoder() {
  for (const Sequence& s : builtin_sequences) sequences_.emplace_back(s.bytes, s.scan);
}

void KeyDecoder::add_sequence(std::string_view bytes, uint8_t scan_code) {
  if (bytes.size() < 2 || bytes[0] != '\x1b') return;
  for (auto& [known, scan] : sequences_) {
    if (known == bytes) {
      scan = scan_code;
      return;
    }
  }
  sequences_.emplace_back(bytes, scan_code);
}

size_t KeyDecoder::decode(std::string_view input, bool complete, std::string& out) const {
  if (input.empty()) return 0;
  const auto first = static_cast<uint8_t>(input[0]);
  switch (first) {
    case 0x1b:
      return decode_escape(input, complete, out);
    case 0x00:
      return 1;  // Ctrl-Space: a 0 with no scan code means nothing
    case 0x7f:
      out += static_cast<char>(key::backspace);
      return 1;
    case '\n':
      out += static_cast<char>(key::enter);
      return 1;
    default:
      break;
  }
  if (first >= 0x80) return decode_typed_character(input, complete, out);
  out += static_cast<char>(first);
  return 1;
}

size_t KeyDecoder::decode_escape(std::string_view input, bool complete, std::string& out) const {
  if (input.starts_with(mouse_report_start)) return decode_mouse_report(input, complete, out);
  bool longer_possible = false;
  for (const auto& [bytes, scan] : sequences_) {
    if (input.starts_with(bytes)) {
      put_extended(out, scan);
      return bytes.size();
    }
    if (bytes.starts_with(input)) longer_possible = true;
  }
  if (input.starts_with(x10_report_start)) return decode_x10_report(input, complete, out);
  if (longer_possible && !complete) return 0;
  if (input.size() == 1) {
    if (!complete) return 0;
    out += static_cast<char>(key::esc);
    return 1;
  }
  const char second = input[1];
  // Esc (or Alt) with a digit stands for F1..F10, with d for Ctrl-F10, for
  // terminals that keep those keys for themselves; with p it is Alt+P.
  if (second >= '1' && second <= '9') {
    put_extended(out, scan::fn(second - '0'));
    return 2;
  }
  if (second == '0') {
    put_extended(out, scan::f10);
    return 2;
  }
  if (second == 'd' || second == 'p') {
    put_extended(out, second == 'd' ? scan::ctrl_f10 : scan::alt_p);
    return 2;
  }
  // Sequences of keys that mean nothing here are swallowed whole, so that
  // their bytes never arrive as typed characters.
  if (second == '[' || second == 'O') {
    const size_t len = sequence_length(input);
    if (len == 0) return complete ? input.size() : 0;
    return len;
  }
  out += static_cast<char>(key::esc);
  return 1;
}

}  // namespace con
