// What the keyboard and the project file take into the input fields, at and
// beyond the bounds of each field, through the engine's checked entry and
// the reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "envelope/engine/field_rules.h"
#include "envelope/engine/project.h"
#include "envelope/file/project_file.h"
#include "envelope/file/report.h"
#include "tests/envelope/report_fixture.h"

namespace envelope {
namespace {

using envelope_test::type_complete_project;

// Types `keys` at the positions 0, 1, ... of a field; the outcome of the last.
entry_outcome type_keys(project& p, input_field field, const std::string& keys) {
  // An empty `keys` types nothing and reports refused.
  entry_outcome last = entry_outcome::refused;
  // The position is the index into `keys`, not the length of the text held, so it moves on even
  // after a refused key. The outcome of an earlier key is overwritten by the next one, which is
  // why the tables put the key they expect to be refused at the end.
  for (std::size_t i = 0; i < keys.size(); ++i) last = enter_field_key(p, field, static_cast<int>(i), keys[i]);
  return last;
}

// Writes straight into the field, past the checks of enter_field_key, so a case can start from a
// text the keyboard might not produce. The size is the width plus one for the terminator; a longer
// text is cut.
void hold_text(project& p, input_field field, const char* text) {
  std::snprintf(field_text(p, field), static_cast<std::size_t>(rule_of(field).width) + 1, "%s", text);
}

TEST(FieldEntry, KeysAtAndBeyondTheKeyboardLimits) {
  // As long as BUILDING is wide: the last of these keys must report filled rather than stored, and
  // one more must be refused without changing the text.
  const std::string full_text(25, 'W');
  struct {
    const char* name;
    input_field field;
    const char* before;
    std::string keys;
    entry_outcome last;
    std::string after;
  } const cases[] = {
      {"the third key fills CITY", input_field::city, "", "350", entry_outcome::filled, "350"},
      {"a fourth key is refused", input_field::city, "", "3501", entry_outcome::refused, "350"},
      {"CITY takes any key; accepting the city judges it", input_field::city, "", "1a", entry_outcome::stored, "1a"},
      {"the 25th key fills BUILDING", input_field::building, "", full_text, entry_outcome::filled, full_text},
      {"a 26th is refused", input_field::building, "", full_text + "X", entry_outcome::refused, full_text},
      {"the first key replaces a longer text", input_field::date, "31 December 2026", "1", entry_outcome::stored, "1"},
      {"five keys fill a number", input_field::skylight_pct, "", "12.34", entry_outcome::filled, "12.34"},
      {"a sixth is refused", input_field::skylight_pct, "", "12.345", entry_outcome::refused, "12.34"},
      {"a number is kept padded to its width", input_field::skylight_vlt, "", "0.", entry_outcome::stored, "0.   "},
      {"a letter is refused in a number", input_field::roof_uo, "", "0a", entry_outcome::refused, "0    "},
      {"an R-value takes one decimal", input_field::below_grade_r, "", "12.55", entry_outcome::refused, "12.5 "},
      {"the first key of an R-value ignores the old decimal", input_field::slab_r, "12.5 ", "7", entry_outcome::stored,
       "7    "},
      {"a choice takes no typed text", input_field::footcandles, "50", "3", entry_outcome::refused, "50"},
  };
  // The expected texts include the padding. "0." in a number field is held as five characters, "0.
  // ", and a refused letter after "0" still leaves "0    ", because the accepted first key has
  // already padded the field.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    project p;
    // The held text matters where the key at position 0 must clear it: "12.5 " followed by "7"
    // gives "7    ", so the old point and decimal don't count against the new number.
    hold_text(p, c.field, c.before);
    EXPECT_EQ(type_keys(p, c.field, c.keys), c.last);
    EXPECT_EQ(std::string(field_text(p, c.field)), c.after);
  }
}

TEST(FieldEntry, BuildingTypedAfterItsEndKeepsTheKeyInPlace) {
  project p;
  hold_text(p, input_field::building, "ab");
  // The text ends at position 2 and the key goes to position 4, so positions 2 and 3 have to be
  // filled with blanks. Without them the terminator after "ab" would hide the new letter.
  EXPECT_EQ(enter_field_key(p, input_field::building, 4, 'c'), entry_outcome::stored);
  EXPECT_STREQ(p.building_text, "ab  c");
}

TEST(FieldEntry, GridCellsTakeFiveNumberKeys) {
  struct {
    const char* name;
    int row;
    std::string keys;
    entry_outcome last;
    const char* after;
  } const cases[] = {
      {"five digits fill WL AREA", row_wl_area, "12345", entry_outcome::filled, "12345"},
      {"a sixth is refused", row_wl_area, "123456", entry_outcome::refused, "12345"},
      {"one key leaves the cell padded", row_hc, "7", entry_outcome::stored, "7    "},
      {"INS POS takes a point; the checks refuse its fraction", row_ins_pos, "2.5", entry_outcome::stored, "2.5  "},
      {"a letter is refused", row_scx, "0x", entry_outcome::refused, "0    "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    project p;
    init_project(p);
    // Set beforehand so that its clearing can be seen. The cases that end in a refusal expect 0 as
    // well, since their first key was accepted and that one clears the flag.
    p.cell_flag[7][c.row] = 1;
    entry_outcome last = entry_outcome::refused;
    for (std::size_t i = 0; i < c.keys.size(); ++i) last = enter_cell_key(p, 7, c.row, static_cast<int>(i), c.keys[i]);
    EXPECT_EQ(last, c.last);
    EXPECT_STREQ(p.wall_text[7][c.row], c.after);
    EXPECT_EQ(p.cell_flag[7][c.row], 0) << "the first key clears the flag";
  }
  project p;
  init_project(p);
  // Positions run from 0 to cell_width - 1. The two tried here are the nearest ones outside, and
  // neither may touch the five blanks that init_project left in the cell.
  EXPECT_EQ(enter_cell_key(p, 0, row_pf, -1, '1'), entry_outcome::refused);
  EXPECT_EQ(enter_cell_key(p, 0, row_pf, cell_width, '1'), entry_outcome::refused);
  EXPECT_STREQ(p.wall_text[0][row_pf], "     ");
}

TEST(FieldEntry, ChoicesStoreTheirForms) {
  struct {
    const char* name;
    input_field field;
    int position;
    char key;
    entry_outcome outcome;
    const char* after;  // the text held before is "50" for the footcandles, else empty
  } const cases[] = {
      {"footcandles 70", input_field::footcandles, 0, '7', entry_outcome::filled, "70"},
      {"footcandles 60 are no choice", input_field::footcandles, 0, '6', entry_outcome::refused, "50"},
      {"a key off the first place", input_field::footcandles, 1, '3', entry_outcome::refused, "50"},
      {"heated, in either case", input_field::slab_heated, 0, 'h', entry_outcome::filled, " Heated "},
      {"unheated", input_field::slab_heated, 0, 'U', entry_outcome::filled, "Unheated"},
      {"vertical", input_field::slab_position, 0, 'v', entry_outcome::filled, " Vertical "},
      {"horizontal", input_field::slab_position, 0, 'H', entry_outcome::filled, "Horizontal"},
      {"48 in.", input_field::slab_depth, 0, '4', entry_outcome::filled, "48 in."},
      {"12 in. is no choice", input_field::slab_depth, 0, '1', entry_outcome::refused, ""},
      {"a number field has no choices", input_field::roof_uo, 0, '1', entry_outcome::refused, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    project p;
    // Held in each case, so that a refused footcandles key can be seen to leave "50" alone. The
    // other fields keep the state of a new project, which the refused cases expect to be an empty
    // text.
    hold_text(p, input_field::footcandles, "50");
    // One key stores the whole text of a choice. " Heated " has a blank on both sides to be as
    // wide as "Unheated", and " Vertical " likewise matches "Horizontal"; the slab criteria are
    // tested with these same spellings, blanks included.
    EXPECT_EQ(choose_field_value(p, c.field, c.position, c.key), c.outcome);
    EXPECT_STREQ(field_text(p, c.field), c.after);
  }
}

TEST(FieldEntry, CodeKeepsTheLetterAsTypedOrNone) {
  // The second of each pair is the code held afterwards. '\0' there also means that the key must
  // be refused.
  const std::pair<char, char> cases[] = {{'b', 'b'}, {'C', 'C'}, {'h', 'h'}, {'x', '\0'}, {' ', '\0'}};
  for (const auto& [key, held] : cases) {
    SCOPED_TRACE(key);
    project p;
    // Starts from a valid code to show that a refused key clears it, unlike the footcandles, which
    // keep their old text when a key is refused.
    p.code_char = 'B';
    EXPECT_EQ(choose_field_value(p, input_field::code, 0, key),
              held != '\0' ? entry_outcome::filled : entry_outcome::refused);
    EXPECT_EQ(p.code_char, held);
  }
}

// Whatever the keyboard can put into a field, the file gives back: typed to
// the full width of every field, saved and read, each text is the same.
TEST(FieldEntry, FullFieldsComeBackFromTheFile) {
  project p;
  type_complete_project(p);
  type_keys(p, input_field::city, "350");
  type_keys(p, input_field::building, std::string(25, 'B'));
  type_keys(p, input_field::date, std::string(25, 'D'));
  // Not every key is taken: below_grade_r allows one decimal, so the last 5 of "99.95" is refused
  // and "99.9 " stays. The comparison below is with the text held, not with the keys.
  for (input_field field :
       {input_field::skylight_pct, input_field::skylight_vlt, input_field::roof_uo, input_field::wall_adj_uo,
        input_field::floor_uo, input_field::below_grade_r, input_field::slab_r})
    type_keys(p, field, "99.95");
  for (int row = 0; row < grid_rows; ++row)
    for (int position = 0; position < cell_width; ++position) enter_cell_key(p, 2, row, position, '9');
  // These two fields are set through their choices, because typed text is refused for a choice
  // such as the footcandles.
  choose_field_value(p, input_field::footcandles, 0, '7');
  choose_field_value(p, input_field::slab_position, 0, 'V');
  // Copied before the report is made, so the comparison is with the fields as typed, whatever
  // report_text does with p.
  project typed = p;
  project back;
  ASSERT_EQ(read_project(back, report_text(p)), read_ok);
  for (input_field field :
       {input_field::city, input_field::building, input_field::date, input_field::skylight_pct,
        input_field::skylight_vlt, input_field::footcandles, input_field::roof_uo, input_field::wall_adj_uo,
        input_field::floor_uo, input_field::below_grade_r, input_field::slab_r, input_field::slab_heated,
        input_field::slab_position, input_field::slab_depth})
    EXPECT_STREQ(field_text(back, field), field_text(typed, field)) << static_cast<int>(field);
  for (int row = 0; row < grid_rows; ++row) EXPECT_STREQ(back.wall_text[2][row], "99999") << row;
}

// A file may hold more than a field takes: the reader cuts at its width.
TEST(FieldEntry, TheFileGivesAFieldNoMoreThanItsWidth) {
  project p;
  type_complete_project(p);
  std::string text = report_text(p);
  // Replaces the first occurrence of `from`. The assertion returns from the lambda alone; the test
  // itself goes on with the text unchanged.
  const auto widen = [&text](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  widen("Office block A           ", "Office block A and its annexe, east wing");
  widen("|   2.0 ", "|   2.012345 ");
  // Cutting goes by width and not by the keyboard's rule for decimals: "10.0001" becomes "10.00",
  // with two decimals, although typing allows an R-value one.
  widen("|   10.0 ", "|   10.0001 ");
  project back;
  ASSERT_EQ(read_project(back, text), read_ok);
  EXPECT_STREQ(back.building_text, "Office block A and its an");
  EXPECT_STREQ(back.other_reqs.skylight_pct_text, "2.012");
  EXPECT_STREQ(back.other_reqs.below_grade_r_text, "10.00");
}

}  // namespace
}  // namespace envelope
