// What a click means on the parts both programs draw alike, and the way the
// arrows take to a clicked field.
#include "console/widgets/mouse_targets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/widgets/cursor_walk.h"
#include "tests/harness/run_keys.h"

using namespace con;
using testing_support::run_with_keys;

namespace {

// A bar row drawn as the programs draw theirs: key names in the key
// colour, labels and frame lines in the label colour.
void bar_piece(const char* key, const char* label) {
  _settextcolor(colour::value);
  _outtext(key);
  _settextcolor(colour::label);
  _outtext(label);
}

Screen bar_fixture() {
  return run_with_keys("",
                       [] {
                         _settextposition(24, 1);
                         bar_piece(" F1", " Load \xBA");
                         bar_piece("  Pg Up", ", ");
                         bar_piece("Arrows", " Move \xB3");
                         bar_piece("  Ctrl-F10 ", "Copy");
                         bar_piece(" Esc", " Exit");
                         _settextposition(25, 1);
                         bar_piece("123", " W");
                         _settextposition(10, 1);
                         bar_piece("F5", " Other");
                       })
      .screen;
}

TEST(CommandBarKey, AClickOnAnEntryIsTheKeyItNames) {
  const Screen grid = bar_fixture();
  // " F1 Load ║  Pg Up, Arrows Move │  Ctrl-F10 Copy Esc Exit": F1 1-9,
  // Pg Up 11-19, Arrows 20-31, Ctrl-F10 33-47, Esc 48-56.
  struct Case {
    const char* what;
    int row, col;
    std::optional<KeyPress> key;
  };
  const Case cases[] = {
      {"the space before the key name", 24, 1, KeyPress{0, scan::fn(1)}},
      {"the key name", 24, 3, KeyPress{0, scan::fn(1)}},
      {"the label", 24, 8, KeyPress{0, scan::fn(1)}},
      {"the frame line ends the entry", 24, 10, std::nullopt},
      {"a name with a blank", 24, 14, KeyPress{0, scan::pgup}},
      {"the label up to the next key name", 24, 18, KeyPress{0, scan::pgup}},
      {"a name no one key has", 24, 22, std::nullopt},
      {"Ctrl-F10", 24, 35, KeyPress{0, scan::ctrl_f10}},
      {"up to the next key name", 24, 47, KeyPress{0, scan::ctrl_f10}},
      {"an ordinary key", 24, 50, KeyPress{key::esc, 0}},
      {"the last character of the row's last entry", 24, 56, KeyPress{key::esc, 0}},
      {"a value in the key colour is no key", 25, 2, std::nullopt},
      {"blank cells after the last entry", 24, 57, std::nullopt},
      {"above the bar rows", 10, 1, std::nullopt},
      {"off the screen", 26, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<KeyPress> key = command_bar_key(grid, c.row, c.col);
    ASSERT_EQ(key.has_value(), c.key.has_value()) << c.what;
    if (key) {
      EXPECT_EQ(key->first, c.key->first) << c.what;
      EXPECT_EQ(key->scan, c.key->scan) << c.what;
    }
  }
}

TEST(AnswerClick, OnlyTheLettersOfTheAnswersAnswer) {
  const Screen grid = run_with_keys("", [] {
                        _settextposition(25, 1);
                        _outtext("Do you want to quit? (Y/N)> Yes");
                        _settextposition(24, 1);
                        _outtext("Pick a file or continue? > P/C N/");
                      }).screen;
  struct Case {
    int row, col;
    const char* answers;
    std::optional<int> answer;
  };
  const Case cases[] = {
      {25, 23, "Y/N", 'Y'},          {25, 25, "Y/N", 'N'},          {25, 24, "Y/N", std::nullopt},  // the slash
      {25, 29, "Y/N", std::nullopt},  // "Yes" is no answer
      {25, 1, "Y/N", std::nullopt},  {25, 23, "P/C", std::nullopt}, {24, 28, "P/C", 'P'},
      {24, 30, "P/C", 'C'},          {24, 32, "Y/N", std::nullopt},  // an N without its Y
  };
  for (const Case& c : cases)
    EXPECT_EQ(answer_click(grid, c.row, c.col, c.answers), c.answer) << c.row << "," << c.col << " " << c.answers;
}

// A screen of three fields in a row and one below the first; Right wraps
// from the last field to the first, Up and Down go between the rows.
std::optional<CursorPlace> toy_arrows(CursorPlace at, uint8_t scan) {
  const int cols[] = {10, 20, 30};
  if (at.row == 5) {
    int i = 0;
    while (cols[i] != at.col) ++i;
    if (scan == scan::right) return CursorPlace{5, cols[(i + 1) % 3]};
    if (scan == scan::left && i > 0) return CursorPlace{5, cols[i - 1]};
    if (scan == scan::down && i == 0) return CursorPlace{6, 10};
    return std::nullopt;
  }
  if (scan == scan::up) return CursorPlace{5, 10};
  return std::nullopt;
}

TEST(CursorWalk, TheArrowsOfAShortestWay) {
  struct Case {
    CursorPlace from, to;
    std::vector<uint8_t> arrows;
  };
  const Case cases[] = {
      {{5, 10}, {5, 30}, {scan::right, scan::right}},
      {{5, 30}, {5, 10}, {scan::right}},  // the wrap is shorter than two Lefts
      {{5, 20}, {6, 10}, {scan::left, scan::down}},
      {{6, 10}, {5, 20}, {scan::up, scan::right}},
      {{5, 10}, {5, 10}, {}},
      {{5, 10}, {7, 7}, {}},  // no way there
  };
  for (const Case& c : cases) EXPECT_EQ(arrow_path(c.from, c.to, toy_arrows), c.arrows) << c.to.row << "," << c.to.col;
}

TEST(CursorWalk, AMoveTheScreenRefusesEndsTheWalk) {
  // The screen refuses to leave (5, 20): the cursor stays there.
  CursorPlace cursor{5, 10};
  std::vector<uint8_t> pressed;
  const auto press = [&](uint8_t scan) {
    pressed.push_back(scan);
    if (cursor == CursorPlace{5, 20}) return;
    cursor = *toy_arrows(cursor, scan);
  };
  EXPECT_FALSE(walk_to(cursor, {5, 30}, toy_arrows, press, [&] { return cursor; }));
  EXPECT_EQ(pressed, (std::vector<uint8_t>{scan::right, scan::right}));
  EXPECT_EQ(cursor, (CursorPlace{5, 20}));
  pressed.clear();
  EXPECT_TRUE(walk_to(
      cursor, {5, 10}, toy_arrows, [&](uint8_t scan) { cursor = *toy_arrows(cursor, scan); }, [&] { return cursor; }));
  EXPECT_EQ(cursor, (CursorPlace{5, 10}));
}

}  // namespace
