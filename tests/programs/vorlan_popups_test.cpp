// The space type list over the whole catalogue: whatever the moves, the
// entry under the cursor is the current one, and the cursor stays on the
// rows that hold entries.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "lighting/engine/edition.h"
#include "lighting/engine/project.h"
#include "lighting/screens/field_help.h"
#include "lighting/screens/field_help_texts.h"
#include "lighting/screens/space_type_list.h"
#include "lighting/screens/ui_state.h"
#include "lighting/tables/tables.h"
#include "tests/harness/run_keys.h"
#include "tests/lighting/run_workspace.h"

using namespace lighting;
using lighting_test::ws;

namespace {

// The code shown on the cursor's row, or -1 when the row shows none.
int code_on_row(int16_t row) {
  // The code stands right-aligned or padded in three columns, and std::stoi skips leading blanks.
  // The all-blank case has to be caught first, because std::stoi throws when it finds no digits.
  const std::string text = con::screen().text_at(row, 23, 3);
  return text == "   " ? -1 : std::stoi(text);
}

// Entries may stand on rows 6 to 19 only. A failed ASSERT here returns from this helper alone, so
// the calling loop goes on; `where` tells which step it was.
void expect_cursor_on(int16_t s, int16_t d, int16_t lin, const std::string& where) {
  ASSERT_GE(lin, 6) << where;
  ASSERT_LE(lin, 19) << where;
  EXPECT_EQ(code_on_row(lin), spaces[s].id[d]) << where;
}

// The codes run without a gap through the catalogue, so one step down must raise the current code
// by exactly 1, across category borders too. `s` counts categories from 1, `d` counts entries
// within one from 0, and move_it changes both together with the cursor's row.
TEST(SpaceTypeList, DownAndUpOverTheWholeCatalogueKeepTheCursorOnTheCurrentEntry) {
  testing_support::run_with_keys("", [] {
    int16_t s = 1, d = 0, lin = 6;
    prnscrn_spaces(ws(), s, d, 5);
    for (int code = 2; code <= space_type_count; ++code) {
      move_it(ws(), s, d, lin, 1);
      ASSERT_EQ(spaces[s].id[d], code);
      expect_cursor_on(s, d, lin, "down to " + std::to_string(code));
    }
    // One step more than there are entries: the row must still show the current entry. That the
    // position itself did not change is proved by the first step up, which has to reach
    // space_type_count - 1.
    move_it(ws(), s, d, lin, 1);  // the last entry stays
    expect_cursor_on(s, d, lin, "down on the last");
    for (int code = space_type_count - 1; code >= 1; --code) {
      move_it(ws(), s, d, lin, 0);
      ASSERT_EQ(spaces[s].id[d], code);
      expect_cursor_on(s, d, lin, "up to " + std::to_string(code));
    }
  });
}

TEST(SpaceTypeList, PagingLandsOnAnEntryWithItsTitleAbove) {
  testing_support::run_with_keys("", [] {
    int16_t s = 1, d = 0, lin = 6;
    // Forward first, then back from where the forward pages ended; `s`, `d` and `lin` carry over
    // between the two directions.
    for (int way : {1, 0}) {
      for (int n = 0; n < 14; ++n) {
        page_it(ws(), s, d, lin, static_cast<int16_t>(way));
        expect_cursor_on(s, d, lin, fmt::format("way {} page {}", way, n));
        // Only the first 20 characters of a category's title are compared; a shorter title is
        // compared whole.
        const std::string title = std::string(spaces[s].category).substr(0, 20);
        EXPECT_EQ(con::screen().text_at(5, 22, static_cast<int>(title.size())), title);
      }
      // Fourteen pages are enough to reach either end, and further pages stay there: on the first
      // entry of the last category going forward, on that of category 1 going back.
      EXPECT_EQ(s, way == 1 ? category_count : 1);
      EXPECT_EQ(d, 0);
    }
  });
}

TEST(FieldHelp, EveryMessageFitsItsFrameAndCarriesItsTitle) {
  // In the order of the message numbers. The array has help_message_count places, so a title left
  // out would leave a null pointer at the end.
  const char* const titles[help_message_count] = {"BUILDING TYPE",
                                                  "BUILDING",
                                                  "AREA",
                                                  "DATE",
                                                  "INTERIOR CONNECTED LIGHTING POWER (CLP)",
                                                  "EXTERIOR CONNECTED LIGHTING POWER (CLP)",
                                                  "SPACE NUMBER",
                                                  "SPACE TYPE",
                                                  "AREA",
                                                  "CEILING HEIGHT",
                                                  "NUMBER OF SPACES",
                                                  "SPACE DIMENSIONS",
                                                  "NUMBER OF TASKS",
                                                  "CONTROL TYPE CODE",
                                                  "AREA CODE",
                                                  "AREA OR LENGTH",
                                                  "NUMBER OF CONTROLS",
                                                  "LIGHTING POWER CONTROL CREDIT"};
  for (int m = 0; m < help_message_count; ++m) {
    EXPECT_EQ(std::string(help_line(m, 0)), std::string(" ") + titles[m]) << m;
    for (int l = 0; l < help_message_lines; ++l) {
      // Must stop the test on null, since the std::string built from the line below may not be
      // given a null pointer.
      ASSERT_NE(help_line(m, l), nullptr) << m << " " << l;
      // The frame holds 70 columns of text after the blank at its left.
      EXPECT_LE(std::string(help_line(m, l)).size(), 70u) << m << " " << l;
      // The edition's lines keep the indentation of the lines they replace.
      const std::string shown = help_line(m, l), zan = hlpmsg[m].line[l];
      // For a blank line both searches give npos, so a line blank in one text has to be blank in
      // the other.
      EXPECT_EQ(shown.find_first_not_of(' '), zan.find_first_not_of(' ')) << m << " " << l;
    }
  }
  EXPECT_NE(std::string(help_line(0, 3)).find(orveca ? "Section 6.5 of the Standard" : "Section 3.4 of the standards"),
            std::string::npos);
  EXPECT_EQ(std::string(help_line(17, 10)),
            orveca ? "   See Section 6.4.3 of the ORVECA Standard." : "   See Section 3.5.6 of the ZAN standards.");
}

TEST(FieldHelp, EachFieldOpensItsMessageWhereThePositionSays) {
  struct Case {
    uint16_t screen;
    int16_t row, col;
    const char* title;  // nullptr: no help
    int16_t top;        // the frame's row
  };
  // On the list screens the frame moves out of the way of the cursor's row: at row 12 it still
  // opens at row 11, from row 13 on it opens at row 1. On the MAIN SCREEN the fields with help lie
  // above row 11.
  const Case cases[] = {
      {main_screen, 1, 50, "BUILDING", 11},
      {main_screen, 1, 20, nullptr, 0},
      {main_screen, 3, 2, "BUILDING TYPE", 11},
      {main_screen, 4, 28, "AREA", 11},
      {main_screen, 2, 50, "DATE", 11},
      {main_screen, 7, 18, "INTERIOR CONNECTED", 11},
      {main_screen, 8, 18, "EXTERIOR CONNECTED", 11},
      {main_screen, 13, 18, nullptr, 0},
      {space_screen, 5, 1, "SPACE NUMBER", 11},
      {space_screen, 12, 6, "SPACE TYPE", 11},
      {space_screen, 13, 12, "SPACE DIMENSIONS", 1},
      {space_screen, 21, 18, "SPACE DIMENSIONS", 1},
      {space_screen, 5, 22, "AREA", 11},
      {space_screen, 5, 30, "CEILING HEIGHT", 11},
      {space_screen, 5, 41, "NUMBER OF SPACES", 11},
      {space_screen, 5, 2, nullptr, 0},
      {controls_screen, 5, 24, "LIGHTING POWER", 11},
      {controls_screen, 5, 28, "NUMBER OF TASKS", 11},
      {controls_screen, 5, 48, "CONTROL TYPE CODE", 11},
      {controls_screen, 14, 59, "NUMBER OF CONTROLS", 1},
      {exterior_screen, 5, 1, "AREA CODE", 11},
      {exterior_screen, 20, 46, "AREA OR LENGTH", 1},
      {exterior_screen, 5, 30, nullptr, 0},
  };
  for (const Case& c : cases) {
    const auto run = testing_support::run_with_keys("", [&] {
      // The screen has to be set before the call, because one position means different fields: row
      // 5, column 1 is SPACE NUMBER on the space screen and AREA CODE on the exterior one.
      ws().ui.screen_switch = c.screen;
      helpscrn(ws(), c.row, c.col);
    });
    const std::string where = fmt::format("screen {} row {} col {}", c.screen, c.row, c.col);
    if (c.title == nullptr) {
      // With no keys in the script, script_ended tells whether helpscrn waited for a key. Without
      // a message it returns at once, leaving the cursor at the position given.
      EXPECT_FALSE(run.script_ended) << where;
      EXPECT_EQ(run.screen.cursor, (con::rccoord{c.row, c.col})) << where;
      continue;
    }
    EXPECT_TRUE(run.script_ended) << where;
    const std::string title = c.title;
    // The title stands one row below the frame's top, so row 12 for a frame at 11. Only as many
    // characters as the case gives are compared, which lets "LIGHTING POWER" stand for the longer
    // title.
    EXPECT_EQ(run.shown.text_at(c.top + 1, 7, static_cast<int>(title.size())), title) << where;
  }
}

}  // namespace
