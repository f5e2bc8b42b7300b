#pragma once
// Golden screens: a case file names a program, its options and a key script,
// and holds the screen the user must see when the script has run out, glyph
// by glyph and colour by colour (the format is described in README.md).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/screen/screen.h"

namespace golden {

// What the user sees: the glyph and colours of every cell and the cursor.
struct Seen {
  std::array<std::array<char32_t, con::screen_cols>, con::screen_rows> glyphs{};
  std::array<std::array<con::Attr, con::screen_cols>, con::screen_rows> attrs{};
  bool cursor_visible = true;
  con::rccoord cursor{};
  // How the run ended: "waiting for a key" or "status N".
  std::string ends;
};

struct Case {
  std::vector<std::string> comments;  // leading "#" lines, kept on rewriting
  std::string program;
  std::string options;  // the arguments after the program name, blank-separated
  std::string keys;     // a key script (con::key_script)
  Seen seen;
};

// The programs a case may name.
inline const std::vector<std::string> known_programs = {
    "vorlan", "vorlan_zan", "vorlan_routine", "vorlan_zan_routine", "kestro", "kestro_in_folder", "size_notice"};

// Reads a case file's text; on a fault gives nullopt and says why in `error`.
std::optional<Case> parse(const std::string& text, std::string& error);
// The case file's text; parse(format(c)) gives c back.
std::string format(const Case& c);

// The screen as shown, the run's ending as given.
Seen seen_on(const con::Screen& screen, std::string ends);

// The differences, for a reader: only the rows that differ, each expected
// and actual with a marker under the differing columns, and the colours of
// the differing cells by name. Empty when the screens are the same.
std::string differences(const Seen& expected, const Seen& actual);

// "yellow on black", "blinking white on red".
std::string colour_name(con::Attr attr);

// Splits the options text into arguments.
std::vector<std::string> arguments(const std::string& options);

}  // namespace golden
