// The input checks of the Exterior Wall screen: conversion, failure codes in
// their order, defaults, flags, cursor targets, climate rules and messages.
#include "envelope/engine/checks.h"

#include <gtest/gtest.h>
#include <functional>

#include <cmath>
#include <string>

#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/climate_rules.h"
#include "envelope/engine/project.h"
#include "envelope/engine/wall_u_limits.h"
#include "tests/envelope/checks_support.h"

namespace {

using namespace envelope;
using envelope_test::project_test;

// One text with both of its readings: as a decimal, and as a whole number that has to fit int16_t.
struct number_case {
  const char* text;
  double value;
  int16_t integer;
};

// Decimals as the lighting program's typed numbers, with an exponent; whole
// numbers without one.
TEST(cell_numbers, read_decimals_with_an_exponent) {
  // Both readers take the leading part that makes sense and give 0 if there is none, so "12a" is
  // 12 and "-5" is 0. They part at the exponent: "1e5" is 100000 as a decimal but 1 as an integer,
  // which stops at the e. An integer too large for the type is held at INT16_MAX instead of
  // wrapping, as "99999" shows.
  const number_case cases[] = {
      {"", 0, 0},        {"     ", 0, 0},    {"  1.5", 1.5, 1},
      {"12a", 12, 12},   {".5", 0.5, 0},     {"2.", 2, 2},
      {"1.2.3", 1.2, 1}, {"1e5", 100000, 1}, {"1E-1", 0.1, 1},
      {"1e", 1, 1},      {"1e+", 1, 1},      {"e5", 0, 0},
      {"inf", 0, 0},     {"nan", 0, 0},      {"0x10", 0, 0},
      {"-5", 0, 0},      {"+5", 0, 0},       {"99999", 99999, INT16_MAX},
      {".", 0, 0},
  };
  for (const number_case& c : cases) {
    EXPECT_EQ(text_value(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(text_integer(c.text), c.integer) << '"' << c.text << '"';
  }
  // A number text is a number and nothing else; an exponent is part of it.
  EXPECT_TRUE(is_number_text(" 1e2 "));
  EXPECT_FALSE(is_number_text("1e"));
  // The form is right, but the value is beyond the range of a double, so it does not count as a
  // number.
  EXPECT_FALSE(is_number_text("1e999"));
  EXPECT_TRUE(is_blank_text(""));
  EXPECT_TRUE(is_blank_text("     "));
  EXPECT_FALSE(is_blank_text("  0  "));
}

// One reading gives the number, its whole part and whether the text is a
// number at all: blanks around digits with at most one point.
TEST(cell_numbers, a_cell_is_a_number_with_blanks_around_it_or_blank) {
  // A blank cell counts as a number here, so callers that need a value must ask for blankness
  // separately. Blanks may surround the digits but not part them, and a tab is not a blank.
  const struct {
    const char* text;
    bool is_number;
  } cases[] = {
      {"", true},
      {"     ", true},
      {"12   ", true},
      {"  1.5", true},
      {" .5  ", true},
      {"2.", true},
      {".", false},
      {" .  ", false},
      {"1 2", false},
      {"12a", false},
      {"1.2.3", false},
      {"-5", false},
      {"1e5", true},  // an exponent, as typed numbers take it
      {"\t5", false},
      {"5\t", false},
      {"12345678901234567890", true},
      {"1234567890123456789x", false},
  };
  for (const auto& c : cases) {
    // read_cell and is_number_text must agree on every text; a check that used one and a
    // conversion that used the other would otherwise judge the same cell differently.
    const cell_number cell = read_cell(c.text);
    EXPECT_EQ(cell.is_number, c.is_number) << '"' << c.text << '"';
    EXPECT_EQ(is_number_text(c.text), c.is_number) << '"' << c.text << '"';
  }
  // Past fifteen digits the general reader rounds, as for any long number.
  EXPECT_EQ(text_value("12345678901234567890"), 12345678901234567890.0);
  EXPECT_EQ(text_integer("12345678901234567890"), INT16_MAX);
}

// The same reading tells what the checks and the padding of a cell ask:
// whether the text is blank, whether a digit follows its first point, and
// its length, on the quick reading and on the general one alike.
TEST(cell_numbers, one_reading_tells_blankness_fraction_and_length) {
  // The fraction mark looks at the first point alone and does not depend on the text being a
  // number: "1 .5" has it, while "1..5" and "1.e5" do not, because no digit comes straight after
  // that point. The length counts blanks too, so five blanks give 5.
  const struct {
    const char* text;
    bool blank, fraction;
    int length;
  } cases[] = {
      {"", true, false, 0},
      {"     ", true, false, 5},
      {"12   ", false, false, 5},
      {"  1.5", false, true, 5},
      {"2.", false, false, 2},
      {" .5", false, true, 3},
      {".", false, false, 1},
      {"1.5e0", false, true, 5},
      {"1.e5", false, false, 4},
      {"1 .5", false, true, 4},
      {"12a", false, false, 3},
      {"1..5", false, false, 4},
      {"12345678901234567890", false, false, 20},
  };
  for (const auto& c : cases) {
    const cell_number cell = read_cell(c.text);
    EXPECT_EQ(cell.blank, c.blank) << '"' << c.text << '"';
    EXPECT_EQ(cell.blank, is_blank_text(c.text)) << '"' << c.text << '"';
    EXPECT_EQ(cell.fraction, c.fraction) << '"' << c.text << '"';
    EXPECT_EQ(cell.length, c.length) << '"' << c.text << '"';
  }
}

class checks_test : public project_test {
 protected:
  void SetUp() override {
    project_test::SetUp();
    glazed_wall(0, "1000", "200");
    opaque_wall(2, "500");
  }

  // Works on the fixture's project in place: a run converts the texts, sets the flags and may
  // write defaults into blank cells, so a second run sees what the first one left.
  check_result run() { return run_checks(p); }

  // The message is built from the project as it is now, not as it was during the run. A test can
  // therefore change the edition and ask again with the same result.
  std::string second_line(const check_result& result) {
    char first[check_line_size];
    char second[check_line_size];
    check_message(p, result, first, second);
    return second;
  }

  std::string first_line(const check_result& result) {
    char first[check_line_size];
    char second[check_line_size];
    check_message(p, result, first, second);
    return first;
  }
};

// The opaque total is wall less glass over the used orientations: 1000 - 200 + 500 = 1300. An
// orientation counts as used when it has wall area, here 0 and 2.
TEST_F(checks_test, complete_project_passes_and_is_converted) {
  cell(0, row_wl_area, "1000 ");  // left-justified text reads the same
  const check_result result = run();
  EXPECT_EQ(result.code, checks_ok);
  EXPECT_EQ(p.checks_passed, 1);
  EXPECT_EQ(flag_count(), 0);
  EXPECT_EQ(p.wl_area[0], 1000);
  EXPECT_EQ(p.gl_area[0], 200);
  EXPECT_EQ(p.ins_pos[0], 2);
  EXPECT_EQ(p.total_glass_area, 200);
  EXPECT_EQ(p.total_opaque_area, 1300);
  const int16_t used[orientation_count] = {1, 0, 1, 0, 0, 0, 0, 0};
  for (int o = 0; o < orientation_count; ++o) EXPECT_EQ(p.orient_used[o], used[o]) << o;
}

// A refused city sets the index to 0 but leaves the typed text in place, so that it can still be
// shown; emptying the field is a separate step, done by clear_refused_city. The last case shows
// that a leading blank and a small code letter are accepted.
TEST_F(checks_test, header_failures_put_the_cursor_on_the_field) {
  struct header_case {
    const char* city;
    char code;
    int16_t expected;
    int16_t row, col;
  };
  const header_case cases[] = {
      {"0", 'B', check_city, 1, 9},  {"351", 'B', check_city, 1, 9},        {"12a", 'B', check_city, 1, 9},
      {"", 'B', check_city, 1, 9},   {"47", ' ', check_code_letter, 2, 15}, {"47", 'X', check_code_letter, 2, 15},
      {" 47", 'h', checks_ok, 0, 0},
  };
  for (const header_case& c : cases) {
    std::snprintf(p.city_text, sizeof p.city_text, "%s", c.city);
    p.code_char = c.code;
    const check_result result = run();
    EXPECT_EQ(result.code, c.expected) << c.city << ' ' << c.code;
    // A passing run has no cursor target to compare.
    if (c.expected == checks_ok) continue;
    EXPECT_EQ(result.cursor_row, c.row);
    EXPECT_EQ(result.cursor_col, c.col);
    EXPECT_EQ(p.checks_passed, 0);
    if (c.expected == check_city) {
      EXPECT_EQ(p.city_index, 0);
      EXPECT_STREQ(p.city_text, c.city);
      clear_refused_city(p);
      EXPECT_STREQ(p.city_text, "");
      EXPECT_EQ(second_line(result), "Incorrect CITY:  Enter an integer between 1 and 350.");
    }
  }
}

// The remaining cells of both walls are blanked too, so that no left-over value stands in a
// project without wall area.
TEST_F(checks_test, no_wall_area_fails_with_code_3_on_wl_area_of_n) {
  cell(0, row_wl_area, "0");
  cell(2, row_wl_area, "");
  for (int row = row_gl_area; row < grid_rows; ++row) {
    cell(0, row, "");
    cell(2, row, "");
  }
  const check_result result = run();
  EXPECT_EQ(result.code, check_no_wall);
  EXPECT_EQ(result.cursor_row, 6);
  EXPECT_EQ(result.cursor_col, 10);
  EXPECT_EQ(second_line(result), "Incorrect WALL AREA:  Total wall area must exceed zero.");
}

// Orientation 5 has no wall in the fixture. The flags mark the offending cell alone, while
// blink_rows is a mask with one bit per row and here covers eleven rows, bits 1 to 11.
TEST_F(checks_test, values_without_wall_area_fail_with_code_4) {
  cell(5, row_equip, "0.5");
  cell(5, row_gl_area, "10");  // GL AREA is not one of the cells code 4 looks at
  const check_result result = run();
  EXPECT_EQ(result.code, check_unused_values);
  EXPECT_EQ(p.cell_flag[5][row_equip], 1);
  EXPECT_EQ(p.cell_flag[5][row_gl_area], 0);
  EXPECT_EQ(flag_count(), 1);
  EXPECT_EQ(result.blink_rows, 0xFFE);  // GL AREA .. DLCF
  EXPECT_EQ(result.cursor_row, 6 + row_equip);
  // Screen columns are 7 apart from 10 on, so orientation 5 is at 10 + 35 = 45 and E (2) at 24.
  // Rows count from 6, the WL AREA row.
  EXPECT_EQ(result.cursor_col, 10 + 7 * 5);
}

TEST_F(checks_test, glass_over_wall_blinks_gl_area_and_lands_on_wl_area) {
  glazed_wall(2, "100", "120");
  const check_result result = run();
  EXPECT_EQ(result.code, check_glass_over_wall);
  EXPECT_EQ(p.cell_flag[2][row_wl_area], 1);
  EXPECT_EQ(p.cell_flag[2][row_gl_area], 1);
  EXPECT_EQ(result.blink_rows & 1, 0);  // the WL AREA row does not blink
  EXPECT_NE(result.blink_rows & 2, 0);
  EXPECT_EQ(result.cursor_row, 6);
  EXPECT_EQ(result.cursor_col, 24);
  EXPECT_EQ(second_line(result), "GL AREA cannot be greater than WL AREA.");
  // The flags stay until the next run, which clears them.
  cell(2, row_gl_area, "100");
  EXPECT_EQ(run().code, checks_ok);
  EXPECT_EQ(flag_count(), 0);
}

// E has wall but no glass. Five glazing rows blink although a single cell is flagged, since the
// mask names the rows this check looks at and the flag names the culprit.
TEST_F(checks_test, glazing_values_without_glass_fail_with_code_6) {
  cell(2, row_vlt, "0.5");
  cell(2, row_hc, "5");  // a wall value is allowed
  const check_result result = run();
  EXPECT_EQ(result.code, check_unglazed_values);
  EXPECT_EQ(p.cell_flag[2][row_vlt], 1);
  EXPECT_EQ(flag_count(), 1);
  EXPECT_EQ(result.blink_rows, (1 << row_scx) | (1 << row_pf) | (1 << row_vlt) | (1 << row_uof) | (1 << row_dlcf));
}

// The wall passes with SCX blank until it gets glass. UOF and PF are then filled in, and the blank
// VLT and DLCF take defaults, which leaves SCX as the single cell to complain about.
TEST_F(checks_test, scx_is_required_only_with_glass) {
  opaque_wall(4, "500");
  EXPECT_EQ(run().code, checks_ok);
  cell(4, row_gl_area, "50");
  cell(4, row_uof, "0.5");
  cell(4, row_pf, "0");
  const check_result result = run();
  EXPECT_EQ(result.code, check_required);
  EXPECT_EQ(p.cell_flag[4][row_scx], 1);
  EXPECT_EQ(flag_count(), 1);
  EXPECT_EQ(second_line(result), "Data entry required.");
}

// Defaults are written into the texts, right-justified, as well as into the numbers. They stay
// even when a later check fails, so the screen has to redraw the cells named in defaults_written,
// one mask of rows per orientation.
TEST_F(checks_test, blank_cells_get_their_defaults_and_keep_them) {
  for (int row : {row_vlt, row_hc, row_ins_pos, row_dlcf}) cell(0, row, "");
  cell(0, row_pf, "2.5");  // out of range: code 8 follows the defaults
  const check_result result = run();
  EXPECT_EQ(result.code, check_range);
  EXPECT_EQ(text_of(0, row_vlt), "  1.0");
  EXPECT_EQ(text_of(0, row_hc), "  1.0");
  EXPECT_EQ(text_of(0, row_ins_pos), "    3");
  EXPECT_EQ(text_of(0, row_dlcf), "    0");
  EXPECT_EQ(p.vlt[0], 1.0);
  EXPECT_EQ(p.hc[0], 1.0);
  EXPECT_EQ(p.ins_pos[0], 3);
  EXPECT_EQ(result.defaults_written[0], (1 << row_vlt) | (1 << row_hc) | (1 << row_ins_pos) | (1 << row_dlcf));
  // Without glass, VLT and DLCF stay blank.
  for (int row : {row_hc, row_ins_pos}) cell(2, row, "");
  run();
  EXPECT_EQ(text_of(2, row_vlt), "     ");
  EXPECT_EQ(text_of(2, row_dlcf), "     ");
  EXPECT_EQ(text_of(2, row_hc), "  1.0");
}

// Both ends belong to the range: HC 1.0 and 100.0 pass, 0.99 and 100.1 fail. The passing values
// must also stay clear of the climate rules that come later; HC 1.0 does, as the wall U of 0.1 is
// under the light-wall limit for Chicago.
TEST_F(checks_test, ranges_are_closed) {
  struct range_case {
    int row;
    const char* text;
    bool passes;
  };
  const range_case cases[] = {
      {row_hc, "1.0", true},     {row_hc, "100.0", true},     {row_hc, "0.99", false},   {row_hc, "100.1", false},
      {row_scx, "1.0", true},    {row_scx, "1.01", false},    {row_pf, "2.0", true},     {row_pf, "2.01", false},
      {row_uof, "1.41", false},  {row_wall_uo, "1.5", false}, {row_ins_pos, "4", false}, {row_ins_pos, "0", false},
      {row_equip, "10.0", true}, {row_lights, "10.1", false}, {row_dlcf, "1.1", false},  {row_vlt, "1.1", false},
  };
  for (const range_case& c : cases) {
    // Flags are cleared by a run, but cell texts are not, so each case starts from fresh walls.
    SetUp();
    cell(0, c.row, c.text);
    const check_result result = run();
    EXPECT_EQ(result.code, c.passes ? checks_ok : check_range) << c.row << ' ' << c.text;
    EXPECT_EQ(p.cell_flag[0][c.row], c.passes ? 0 : 1) << c.row << ' ' << c.text;
    if (!c.passes) {
      EXPECT_EQ(second_line(result), "Blinking data out of range.");
    }
  }
}

TEST_F(checks_test, a_text_that_is_no_number_is_out_of_range_wherever_it_stands) {
  struct no_number_case {
    int o;
    int row;
    const char* text;
  };
  // The case on orientation 5 has no wall area, and yet it reports the range failure and not the
  // one for values without a wall. The flag count of 1 shows that such a text does not set off
  // other checks, even in a WL AREA cell.
  const no_number_case cases[] = {
      {0, row_wall_uo, "O.2"}, {0, row_scx, "0.5.1"}, {2, row_wl_area, "5 00"},
      {5, row_lights, "abc"},  {0, row_hc, "."},      {0, row_uof, "-0.5"},
  };
  for (const no_number_case& c : cases) {
    SetUp();
    cell(c.o, c.row, c.text);
    const check_result result = run();
    EXPECT_EQ(result.code, check_range) << c.text;
    EXPECT_EQ(p.cell_flag[c.o][c.row], 1) << c.text;
    EXPECT_EQ(flag_count(), 1) << c.text;
  }
}

// What counts is a digit after the point, not the point itself: "2." is whole, "2.5" is not. The
// range check comes first, so the HC of 0.5 hides the INS POS failure until it is put right.
TEST_F(checks_test, ins_pos_must_be_a_whole_number) {
  cell(0, row_ins_pos, "2.5");
  check_result result = run();
  EXPECT_EQ(result.code, check_ins_pos);
  EXPECT_EQ(result.blink_rows, 1 << row_ins_pos);
  EXPECT_EQ(second_line(result), "INS POS must be an integer value.");
  cell(0, row_hc, "0.5");  // an earlier check wins
  EXPECT_EQ(run().code, check_range);
  SetUp();
  cell(0, row_ins_pos, "2.");
  EXPECT_EQ(run().code, checks_ok);
  // The INS POS of an orientation without a wall is checked as well.
  cell(5, row_ins_pos, ".5");
  result = run();
  EXPECT_EQ(result.code, check_ins_pos);
  EXPECT_EQ(p.cell_flag[5][row_ins_pos], 1);
}

TEST_F(checks_test, uof_and_wall_uo_cannot_both_be_zero) {
  cell(0, row_uof, "0");
  cell(0, row_wall_uo, "0");
  check_result result = run();
  EXPECT_EQ(result.code, check_zero_u);
  EXPECT_EQ(p.cell_flag[0][row_uof], 1);
  EXPECT_EQ(p.cell_flag[0][row_wall_uo], 1);
  // No heat flows either: an opaque wall of U 0 whose glass has U 0.
  SetUp();
  // The UOF of E is blank, and a wall without glass counts it as 0, so a zero wall U is enough to
  // fail here.
  cell(2, row_wall_uo, "0");
  EXPECT_EQ(run().code, check_zero_u);
}

TEST_F(checks_test, short_texts_of_walls_are_padded) {
  // Written directly because cell() would right-justify the text to five characters and leave
  // nothing to pad. Blanks are added on the right, up to the cell width, and only where the
  // orientation has wall area.
  std::snprintf(p.wall_text[0][row_hc], cell_width + 1, "%s", "12");
  std::snprintf(p.wall_text[5][row_hc], cell_width + 1, "%s", "");
  convert_grid_texts(p);
  EXPECT_EQ(text_of(0, row_hc), "12   ");
  EXPECT_EQ(text_of(5, row_hc), "");
}

// Up to 540 degree days the limit is flat; from 541 to 15000 it follows the curve, falling from
// about 0.997 to 0.087. At 15001 it drops to a fixed value that depends on the floor area class,
// where '<' selects the small one.
TEST(wall_u_limits, hc_wall_u_limit_by_heating_degree_days) {
  envelope::project p;
  init_project(p);
  EXPECT_EQ(hc_wall_u_limit(p, 540), 1.0);
  EXPECT_DOUBLE_EQ(hc_wall_u_limit(p, 541), 510.9 / 541 + 0.0528);
  EXPECT_DOUBLE_EQ(hc_wall_u_limit(p, 15000), 510.9 / 15000 + 0.0528);
  EXPECT_EQ(hc_wall_u_limit(p, 15001), 0.053);
  p.floor_area_class[0] = '<';
  EXPECT_EQ(hc_wall_u_limit(p, 15001), 0.04);
}

// No run comes before the call, so the converted numbers are not yet filled in and the result has
// to come from the cell texts.
TEST_F(checks_test, combined_wall_u_reads_the_texts) {
  // N: 0.1 x 800 + 0.5 x 200; E: 0.1 x 500; over 1500 ft2 of wall.
  EXPECT_DOUBLE_EQ(combined_wall_u(p), (80.0 + 100.0 + 50.0) / 1500.0);
  cell(6, row_wl_area, "0");
  cell(6, row_uof, "9");  // no wall area: not counted
  EXPECT_DOUBLE_EQ(combined_wall_u(p), (80.0 + 100.0 + 50.0) / 1500.0);
  init_project(p);
  // Without any wall the area sum is 0, and the result is 0 instead of a division by it.
  EXPECT_EQ(combined_wall_u(p), 0);
}

// ---- Climate rules --------------------------------------------------------

class climate_rules_test : public checks_test {
 protected:
  // Resolute, 12,000 ft2 or more: 500 ft2 of wall at WWR 0.2, wall U 0.053,
  // combined transmittance 0.1324 (above 0.125): every extreme limit is met
  // exactly, none is lifted.
  void SetUp() override {
    // Calls the base fixture directly and so skips the N and E walls of checks_test. The
    // transmittance is (0.45 x 100 + 0.053 x 400) / 500 = 0.1324.
    project_test::SetUp();
    choose_city(envelope_test::resolute);
    glazed_wall(0, "250", "50");
    glazed_wall(2, "250", "50");
    for (int o : {0, 2}) {
      cell(o, row_uof, "0.45");
      cell(o, row_wall_uo, "0.053");
    }
  }
};

TEST_F(climate_rules_test, extreme_limits_met_exactly_pass) { EXPECT_EQ(run().code, checks_ok); }

// The margin lies between the two averages: 0.45003 still passes as 0.45, 0.45005 does not. The
// average decides whether the rule fires, but the flags go by each cell's own value.
TEST_F(climate_rules_test, weighted_uof_threshold_carries_the_margin) {
  // 70 ft2 at 0.4500 and 30 ft2 at 0.4501 average 0.45003: passes.
  glazed_wall(0, "350", "70");
  glazed_wall(2, "150", "30");
  for (int o : {0, 2}) cell(o, row_wall_uo, "0.053");
  cell(0, row_uof, ".4500");
  cell(2, row_uof, ".4501");
  EXPECT_EQ(run().code, checks_ok);
  // 50 ft2 at each averages 0.45005: sub-code 1 flags only the cell above 0.45.
  SetUp();
  cell(0, row_uof, ".4500");
  cell(2, row_uof, ".4501");
  const check_result result = run();
  EXPECT_EQ(result.code, check_climate);
  EXPECT_EQ(result.sub_code, rule_extreme_uof_85);
  EXPECT_EQ(p.cell_flag[0][row_uof], 0);
  EXPECT_EQ(p.cell_flag[2][row_uof], 1);
  EXPECT_EQ(result.cursor_col, 24);
  EXPECT_EQ(first_line(result), "For HDD65 > 15000, Uof may not exceed 0.45 unless the combined");
  EXPECT_EQ(second_line(result), "wall transmittance does not exceed 0.125 (refer to Table 5.3-5).");
}

TEST_F(climate_rules_test, each_extreme_rule_has_its_sub_code_and_cells) {
  struct rule_case {
    const char* name;
    std::function<void()> change;
    int16_t sub_code;
    int row;
    const char* second;
  };
  // Each change breaks one limit and keeps the combined transmittance above the value that would
  // lift it. For the wall U of the small class, 35 ft2 of glass on each side gives a glass share
  // of 0.14 and (0.45 x 70 + 0.041 x 430) / 500 = 0.098, above 0.091. The small WWR case has 76 of
  // 500 ft2, a share of 0.152, and 0.102.
  const rule_case cases[] = {
      {"89 Fund. Uof",
       [this] {
         p.fenestration_89 = 1;
         cell(0, row_uof, "0.53");
         cell(2, row_uof, "0.53");
       },
       rule_extreme_uof_89, row_uof, "transmittance does not exceed 0.125 (Table 5.3-5 and ORVECA 47.3 Addenda F)."},
      {"wall U, large class",
       [this] {
         cell(0, row_wall_uo, "0.054");
         cell(2, row_wall_uo, "0.054");
       },
       rule_extreme_wall_u_large, row_wall_uo,
       "the combined wall transmittance does not exceed 0.125 (refer to Table 5.3-5)."},
      {"wall U, small class",
       [this] {
         p.floor_area_class[0] = '<';
         cell(0, row_wall_uo, "0.041");
         cell(2, row_wall_uo, "0.041");
         cell(0, row_gl_area, "35");
         cell(2, row_gl_area, "35");
       },
       rule_extreme_wall_u_small, row_wall_uo,
       "the combined wall transmittance does not exceed 0.091 (refer to Table 5.3-5)."},
      {"WWR, large class",
       [this] {
         cell(0, row_gl_area, "51");
         cell(2, row_gl_area, "51");
       },
       rule_extreme_wwr_large, row_gl_area,
       "the combined wall transmittance does not exceed 0.125 (refer to Table 5.3-5)."},
      {"WWR, small class",
       [this] {
         p.floor_area_class[0] = '<';
         cell(0, row_wall_uo, "0.04");
         cell(2, row_wall_uo, "0.04");
         cell(0, row_gl_area, "38");
         cell(2, row_gl_area, "38");
       },
       rule_extreme_wwr_small, row_gl_area,
       "the combined wall transmittance does not exceed 0.091 (refer to Table 5.3-5)."},
  };
  for (const rule_case& c : cases) {
    SetUp();
    c.change();
    const check_result result = run();
    EXPECT_EQ(result.code, check_climate) << c.name;
    EXPECT_EQ(result.sub_code, c.sub_code) << c.name;
    EXPECT_EQ(p.cell_flag[0][c.row], 1) << c.name;
    EXPECT_EQ(p.cell_flag[2][c.row], 1) << c.name;
    EXPECT_EQ(second_line(result), c.second) << c.name;
  }
}

// The glass share is 130 / 600 = 0.217. The opaque wall on orientation 4 counts in the total, so
// its WL AREA is flagged along with the areas of the glazed walls, but its GL AREA of 0 is not.
TEST_F(climate_rules_test, wwr_rules_flag_wall_and_glass_areas) {
  p.floor_area_class[0] = '\xF2';
  cell(0, row_gl_area, "80");
  glazed_wall(4, "100", "0");
  for (int row : {row_scx, row_pf, row_vlt, row_uof, row_dlcf}) cell(4, row, "");
  cell(4, row_wall_uo, "0.053");
  const check_result result = run();
  EXPECT_EQ(result.sub_code, rule_extreme_wwr_large);
  EXPECT_EQ(p.cell_flag[4][row_wl_area], 1);
  EXPECT_EQ(p.cell_flag[4][row_gl_area], 0);  // no glass there
  EXPECT_EQ(result.blink_rows, (1 << row_wl_area) | (1 << row_gl_area));
  EXPECT_EQ(first_line(result), "For HDD65 > 15000 and Floor Area \xF2 12000, WWR may not exceed 0.2 unless");
}

// The glass share is 150 / 500 = 0.3, which would break the 0.2 limit on its own. The
// transmittance is (0.25 x 150 + 0.022 x 350) / 500 = 0.0904.
TEST_F(climate_rules_test, a_low_combined_transmittance_lifts_the_extreme_limits) {
  // U0 0.0904 is within 0.125: Uof and WWR may exceed their limits.
  for (int o : {0, 2}) {
    glazed_wall(o, "250", "75");
    cell(o, row_uof, "0.25");
    cell(o, row_wall_uo, "0.022");
  }
  EXPECT_EQ(run().code, checks_ok);
}

// Each rule that fires adds its flags and blinking rows, but the sub-code is overwritten, so the
// message belongs to the last one. Correcting what the message names may thus bring up the other.
TEST_F(climate_rules_test, two_rules_firing_show_the_last_and_blink_both) {
  // Wall U breaks rule 3; Uof 0.82 breaks rule 1 and, per orientation, rule 7.
  for (int o : {0, 2}) {
    cell(o, row_wall_uo, "0.06");
    cell(o, row_uof, "0.82");
  }
  const check_result result = run();
  EXPECT_EQ(result.sub_code, rule_uof_85);
  EXPECT_EQ(p.cell_flag[0][row_wall_uo], 1);
  EXPECT_EQ(p.cell_flag[0][row_uof], 1);
  EXPECT_EQ(result.blink_rows, (1 << row_uof) | (1 << row_wall_uo));
  EXPECT_EQ(first_line(result), "For HDD65 > 3000 and WWR > 0.1, Uof must not exceed 0.81.");
  EXPECT_EQ(second_line(result), "Refer to Section 5.5.6.4.1 of the Standards.");
}

// The scan goes orientation by orientation and, within one, takes rule 9 before rule 7. With the
// breaches on different walls the later wall decides the message, so E's rule 9 wins over N's rule
// 7.
TEST_F(checks_test, per_orientation_rules_run_9_before_7) {
  // Chicago: wall U limit of light walls 510.9 / 6151 + 0.0528 = 0.1359.
  cell(0, row_uof, "0.82");  // N: rule 7
  cell(2, row_hc, "5");      // E: rule 9, later in the scan
  cell(2, row_wall_uo, "0.14");
  check_result result = run();
  EXPECT_EQ(result.sub_code, rule_light_wall_u);
  EXPECT_EQ(p.cell_flag[0][row_uof], 1);
  EXPECT_EQ(p.cell_flag[2][row_wall_uo], 1);
  // The limit is shown with two decimals, so 0.1359 reads as 0.14 although the comparison uses the
  // exact value and refuses a cell of 0.14.
  EXPECT_EQ(first_line(result), "For Chicago IL and HC < 7, Wall Uo must not exceed 0.14.");
  EXPECT_EQ(second_line(result), "Refer to Figure 5.5-3 of the Standards.");
  p.orveca_edition = 1;
  EXPECT_EQ(second_line(result), "Refer to Figure 8-8 of the Standards.");
  p.orveca_edition = 0;
  // Both on N: 7 comes after 9.
  SetUp();
  cell(0, row_uof, "0.82");
  cell(0, row_hc, "5");
  cell(0, row_wall_uo, "0.14");
  EXPECT_EQ(run().sub_code, rule_uof_85);
}

// The same Uof of 0.75 lies between the two limits, 0.72 and 0.81, so the fenestration set alone
// decides whether it passes.
TEST_F(checks_test, fenestration_rules_follow_the_fenestration_set) {
  cell(0, row_uof, "0.75");
  EXPECT_EQ(run().code, checks_ok);  // below 0.81 with 85 Fund.
  p.fenestration_89 = 1;
  check_result result = run();
  EXPECT_EQ(result.sub_code, rule_uof_89);
  EXPECT_EQ(first_line(result), "For HDD65 > 3000 and WWR > 0.1, Uof must not exceed 0.72.");
  EXPECT_EQ(second_line(result), "Refer to Section 5.5.6.4.1(b) of the Standards and ORVECA Addendum f.");
  p.orveca_edition = 1;
  EXPECT_EQ(second_line(result), "Refer to Section 8.6.10.2(b) of the Standards and Addendum f.");
  p.orveca_edition = 0;
  // The building WWR must exceed 0.1 with its margin: 100 of 1000 ft2 does not.
  SetUp();
  p.fenestration_89 = 1;
  // Blanking E removes its 500 ft2, so the share is taken over N's 1000 ft2 alone.
  for (int row = 0; row < grid_rows; ++row) cell(2, row, "");
  cell(0, row_gl_area, "100");
  cell(0, row_uof, "0.75");
  EXPECT_EQ(run().code, checks_ok);
}

// Uof 0.9 is over both limits and the glass share is still 0.133, so the pass comes from the
// city's degree days.
TEST_F(checks_test, heating_rules_need_more_than_3000_degree_days) {
  choose_city(envelope_test::abilene);  // HDD65 2714
  cell(0, row_uof, "0.9");
  EXPECT_EQ(run().code, checks_ok);
}

}  // namespace
