// The other envelope requirements: criteria texts, marks, the verdict, the
// hints of the Other Requirements screen and its range check.
#include "envelope/engine/other_reqs.h"

#include <gtest/gtest.h>
#include <functional>

#include <cstdio>
#include <string>

#include "envelope/engine/other_checks.h"
#include "envelope/engine/project.h"
#include "envelope/engine/wall_u_limits.h"
#include "envelope/tables/climate.h"
#include "envelope/tables/other_reqs_tables.h"
#include "tests/envelope/checks_support.h"
#include "tests/envelope/test_data.h"

namespace {

using namespace envelope;
using envelope_test::project_test;

// Cuts a value that is too long at size - 1 characters and ends it with a terminator.
void set_text(char* text, int size, const char* value) { std::snprintf(text, size, "%s", value); }

// Prints an expected value with the given format into a buffer of the size the fields have, so a
// computed criterion can be compared as text, rounding and padding included.
std::string criterion_of(const char* format, double value) {
  char text[other_text_size];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Adds to the base project a wall at orientation 0 with 1000 ft2, 200 ft2 of it glass, and lights
// of 1.8. The skylight criterion needs the area and the lights. Tests that loop over changes call
// SetUp again themselves to drop what the previous case left.
class other_reqs_test : public project_test {
 protected:
  void SetUp() override {
    project_test::SetUp();
    glazed_wall(0, "1000", "200");
    cell(0, row_lights, "1.8");
  }

  void other(char* text, const char* value) { set_text(text, other_text_size, value); }
  // The slab choices have buffers of their own size, so they can't be set through other().
  void choice(char* text, const char* value) { set_text(text, choice_text_size, value); }

  void skylights(const char* pct, const char* vlt, const char* fc) {
    other(p.other_reqs.skylight_pct_text, pct);
    other(p.other_reqs.skylight_vlt_text, vlt);
    other(p.other_reqs.footcandles_text, fc);
  }

  // Sets the four slab fields together; an empty string blanks one, so nothing remains from an
  // earlier call.
  void slab(const char* r, const char* heated, const char* position, const char* depth) {
    other(p.other_reqs.slab_r_text, r);
    choice(p.other_reqs.slab_heated_text, heated);
    choice(p.other_reqs.slab_position_text, position);
    choice(p.other_reqs.slab_depth_text, depth);
  }

  // A project that passes: roof, wall adjacent and floor within their maxima.
  void passing_design() {
    other(p.other_reqs.roof_uo_text, "0.05");
    other(p.other_reqs.wall_adj_uo_text, "0.1");
    other(p.other_reqs.floor_uo_text, "0.04");
  }
};

// ---- Tables against the copy of the published tables -----------------------

void expect_skylight_table(const skylight_table& table, const std::string& file) {
  const auto lines = envelope_test::data_lines(file);
  // Nine lines are three climate groups with three footcandle levels each; the seven cells are
  // those two labels and five lighting columns.
  ASSERT_EQ(lines.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    const auto cells = envelope_test::table_cells(lines[i]);
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(std::stoi(cells[0]), i / 3);
    EXPECT_EQ(std::stoi(cells[1]), 30 + 20 * (i % 3));
    for (int column = 0; column < skylight_lighting_columns; ++column)
      EXPECT_EQ(table[i / 3][i % 3][column], std::stof(cells[2 + column])) << file << ' ' << i;
  }
}

TEST(other_reqs_tables, skylight_tables_match_the_published_tables) {
  expect_skylight_table(skylight_max_low_vlt, "checks/skylight_low_vlt.md");
  expect_skylight_table(skylight_max_high_vlt, "checks/skylight_high_vlt.md");
}

// A cell of the slab table: "0", "18.0", "0.00245 H + 2.55" or "not computed".
slab_piece parse_slab_cell(const std::string& cell) {
  if (cell == "not computed") return {false, 0, 0};
  const auto h = cell.find(" H + ");
  // A plain number is a constant piece, with slope 0 and the number as its intercept.
  if (h == std::string::npos) return {true, 0, std::stod(cell)};
  // The separator " H + " is five characters long, so the intercept starts at h + 5. "0.00245 H +
  // 2.55" gives the slope 0.00245 and the intercept 2.55.
  return {true, std::stod(cell.substr(0, h)), std::stod(cell.substr(h + 5))};
}

TEST(other_reqs_tables, slab_table_matches_the_published_table) {
  const auto lines = envelope_test::data_lines("checks/slab_r_table.md");
  ASSERT_EQ(lines.size(), 6u);
  for (int row = 0; row < 6; ++row) {
    const auto cells = envelope_test::table_cells(lines[row]);
    ASSERT_EQ(cells.size(), 6u);
    // The first three rows are horizontal and the last three vertical, each set with depths of 24,
    // 36 and 48 in. The code that looks up slab_r_table depends on this order.
    EXPECT_EQ(cells[0].substr(0, 1), row < 3 ? "H" : "V");
    // The label ends in a text like "36 in.", six characters of which the first two are the depth.
    // Row 4 expects 24 + 12 x 1 = 36.
    EXPECT_EQ(cells[0].substr(cells[0].size() - 6, 2), std::to_string(24 + 12 * (row % 3)));
    for (int band = 0; band < slab_bands; ++band) {
      const slab_piece expected = parse_slab_cell(cells[1 + band]);
      const slab_piece& piece = slab_r_table[row][band];
      EXPECT_EQ(piece.defined, expected.defined) << row << ' ' << band;
      EXPECT_EQ(piece.slope, expected.slope) << row << ' ' << band;
      EXPECT_EQ(piece.intercept, expected.intercept) << row << ' ' << band;
    }
  }
}

// ---- Criteria ----------------------------------------------------------------

TEST(other_reqs_limits, wall_adjacent_maximum_by_heating_degree_days) {
  envelope::project p;
  init_project(p);
  // The formula starts at 540 degree days: 510.9 / 540 + 0.0528 = 0.9989, printed 0.999. Below
  // that the maximum is flat at 1.0, and from 15000 on it is a constant again.
  EXPECT_EQ(wall_adjacent_u_max(p, 539.9), 1.0);
  EXPECT_EQ(criterion_of("%-5.3f", wall_adjacent_u_max(p, 540)), "0.999");
  EXPECT_DOUBLE_EQ(wall_adjacent_u_max(p, 14999), 510.9 / 14999 + 0.0528);
  EXPECT_EQ(wall_adjacent_u_max(p, 15000), 0.053);
  // With '<' as the floor area class the constant at 15000 drops from 0.053 to 0.04.
  p.floor_area_class[0] = '<';
  EXPECT_EQ(wall_adjacent_u_max(p, 15000), 0.04);
}

TEST_F(other_reqs_test, skylight_maximum_interpolates_between_the_tables) {
  // Honolulu: climate group 0; 30 footcandles; L = 1.8 -> column 1.5 < L <= 2.0:
  // P05 = 6.0, P75 = 3.9.
  choose_city(envelope_test::honolulu);
  struct vlt_case {
    const char* vlt;
    const char* expected;
  };
  // Up to a transmittance of 0.5 the low table's 6.0 applies and from 0.75 on the high table's
  // 3.9. Between them the maximum falls linearly: 0.6 gives 6.0 - 0.1 x 2.1 x 4 = 5.16, printed
  // 5.2.
  const vlt_case cases[] = {{"0.6", "5.2  "}, {"0.5", "6.0  "}, {"0.4", "6.0  "}, {"0.75", "3.9  "}, {"0.9", "3.9  "}};
  for (const vlt_case& c : cases) {
    skylights("5", c.vlt, "30");
    update_other_row(p, skylight_row);
    EXPECT_STREQ(p.other_reqs.skylight_pct_max_text, c.expected) << c.vlt;
  }
  EXPECT_NEAR(6.0 - 0.1 * (6.0f - 3.9f) * 4, 5.16, 1e-6);
  EXPECT_EQ(p.other_reqs.skylight_mark, 1);  // the design's 5 is above 3.9
}

TEST_F(other_reqs_test, skylight_columns_follow_climate_footcandles_and_lighting) {
  struct column_case {
    int16_t city;
    const char* fc;
    const char* lights;
    const char* expected;
  };
  const column_case cases[] = {
      {envelope_test::honolulu, "50", "1.0", "4.8  "},  // group 0, L <= 1.0
      {envelope_test::phoenix, "70", "2.6", "9.6  "},   // group 1 (CDH80 > 10000), L > 2.5
      {envelope_test::chicago, "70", "2.5", "12.3 "},   // group 2 (HDD65 > 3000), L <= 2.5
      {envelope_test::chicago, "45", "1.2", "5.1  "},   // an unknown level counts as 30
      {envelope_test::resolute, "30", "1.2", "0.0  "},  // HDD65 > 15000
  };
  for (const column_case& c : cases) {
    choose_city(c.city);
    cell(0, row_lights, c.lights);
    // At a transmittance of 0.5 the low table applies without interpolation, so each expected text
    // is a plain table cell or the 0.0 of the extreme climate.
    skylights("1", "0.5", c.fc);
    update_other_row(p, skylight_vlt_row);
    EXPECT_STREQ(p.other_reqs.skylight_pct_max_text, c.expected) << c.city << ' ' << c.fc;
  }
}

TEST_F(other_reqs_test, skylight_lighting_power_is_weighted_by_current_wall_areas) {
  // 1000 ft2 at 1.8 and 1000 ft2 at 3.0 average 2.4: column 2.0 < L <= 2.5.
  choose_city(envelope_test::honolulu);
  opaque_wall(2, "1000");
  cell(2, row_lights, "3.0");
  skylights("1", "0.5", "30");
  // The same maximum is recomputed here from the footcandles row, as it is from the skylight and
  // transmittance rows in the tests above: it depends on all three fields.
  update_other_row(p, footcandles_row);
  EXPECT_STREQ(p.other_reqs.skylight_pct_max_text, "7.2  ");
}

TEST_F(other_reqs_test, skylight_maximum_not_computed_becomes_blank) {
  const envelope_test::named_change cases[] = {
      {"no transmittance", [this] { other(p.other_reqs.skylight_vlt_text, ""); }},
      {"no other_reqs.footcandles", [this] { other(p.other_reqs.footcandles_text, ""); }},
      {"no city", [this] { p.city_index = 0; }},
      {"lights without wall", [this] { cell(3, row_lights, "1.0"); }},
      {"wall without lights",
       [this] {
         opaque_wall(3, "100");
         cell(3, row_lights, "");
       }},
      {"no lights", [this] { cell(0, row_lights, ""); }},
      {"no wall at all",
       [this] {
         for (int r = 0; r < grid_rows; ++r) cell(0, r, "");
       }},
  };
  for (const envelope_test::named_change& c : cases) {
    // Resets the project, since the changes build on a complete skylight entry and would otherwise
    // pile up.
    SetUp();
    skylights("5", "0.6", "30");
    update_other_row(p, skylight_row);
    // Makes sure there was a maximum to lose, so the blank seen after the change is due to that
    // change.
    ASSERT_STRNE(p.other_reqs.skylight_pct_max_text, "     ");
    c.change();
    update_other_row(p, skylight_row);
    // Blank means five spaces, not an empty string. The mark has to go with it, or the old
    // comparison would stay on show.
    EXPECT_STREQ(p.other_reqs.skylight_pct_max_text, "     ") << c.name;
    EXPECT_EQ(p.other_reqs.skylight_mark, no_mark) << c.name;
  }
}

TEST_F(other_reqs_test, roof_maximum_by_code) {
  choose_city(envelope_test::phoenix);  // HDD65 1382, CDD65 3646.5, CDH80 34521
  struct roof_case {
    char code;
    double h, c, k;
  };
  // Columns h, c and k hold the degree days that count under the code. Cooled only drops HDD65,
  // heated only drops CDD65 and CDH80, and a small letter acts like its capital.
  const roof_case cases[] = {
      {'B', 1382, 3646.5, 34521}, {'b', 1382, 3646.5, 34521}, {'C', 0, 3646.5, 34521},
      {'H', 1382, 0, 0},          {'h', 1382, 0, 0},
  };
  for (const roof_case& c : cases) {
    p.code_char = c.code;
    update_other_row(p, roof_row);
    // For Phoenix with code B the sum is 5.3 + 2.4876 + 4.74045 + 8.97546 = 21.50351, so the
    // maximum is 0.0465 and prints as 0.047. With H only the first two terms remain and it prints
    // as 0.128.
    const double expected = 1 / (5.3 + 0.0018 * c.h + 0.0013 * c.c + 0.00026 * c.k);
    EXPECT_EQ(std::string(p.other_reqs.roof_uo_max_text), criterion_of("%-5.3f", expected)) << c.code;
  }
  choose_city(envelope_test::resolute);
  p.code_char = 'H';
  update_other_row(p, roof_row);
  EXPECT_STREQ(p.other_reqs.roof_uo_max_text, "0.024");
  p.code_char = 'C';  // cooled only: HDD65 counts as 0
  update_other_row(p, roof_row);
  EXPECT_EQ(std::string(p.other_reqs.roof_uo_max_text),
            criterion_of("%-5.3f", 1 / (5.3 + 0.0013 * climate(envelope_test::resolute).cdd65 +
                                        0.00026 * climate(envelope_test::resolute).cdh80)));
  p.code_char = ' ';  // without a valid CODE the criterion stays as it was
  update_other_row(p, roof_row);
  EXPECT_NE(std::string(p.other_reqs.roof_uo_max_text), "");
}

TEST_F(other_reqs_test, climate_criteria_by_city) {
  struct city_case {
    int16_t city;
    const char* wall_adjacent;
    const char* floor;
    const char* below_grade;
  };
  const double chicago = 6151;
  // 510.9 / 6151 + 0.0528 = 0.1359, printed 0.136; the floor's 1 / (0.00302 x 6151 + 0.84) =
  // 0.0515 prints as 0.052. Both strings must outlive the table below, which holds pointers into
  // them.
  const std::string chicago_wall = criterion_of("%-5.3f", 510.9 / chicago + 0.0528);
  const std::string chicago_floor = criterion_of("%-5.3f", 1 / (0.00302 * chicago + 0.84));
  const city_case cases[] = {
      {envelope_test::honolulu, "1.000", "0.400", "0.0  "},
      {envelope_test::chicago, chicago_wall.c_str(), chicago_floor.c_str(), "9.1  "},
      {envelope_test::anchorage, nullptr, "0.040", "12.4 "},
      {envelope_test::resolute, "0.053", "0.023", "18.0 "},
  };
  for (const city_case& c : cases) {
    choose_city(c.city);
    compute_other_criteria(p);
    // A null expectation, as for Anchorage, leaves the wall-adjacent text unchecked.
    if (c.wall_adjacent != nullptr) {
      EXPECT_STREQ(p.other_reqs.wall_adj_uo_max_text, c.wall_adjacent) << c.city;
    }
    EXPECT_STREQ(p.other_reqs.floor_uo_max_text, c.floor) << c.city;
    EXPECT_STREQ(p.other_reqs.below_grade_r_min_text, c.below_grade) << c.city;
  }
}

TEST_F(other_reqs_test, slab_minimum_by_choices) {
  struct slab_case {
    int16_t city;
    const char* heated;
    const char* position;
    const char* depth;
    const char* expected;
  };
  // For Chicago, 24 in. horizontal and unheated, the piece gives 0.0010667 x 6151 + 9.4667 =
  // 16.03, printed 16.0. The last three cases have no minimum and expect five blanks: a piece that
  // is not defined, a choice left empty and a text that is no choice.
  const slab_case cases[] = {
      {envelope_test::anchorage, " Heated ", "Horizontal", "48 in.", "13.2 "},
      {envelope_test::anchorage, "Unheated", "Horizontal", "48 in.", "11.2 "},
      {envelope_test::chicago, "Unheated", "Horizontal", "24 in.", "16.0 "},  // 0.0010667 H + 9.4667
      {envelope_test::chicago, "Unheated", " Vertical ", "36 in.", "5.8  "},
      {envelope_test::honolulu, " Heated ", " Vertical ", "24 in.", "2.0  "},
      {envelope_test::resolute, "Unheated", " Vertical ", "48 in.", "6.0  "},
      {envelope_test::resolute, "Unheated", "Horizontal", "36 in.", "     "},  // needs 48 in.
      {envelope_test::chicago, "", "Horizontal", "36 in.", "     "},           // a choice missing
      {envelope_test::chicago, "Unheated", "Sideways", "36 in.", "     "},     // not a choice
  };
  for (const slab_case& c : cases) {
    choose_city(c.city);
    slab("10", c.heated, c.position, c.depth);
    update_other_row(p, slab_depth_row);
    EXPECT_STREQ(p.other_reqs.slab_r_min_text, c.expected) << c.city << c.position << c.depth;
  }
}

TEST_F(other_reqs_test, marks_compare_the_printed_texts) {
  choose_city(envelope_test::chicago);
  compute_other_criteria(p);
  // The unrounded floor maximum is about 0.0515 and prints as 0.052. Comparing with the unrounded
  // number would mark this design as above the maximum, though the user sees two equal texts.
  other(p.other_reqs.floor_uo_text, p.other_reqs.floor_uo_max_text);  // equal as printed
  other(p.other_reqs.below_grade_r_text, "9.0");
  other(p.other_reqs.wall_adj_uo_text, "0.5");
  compute_other_marks(p);
  // A mark is the sign of the design compared with its criterion: 0 equal, -1 below, 1 above.
  // Which sign fails depends on the requirement: 1 for a maximum, -1 for a minimum such as the
  // wall below grade.
  EXPECT_EQ(p.other_reqs.floor_mark, 0);
  EXPECT_EQ(p.other_reqs.below_grade_mark, -1);
  EXPECT_EQ(p.other_reqs.wall_adj_mark, 1);
  EXPECT_EQ(p.other_reqs.slab_mark, no_mark);  // slab criterion blank
}

// ---- Verdict ------------------------------------------------------------------

TEST_F(other_reqs_test, verdict_needs_city_and_code) {
  passing_design();
  // The design itself would pass, so the outcome shows that a missing city stops the verdict
  // before the requirements are judged. The same holds for the invalid code further down.
  p.city_index = 0;
  EXPECT_EQ(other_verdict(p), other_outcome::no_city);
  EXPECT_STREQ(other_verdict_text(other_outcome::no_city),
               "Enter a valid city in the main screen before calculations can be made.");
  choose_city(envelope_test::chicago);
  p.code_char = 'x';
  EXPECT_EQ(other_verdict(p), other_outcome::no_code);
  EXPECT_STREQ(other_verdict_text(other_outcome::no_code),
               "Enter heating/cooling code in the main screen before calculations can be made.");
  p.code_char = 'B';
  EXPECT_EQ(other_verdict(p), other_outcome::passes);
  EXPECT_STREQ(other_verdict_text(other_outcome::passes),
               "           *********   PASSES OTHER ENVELOPE REQUIREMENTS  *********");
  EXPECT_STREQ(other_verdict_text(other_outcome::fails),
               "           *********   FAILS OTHER ENVELOPE REQUIREMENTS  *********");
}

TEST_F(other_reqs_test, verdict_failure_causes) {
  // Some of these fail without exceeding a criterion. A slab R-value or skylight area whose
  // criterion can't be computed fails, and a below-grade R of 150 fails for its range although it
  // is far above the minimum of 9.1.
  const envelope_test::named_change cases[] = {
      {"blank roof", [this] { other(p.other_reqs.roof_uo_text, ""); }},
      {"roof above maximum", [this] { other(p.other_reqs.roof_uo_text, "0.5"); }},
      {"wall adjacent above maximum", [this] { other(p.other_reqs.wall_adj_uo_text, "0.5"); }},
      {"floor above maximum", [this] { other(p.other_reqs.floor_uo_text, "0.06"); }},
      {"wall below grade under minimum", [this] { other(p.other_reqs.below_grade_r_text, "5"); }},
      {"slab under minimum", [this] { slab("5", "Unheated", "Horizontal", "24 in."); }},
      {"slab without its criterion", [this] { other(p.other_reqs.slab_r_text, "30"); }},
      {"skylights above maximum", [this] { skylights("9", "0.5", "30"); }},
      {"skylights without criterion", [this] { skylights("2", "0.5", ""); }},
      {"wall below grade out of range", [this] { other(p.other_reqs.below_grade_r_text, "150"); }},
  };
  for (const envelope_test::named_change& c : cases) {
    SetUp();
    passing_design();
    // Each change starts from a design known to pass, so the failure that follows can be put down
    // to that change alone.
    ASSERT_EQ(other_verdict(p), other_outcome::passes);
    c.change();
    EXPECT_EQ(other_verdict(p), other_outcome::fails) << c.name;
  }
  // Minima met and maxima kept pass.
  SetUp();
  passing_design();
  // Equal to the minimum as printed, like the slab's 16.0 on the next line: a value that just
  // meets its criterion passes.
  other(p.other_reqs.below_grade_r_text, "9.1");
  slab("16.0", "Unheated", "Horizontal", "24 in.");
  skylights("2", "0.5", "30");
  EXPECT_EQ(other_verdict(p), other_outcome::passes);
}

// The first cause is named: a value out of range, then missing data, then a
// requirement not met.
TEST_F(other_reqs_test, shortfall_names_the_first_cause) {
  struct Case {
    const char* name;
    std::function<void()> change;
    other_shortfall shortfall;
  };
  // The two combined cases fix the precedence. A blank roof hides the floor above its maximum, and
  // a value out of range hides the blank roof.
  const Case cases[] = {
      {"nothing changed", [this] {}, other_shortfall::none},
      {"roof above maximum", [this] { other(p.other_reqs.roof_uo_text, "0.5"); }, other_shortfall::not_met},
      {"wall below grade under minimum", [this] { other(p.other_reqs.below_grade_r_text, "5"); },
       other_shortfall::not_met},
      {"blank roof", [this] { other(p.other_reqs.roof_uo_text, ""); }, other_shortfall::missing_data},
      {"slab without its criterion", [this] { other(p.other_reqs.slab_r_text, "30"); }, other_shortfall::missing_data},
      {"blank roof and floor above maximum",
       [this] {
         other(p.other_reqs.roof_uo_text, "");
         other(p.other_reqs.floor_uo_text, "0.06");
       },
       other_shortfall::missing_data},
      {"out of range and blank roof",
       [this] {
         other(p.other_reqs.below_grade_r_text, "150");
         other(p.other_reqs.roof_uo_text, "");
       },
       other_shortfall::out_of_range},
  };
  for (const Case& c : cases) {
    SetUp();
    passing_design();
    c.change();
    // The outcome is dropped on purpose: the call is made for the marks it leaves in p, which the
    // next line reads. Without it the shortfall would be taken from the state before the change.
    other_verdict(p);
    EXPECT_EQ(other_shortfall_as_marked(p), c.shortfall) << c.name;
  }
}

// ---- Hints and ranges -----------------------------------------------------------

TEST_F(other_reqs_test, hints_come_in_their_order) {
  struct hint_case {
    const char* name;
    std::function<void()> change;
    other_hint expected;
  };
  // SetUp leaves the roof blank, which places the hints in order. The skylight cases don't fill
  // the roof and still expect their own hint, so those come before roof_blank, and so does the
  // missing code.
  const hint_case cases[] = {
      {"nothing entered", [this] { other(p.other_reqs.roof_uo_text, "0.05"); }, other_hint::none},
      {"roof blank", [this] {}, other_hint::roof_blank},
      {"no code", [this] { p.code_char = ' '; }, other_hint::roof_without_code},
      {"transmittance only", [this] { skylights("", "0.5", "30"); }, other_hint::vlt_without_pct},
      {"other_reqs.footcandles only", [this] { skylights("", "", "30"); }, other_hint::footcandles_without_pct},
      {"no transmittance", [this] { skylights("2", "", ""); }, other_hint::pct_without_vlt},
      {"no other_reqs.footcandles", [this] { skylights("2", "0.5", ""); }, other_hint::pct_without_footcandles},
      {"no lights",
       [this] {
         skylights("2", "0.5", "30");
         cell(0, row_lights, "");
       },
       other_hint::no_lights},
      {"wall without lights",
       [this] {
         skylights("2", "0.5", "30");
         // A wall is added at a second orientation while the first stays complete: one orientation
         // with an area but no lights is enough for the hint.
         opaque_wall(2, "100");
         cell(2, row_lights, "");
       },
       other_hint::wall_without_lights},
      {"lights without wall",
       [this] {
         skylights("2", "0.5", "30");
         cell(2, row_lights, "1");
       },
       other_hint::lights_without_wall},
      {"heated only",
       [this] {
         // The roof is filled in here and in the slab cases that follow because its hint comes
         // before theirs; left blank, it would hide them.
         other(p.other_reqs.roof_uo_text, "0.05");
         slab("", " Heated ", "", "");
       },
       other_hint::heated_without_slab_r},
      {"position only",
       [this] {
         other(p.other_reqs.roof_uo_text, "0.05");
         slab("", "", " Vertical ", "");
       },
       other_hint::position_without_slab_r},
      {"depth only",
       [this] {
         other(p.other_reqs.roof_uo_text, "0.05");
         slab("", "", "", "24 in.");
       },
       other_hint::depth_without_slab_r},
      {"R without heating",
       [this] {
         other(p.other_reqs.roof_uo_text, "0.05");
         // With an R-value but no choices, the heating is asked for first, then the position, then
         // the depth; the next two cases fill in one more choice each.
         slab("5", "", "", "");
       },
       other_hint::slab_r_without_heated},
      {"R without position",
       [this] {
         other(p.other_reqs.roof_uo_text, "0.05");
         slab("5", "Unheated", "", "");
       },
       other_hint::slab_r_without_position},
      {"R without depth",
       [this] {
         other(p.other_reqs.roof_uo_text, "0.05");
         slab("5", "Unheated", "Horizontal", "");
       },
       other_hint::slab_r_without_depth},
      {"depth below 48 in. in an extreme climate",
       [this] {
         other(p.other_reqs.roof_uo_text, "0.05");
         choose_city(envelope_test::resolute);
         slab("5", "Unheated", "Horizontal", "36 in.");
       },
       other_hint::slab_depth_not_48},
      {"skylights before roof", [this] { skylights("", "0.5", ""); }, other_hint::vlt_without_pct},
  };
  for (const hint_case& c : cases) {
    SetUp();
    c.change();
    EXPECT_EQ(find_other_hint(p), c.expected) << c.name;
  }
  const hint_lines last = other_hint_text(other_hint::slab_depth_not_48);
  // A hint of one line goes on row 25 and leaves row 24 empty; a longer one starts on row 24.
  EXPECT_STREQ(last.row_24, "");
  EXPECT_STREQ(last.row_25, "For HDD65 > 15,000, the slab width must be at least 48\".");
  const hint_lines lights = other_hint_text(other_hint::lights_without_wall);
  EXPECT_STREQ(lights.row_24, "Each orientation in the Exterior Wall Screen that has an entry");
  EXPECT_STREQ(lights.row_25, "for Lights must also have an entry for wall area (WL AREA).");
}

TEST_F(other_reqs_test, range_check_flags_each_field_out_of_range) {
  other(p.other_reqs.skylight_pct_text, "120");
  other(p.other_reqs.roof_uo_text, "1.4");
  other(p.other_reqs.slab_r_text, "100.5");
  uint32_t rows = 0;
  EXPECT_EQ(check_other_ranges(p, rows), 0);
  // Bit n of the mask stands for row n of the screen. The roof's 1.4 is within its range and sets
  // no bit, even though it would be far above its maximum.
  EXPECT_EQ(rows, (1u << skylight_row) | (1u << slab_row));
  // The upper bound of 100 belongs to the range, and a blank field is not out of range. The second
  // call must also clear the bits the first one left in `rows`.
  other(p.other_reqs.skylight_pct_text, "100");
  other(p.other_reqs.slab_r_text, "");
  EXPECT_EQ(check_other_ranges(p, rows), 1);
  EXPECT_EQ(rows, 0u);
  // A text that is no number is out of range, never 0.
  for (const char* text : {"O.2", "0.0.2", "0 2", "."}) {
    other(p.other_reqs.roof_uo_text, text);
    EXPECT_EQ(check_other_ranges(p, rows), 0) << text;
    EXPECT_EQ(rows, 1u << roof_row) << text;
  }
}

TEST_F(other_reqs_test, calculation_order_city_hints_ranges_verdict) {
  p.city_index = 0;
  // The roof is blank at this point too, so the result shows that the city is checked before the
  // hints.
  EXPECT_EQ(run_other_calculation(p).stage, other_calculation::no_city);
  choose_city(envelope_test::chicago);
  other_calculation result = run_other_calculation(p);
  EXPECT_EQ(result.stage, other_calculation::hint);
  EXPECT_EQ(result.hint_found, other_hint::roof_blank);
  passing_design();
  // The skylight entry is complete, so no hint stands in the way and the 120 percent reaches the
  // range check. Its maximum is exceeded as well, but the verdict is not reached.
  skylights("120", "0.5", "30");
  result = run_other_calculation(p);
  EXPECT_EQ(result.stage, other_calculation::out_of_range);
  EXPECT_EQ(result.rows_out_of_range, 1u << skylight_row);
  // With the percentage back in range the same project runs through to the verdict, the last
  // stage.
  other(p.other_reqs.skylight_pct_text, "2");
  result = run_other_calculation(p);
  EXPECT_EQ(result.stage, other_calculation::verdict);
  EXPECT_EQ(result.outcome, other_outcome::passes);
}

}  // namespace
