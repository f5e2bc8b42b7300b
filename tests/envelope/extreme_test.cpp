// The extreme-climate mode: the switch and its confirmation, the data reset,
// the prescriptive check and the floor-area class.
#include "envelope/engine/extreme.h"

#include <gtest/gtest.h>
#include <functional>

#include <cstring>
#include <string>

#include "envelope/engine/city.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/engine/project.h"
#include "tests/envelope/checks_support.h"

namespace {

using namespace envelope;
using envelope_test::project_test;

// Takes a project through the extreme-climate mode, from the switch to the checks that replace the
// load calculation. Each test starts with one glazed wall, header texts, Chicago as the previous
// city and Resolute chosen, with the mode just switched on and its question still open. A test
// then confirms, cancels or keeps the loaded data, or goes straight to prescriptive_check. That
// check reads the cell texts, flags missing entries and puts its limits in the avg_crit results.
class extreme_test : public project_test {
 protected:
  void SetUp() override {
    project_test::SetUp();
    std::strcpy(p.building_text, "Depot");
    std::strcpy(p.date_text, "1 May");
    glazed_wall(0, "1000", "200");
    std::strcpy(p.other_reqs.roof_uo_text, "0.05");
    p.previous_city = envelope_test::chicago;
    choose_city(envelope_test::resolute);
    set_extreme_mode(p, 1);
  }

  void TearDown() override {
    set_extreme_mode(p, 0);
    p.extreme_entry_pending = 0;
  }

