#include "console/screen/keys.h"

#include <array>
#include <utility>

namespace con {

namespace {

struct NamedKey {
  std::string_view name;
  std::string_view bytes;
};

using namespace std::string_view_literals;

constexpr std::array<NamedKey, 25> named_keys{{
    {"Enter", "\r"sv},    {"Esc", "\x1b"sv},    {"BS", "\b"sv},       {"Lt", "<"sv},         {"F1", "\0\x3b"sv},
    {"F2", "\0\x3c"sv},   {"F3", "\0\x3d"sv},   {"F4", "\0\x3e"sv},   {"F5", "\0\x3f"sv},    {"F6", "\0\x40"sv},
    {"F7", "\0\x41"sv},   {"F8", "\0\x42"sv},   {"F9", "\0\x43"sv},   {"F10", "\0\x44"sv},   {"Home", "\0\x47"sv},
    {"Up", "\0\x48"sv},   {"PgUp", "\0\x49"sv}, {"Left", "\0\x4b"sv}, {"Right", "\0\x4d"sv}, {"End", "\0\x4f"sv},
    {"Down", "\0\x50"sv}, {"PgDn", "\0\x51"sv}, {"Ins", "\0\x52"sv},  {"Del", "\0\x53"sv},   {"C-F10", "\0\x67"sv},
}};

}  // namespace

std::string key_script(std::string_view script) {
  std::string out;
  size_t i = 0;
  while (i < script.size()) {
    if (script[i] == '<') {
      const size_t close = script.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view name = script.substr(i + 1, close - i - 1);
        bool found = false;
        for (const NamedKey& k : named_keys) {
          if (k.name == name) {
            out += k.bytes;
            found = true;
            break;
          }
        }
        if (found) {
          i = close + 1;
          continue;
        }
      }
    }
    out += script[i++];
  }
  return out;
}

}  // namespace con
