#include "console/screen/keys.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "console/screen/cp437.h"
#include "console/screen/mouse.h"
#include "console/text/utf8.h"

namespace con {

namespace {

struct NamedKey {
  std::string_view name;
  std::string_view bytes;
};

using namespace std::string_view_literals;

constexpr std::array<NamedKey, 27> named_keys{{
    {"Enter", "\r"sv},     {"Esc", "\x1b"sv},           {"BS", "\b"sv},        {"Lt", "<"sv},
    {"F1", "\0\x3b"sv},    {"F2", "\0\x3c"sv},          {"F3", "\0\x3d"sv},    {"F4", "\0\x3e"sv},
    {"F5", "\0\x3f"sv},    {"F6", "\0\x40"sv},          {"F7", "\0\x41"sv},    {"F8", "\0\x42"sv},
    {"F9", "\0\x43"sv},    {"F10", "\0\x44"sv},         {"Home", "\0\x47"sv},  {"Up", "\0\x48"sv},
    {"PgUp", "\0\x49"sv},  {"Left", "\0\x4b"sv},        {"Right", "\0\x4d"sv}, {"End", "\0\x4f"sv},
    {"Down", "\0\x50"sv},  {"PgDn", "\0\x51"sv},        {"Ins", "\0\x52"sv},   {"Del", "\0\x53"sv},
    {"C-F10", "\0\x67"sv}, {"Unavailable", "\0\xF0"sv}, {"A-p", "\0\x19"sv},
}};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The names of the mouse events in a script, by action: "Click 24,7" is a
// press of the left button on row 24, column 7.
struct NamedMouse {
  std::string_view name;
  MouseEvent::Action action;
  int clicks;
};

constexpr std::array<NamedMouse, 5> named_mouse{{
    {"Click", MouseEvent::Action::press, 1},
    {"DoubleClick", MouseEvent::Action::press, 2},
    {"Release", MouseEvent::Action::release, 1},
    {"WheelUp", MouseEvent::Action::wheel_up, 1},
    {"WheelDown", MouseEvent::Action::wheel_down, 1},
}};

// A number of a mouse position and what follows it.
std::optional<int> position_number(std::string_view& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return value;
}

// "NAME ROW,COL" as a mouse event's bytes; false when it is none.
bool mouse_script_bytes(std::string_view name, std::string& out) {
  const size_t space = name.find(' ');
  if (space == std::string_view::npos) return false;
  for (const NamedMouse& m : named_mouse) {
    if (name.substr(0, space) != m.name) continue;
    std::string_view place = name.substr(space + 1);
    const std::optional<int> row = position_number(place);
    if (!row || !place.starts_with(',')) return false;
    place.remove_prefix(1);
    const std::optional<int> col = position_number(place);
    if (!col || !place.empty()) return false;
    const std::string bytes = mouse_bytes(MouseEvent{m.action, *row, *col, m.clicks});
    if (!mouse_event_at(bytes)) return false;
    out += bytes;
    return true;
  }
  return false;
}

// The script name of the mouse event at the start of `keys`, if one is there.
std::optional<std::string> mouse_script_name(std::string_view keys) {
  const std::optional<MouseEvent> event = mouse_event_at(keys);
  if (!event) return std::nullopt;
  for (const NamedMouse& m : named_mouse) {
    if (m.action == event->action && m.clicks == event->clicks)
      return std::string(m.name) + ' ' + std::to_string(event->row) + ',' + std::to_string(event->col);
  }
  return std::nullopt;
}

// The bytes a name in angle brackets stands for; false for an unknown name.
bool named_bytes(std::string_view name, std::string& out) {
  if (mouse_script_bytes(name, out)) return true;
  for (const NamedKey& k : named_keys) {
    if (k.name == name) {
      out += k.bytes;
      return true;
    }
  }
  if (name.size() != 3 || name[0] != 'x') return false;
  const int high = hex_digit(name[1]);
  const int low = hex_digit(name[2]);
  if (high < 0 || low < 0) return false;
  out += static_cast<char>(high * 16 + low);
  return true;
}

// The name of the key at the start of `keys` and its length in bytes.
std::pair<std::string_view, size_t> key_name_at(std::string_view keys) {
  for (const NamedKey& k : named_keys)
    if (keys.starts_with(k.bytes)) return {k.name, k.bytes.size()};
  return {{}, 1};
}

// The key a UTF-8 character beyond ASCII at the start of `script` types, and
// its length; 0 when the bytes there start no such character.
size_t typed_character(std::string_view script, std::string& out) {
  const Utf8Char c = first_utf8_char(script);
  if (!c.valid || c.length < 2) return 0;
  out += typed_key(c.code_point);
  return c.length;
}

}  // namespace

std::string typed_key(char32_t character) {
  const std::optional<uint8_t> code = unicode_to_cp437(character);
  return code ? std::string(1, static_cast<char>(*code)) : extended(scan::unavailable_char);
}

std::string key_script(std::string_view script) {
  std::string out;
  size_t i = 0;
  while (i < script.size()) {
    if (script[i] == '<') {
      const size_t close = script.find('>', i);
      if (close != std::string_view::npos && named_bytes(script.substr(i + 1, close - i - 1), out)) {
        i = close + 1;
        continue;
      }
    }
    if (const size_t length = typed_character(script.substr(i), out)) {
      i += length;
      continue;
    }
    out += script[i++];
  }
  return out;
}

std::string key_script_of(std::string_view keys) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  size_t i = 0;
  while (i < keys.size()) {
    if (const std::optional<std::string> mouse = mouse_script_name(keys.substr(i))) {
      out += '<' + *mouse + '>';
      i += mouse_event_bytes;
      continue;
    }
    const auto [name, length] = key_name_at(keys.substr(i));
    const auto byte = static_cast<uint8_t>(keys[i]);
    if (!name.empty()) {
      out += '<' + std::string(name) + '>';
    } else if (byte >= 32 && byte < 127) {
      out += keys[i];
    } else {
      out += std::string("<x") + hex[byte >> 4] + hex[byte & 15] + '>';
    }
    i += length;
  }
  return out;
}

}  // namespace con