  // One orientation N of 1000 ft2 with the given glass, Uof and wall U.
  void north_wall(const char* gl, const char* uof_text, const char* wall_u) {
    // Empties the whole grid first, so that neither the wall from SetUp nor an earlier case of a
    // loop adds to the averages.
    for (int o = 0; o < orientation_count; ++o)
      for (int row = 0; row < grid_rows; ++row) cell(o, row, "");
    cell(0, row_wl_area, "1000");
    cell(0, row_gl_area, gl);
    cell(0, row_uof, uof_text);
    cell(0, row_wall_uo, wall_u);
  }
};

TEST_F(extreme_test, switching_on_sets_code_h_and_asks_first) {
  EXPECT_EQ(p.extreme_climate, 1);
  EXPECT_EQ(p.extreme_entry_pending, 1);
  EXPECT_EQ(p.code_char, 'H');
  // A second extreme site while the mode is on asks nothing.
  p.extreme_entry_pending = 0;
  // The question belongs to the change from off to on; repeating the switch while the mode is on
  // leaves the flag as it is.
  set_extreme_mode(p, 1);
  EXPECT_EQ(p.extreme_entry_pending, 0);
}

TEST_F(extreme_test, confirming_resets_the_data_but_keeps_the_header) {
  EXPECT_EQ(confirm_extreme_site(p), 0);
  EXPECT_EQ(p.extreme_entry_pending, 0);
  // An emptied grid cell holds blanks over its full width, while the other-requirements texts
  // become empty strings.
  EXPECT_EQ(text_of(0, row_wl_area), "     ");
  EXPECT_STREQ(p.other_reqs.roof_uo_text, "");
  EXPECT_STREQ(p.city_text, "304");
  EXPECT_STREQ(p.building_text, "Depot");
  EXPECT_STREQ(p.date_text, "1 May");
  EXPECT_EQ(p.code_char, 'H');
  EXPECT_EQ(p.extreme_climate, 1);
}

TEST_F(extreme_test, cancelling_restores_city_and_code_and_keeps_the_data) {
  // Cancelling puts back only the city text and the code letter. The mode itself ends when the
  // redisplay accepts the old city and passes its outcome to set_extreme_mode, as the next lines
  // do.
  cancel_extreme_site(p);
  EXPECT_STREQ(p.city_text, "47");
  EXPECT_EQ(p.code_char, 'B');
  const city_outcome back = accept_city(p);  // the redisplay
  EXPECT_EQ(back.extreme_mode, 0);
  set_extreme_mode(p, back.extreme_mode);
  EXPECT_EQ(p.extreme_climate, 0);
  EXPECT_EQ(text_of(0, row_wl_area), " 1000");
  EXPECT_STREQ(p.other_reqs.roof_uo_text, "0.05");
  // Without a previous city the text is "0", which the redisplay refuses.
  p.previous_city = 0;
  set_extreme_mode(p, 1);
  cancel_extreme_site(p);
  EXPECT_STREQ(p.city_text, "0");
  EXPECT_EQ(accept_city(p).result, 1);
}

TEST_F(extreme_test, a_loaded_project_keeps_its_data) {
  EXPECT_EQ(keep_loaded_extreme_site(p), 0);
  EXPECT_EQ(p.extreme_entry_pending, 0);
  EXPECT_EQ(p.wl_area[0], 1000);
  // Filled in without a separate call, which shows that keeping the data also runs the
  // prescriptive check: 200 of 1000 ft2 is 0.2.
  EXPECT_DOUBLE_EQ(p.results.avg_crit_wwr, 0.2);
}

TEST_F(extreme_test, clear_input_and_ordinary_sites_switch_the_mode_off) {
  // Nonzero markers, so that the zeros below can only come from leave_extreme_mode.
  p.results.avg_crit_wwr = p.results.avg_crit_uof = p.results.avg_crit_wall_uo = 1;
  leave_extreme_mode(p);
  EXPECT_EQ(p.results.avg_crit_wwr, 0);
  EXPECT_EQ(p.results.avg_crit_uof, 0);
  EXPECT_EQ(p.results.avg_crit_wall_uo, 0);
  clear_input(p);
  EXPECT_EQ(p.extreme_climate, 0);
}

TEST_F(extreme_test, limits_are_lifted_by_a_low_combined_transmittance) {
  struct limit_case {
    char floor_class;
    const char* gl;
    const char* uof;
    const char* wall_u;
    double wwr, crit_uof, crit_wall_u;
  };
  // U0 is WWR * Uof + (1 - WWR) * wall U: 0.18 * 0.3 + 0.82 * 0.03 = 0.0786. When it is low
  // enough, each limit becomes the larger of itself and the design value, so the first case raises
  // only the WWR, from 0.15 to 0.18, and the third raises Uof and wall U but leaves 0.2.
  const limit_case cases[] = {
      // Below 12,000 ft2, WWR 0.18, U0 0.0786: lifted to the design's WWR.
      {'<', "180", "0.3", "0.03", 0.18, 0.45, 0.04},
      // U0 0.0999: the limits stay.
      {'<', "180", "0.4", "0.034", 0.15, 0.45, 0.04},
      // 12,000 ft2 or more, U0 0.118: the design's Uof 0.6 and wall U 0.06 are allowed.
      {'\xF2', "100", "0.6", "0.064", 0.2, 0.6, 0.064},
      // U0 exactly at 0.125 still counts as within.
      {'\xF2', "100", "0.674", "0.064", 0.2, 0.674, 0.064},
      {'\xF2', "100", "0.675", "0.064", 0.2, 0.45, 0.053},
  };
  for (const limit_case& c : cases) {
    // Only the leading sign selects the class; the rest of the text stays as it is.
    p.floor_area_class[0] = c.floor_class;
    north_wall(c.gl, c.uof, c.wall_u);
    EXPECT_EQ(prescriptive_check(p), 0) << c.uof;
    EXPECT_DOUBLE_EQ(p.results.avg_crit_wwr, c.wwr) << c.uof;
    EXPECT_DOUBLE_EQ(p.results.avg_crit_uof, c.crit_uof) << c.uof;
    EXPECT_DOUBLE_EQ(p.results.avg_crit_wall_uo, c.crit_wall_u) << c.uof;
  }
}

TEST_F(extreme_test, fenestration_limit_follows_set_and_edition) {
  north_wall("100", "0.5", "0.1");  // U0 0.14: fixed limits
  prescriptive_check(p);
  EXPECT_EQ(p.results.avg_crit_uof, 0.45);
  p.fenestration_89 = 1;
  prescriptive_check(p);
  EXPECT_EQ(p.results.avg_crit_uof, 0.52);
  // Put back first, so that the next 0.52 comes from the edition alone: either setting is enough.
  p.fenestration_89 = 0;
  p.orveca_edition = 1;
  prescriptive_check(p);
  EXPECT_EQ(p.results.avg_crit_uof, 0.52);
  p.orveca_edition = 0;
}

TEST_F(extreme_test, data_entry_check_flags_the_missing_cells) {
  struct entry_case {
    const char* name;
    std::function<void()> change;
    int o, row;
  };
  // The changes are stored as functions because they must run after north_wall has rebuilt a
  // complete wall; made here, they would be wiped out.
  const entry_case cases[] = {
      {"Uof with no wall area", [this] { cell(3, row_uof, "0.5"); }, 3, row_wl_area},
      {"glass with no wall area", [this] { cell(3, row_gl_area, "10"); }, 3, row_wl_area},
      {"glass without Uof", [this] { cell(0, row_uof, ""); }, 0, row_uof},
      {"wall without wall U", [this] { cell(0, row_wall_uo, ""); }, 0, row_wall_uo},
      {"Uof without glass", [this] { cell(0, row_gl_area, "0"); }, 0, row_gl_area},
  };
  for (const entry_case& c : cases) {
    north_wall("100", "0.5", "0.1");
    prescriptive_check(p);
    // Taken from a check that passed. A failed check must leave these earlier results untouched.
    const double before = p.results.avg_crit_wwr;
    c.change();
    EXPECT_EQ(prescriptive_check(p), 1) << c.name;
    EXPECT_EQ(p.cell_flag[c.o][c.row], 1) << c.name;
    // Exactly one flag in every case also shows that the flags of the case before were cleared.
    EXPECT_EQ(flag_count(), 1) << c.name;
    EXPECT_EQ(p.results.avg_crit_wwr, before) << c.name;
  }
  north_wall("0", "", "0.1");  // an opaque wall needs no Uof
  EXPECT_EQ(prescriptive_check(p), 0);
}

TEST_F(extreme_test, floor_area_class_keys_toggle_and_rerun_the_check) {
  north_wall("100", "0.5", "0.1");
  struct key_case {
    char key;
    char expected;
    double wwr;
  };
  // The cases build on each other: blank switches to the other class, '<' and '>' choose one
  // directly, and 'x' changes nothing. The WWR tells the classes apart, 0.15 against 0.2, since a
  // U0 of 0.14 lifts no limit.
  const key_case cases[] = {
      {' ', '<', 0.15},   {'<', '<', 0.15}, {'x', '<', 0.15},   {' ', '\xF2', 0.2},
      {'>', '\xF2', 0.2}, {'<', '<', 0.15}, {'>', '\xF2', 0.2},
  };
  for (const key_case& c : cases) {
    EXPECT_EQ(type_floor_area_class(p, c.key), 0);
    EXPECT_EQ(p.floor_area_class[0], c.expected) << c.key;
    EXPECT_EQ(p.results.avg_crit_wwr, c.wwr) << c.key;
  }
  EXPECT_STREQ(p.floor_area_class + 1, " 12,000 ft\xFD");
}

TEST_F(extreme_test, reduced_other_screen_prepares_the_slab) {
  // Confirming empties the slab texts, so the first preparation has to supply its defaults,
  // unheated and vertical.
  confirm_extreme_site(p);
  prepare_extreme_other_requirements(p);
  EXPECT_STREQ(p.other_reqs.slab_depth_text, "48 in.");
  EXPECT_STREQ(p.other_reqs.slab_heated_text, "Unheated");
  EXPECT_STREQ(p.other_reqs.slab_position_text, " Vertical ");
  EXPECT_STREQ(p.other_reqs.slab_r_min_text, "6.0  ");
  EXPECT_STREQ(p.other_reqs.roof_uo_max_text, "0.024");
  EXPECT_STREQ(p.other_reqs.floor_uo_max_text, "0.023");
  // A chosen slab is kept, only its depth becomes 48 in.
  std::strcpy(p.other_reqs.slab_heated_text, " Heated ");
  // The choices are padded to one width, ten characters here and eight for the heating, and must
  // be written with their blanks.
  std::strcpy(p.other_reqs.slab_position_text, "Horizontal");
  std::strcpy(p.other_reqs.slab_depth_text, "24 in.");
  prepare_extreme_other_requirements(p);
  EXPECT_STREQ(p.other_reqs.slab_position_text, "Horizontal");
  // The minimum R follows the slab kept from before: 17.0 for heated and horizontal, against 6.0
  // for the default.
  EXPECT_STREQ(p.other_reqs.slab_r_min_text, "17.0 ");
}

}  // namespace
