// Line calculations: area factor, power budget, control points, exterior
// allowances, the main sums and the size brackets.
#include <gtest/gtest.h>

#include <cmath>

#include "lighting/engine/code_set.h"
#include "lighting/engine/line_calculations.h"
#include "test_support.h"

namespace {

using namespace lighting;
using lighting_test::calc_line;
using lighting_test::fresh_project;
using lighting_test::line;
using lighting_test::set_space;
using lighting_test::the_project;

// Compares calculated lines with figures worked out by hand. Each test fills records of one shared
// project or a local one, runs a calculation and reads the results back from the same records. The
// fixture resets the project before each test, and loops that reuse a line for several cases reset
// it again themselves. The main sums draw on line results, so Calc_All runs before calc_main_sums.
class LineCalculation : public ::testing::Test {
 protected:
  void SetUp() override { fresh_project(the_project()); }
};

TEST_F(LineCalculation, UnlistedSpaceWorkedExample) {
  the_project().temp_yr_flag = code_set_zan_1989;
  set_space(the_project(), 1, 50, 1000.0, 9.0);
  calc_line(the_project(), 1);
  const space_record& r = line(the_project(), 1);
  // 6.5 is the 9.0 ft ceiling less 2.5 ft, and 10.21 x 6.5 / 31.62 - 1 = 1.0987. Then 0.2 + 0.8 /
  // 0.9^1.0987 = 1.098, times 0.20 W/ft2 gives 0.2196, and 1000 ft2 gives 219.6 W.
  const double x = 10.21 * 6.5 / std::sqrt(1000.0) - 1.0;
  EXPECT_NEAR(x, 1.0987, 1e-4);
  EXPECT_DOUBLE_EQ(r.af, 0.2 + 0.8 / std::pow(0.9, x));
  EXPECT_NEAR(r.af, 1.098, 5e-4);
  EXPECT_EQ(r.upd, 0.20);
  EXPECT_NEAR(r.pb, 0.2196, 1e-4);
  EXPECT_NEAR(r.lpb, 219.6, 0.05);
  EXPECT_EQ(r.totlpb, r.lpb);
  EXPECT_EQ(r.part_space, line_complete);
}

TEST_F(LineCalculation, AreaFactorCapsAndExcludedTypes) {
  struct Case {
    uint16_t space;
    double area, height, af;
  } cases[] = {
      {28, 100.0, 30.0, 1.55},  // private office types are capped at 1.55
      {31, 100.0, 30.0, 1.0},   // open office types have no area factor
      {17, 100.0, 30.0, 1.8},   // every other type is capped at 1.8
      {17, 100.0, 2.0, 1.0},    // below 2.5 ft the factor is raised to 1.0
      {17, 100.0, 2.5, 1.0},     {3, 100.0, 30.0, 1.0},    {5, 100.0, 30.0, 1.0},
      {6, 100.0, 30.0, 1.0},     {65, 100.0, 30.0, 1.0},   {111, 100.0, 30.0, 1.0},
      {110, 100.0, 30.0, 1.8},   {17, 1e-300, 500.0, 1.8},  // 0.9^x underflows: the cap, never a division by 0
      {27, 1e-300, 500.0, 1.55},
  };
  for (const Case& c : cases) {
    space_record r;
    r.space = c.space;
    r.area = c.area;
    r.clght = c.height;
    // For type 17 at 30 ft and 100 ft2, x is 10.21 x 27.5 / 10 - 1 = 27.08 and the bare factor
    // about 14, far above the cap. At 2.0 ft the bare factor is about 0.88, which the floor of 1.0
    // replaces.
    calc_af(r);
    EXPECT_EQ(r.af, c.af) << "type " << c.space << " height " << c.height;
  }
}

TEST_F(LineCalculation, DimensionsReplaceTypedAreaAndMoveSumArea) {
  space_record& r = set_space(the_project(), 1, 50, 500.0, 9.0, 3);
  // What the line counted for before: 500 ft2 x 3 spaces. The dimensions make the area 20 x 30 =
  // 600, so the sum must rise by 100 x 3 to 1800.
  the_project().sum_area = 1500.0;
  r.dim1 = 20;
  r.dim2 = 30;
  calc_line(the_project(), 1);
  EXPECT_EQ(r.area, 600.0);
  EXPECT_EQ(the_project().sum_area, 1800.0);
}

TEST_F(LineCalculation, OfficeTypesUnder900RefusedOnlyOnSpaceScreen) {
  space_record& r = set_space(the_project(), 1, 31, 800.0, 9.0);
  // calc_space_line takes no line number and works on the line under record_pointer.
  the_project().record_pointer = 1;
  EXPECT_EQ(calc_space_line(the_project(), line_edited::on_space_screen), space_line_refused);
  EXPECT_EQ(r.part_space, line_blank);  // unchanged
  r.area = 900.0;
  EXPECT_EQ(calc_space_line(the_project(), line_edited::on_space_screen), 0);
  EXPECT_EQ(r.part_space, line_complete);
  r.area = 800.0;
  // The same 800 ft2 passes when the edit was made elsewhere. An open office type has an area
  // factor of 1.0, so the budget is just area times the table value.
  EXPECT_EQ(calc_space_line(the_project(), line_edited::elsewhere), 0);
  EXPECT_EQ(r.lpb, 800.0 * upd_table(the_project().temp_yr_flag)[31]);
}

TEST_F(LineCalculation, CalcAllNeverRefusesAndFollowsTheCodeSet) {
  space_record& r = set_space(the_project(), 1, 31, 800.0, 9.0);
  the_project().temp_yr_flag = code_set_zan_1989;
  Calc_All(the_project());
  EXPECT_EQ(r.upd, 2.90);
  the_project().temp_yr_flag = code_set_zan_1993;
  // upd is stored in the line, so a new code set shows only after the lines are calculated again.
  Calc_All(the_project());
  EXPECT_EQ(r.upd, 2.60);
  EXPECT_EQ(r.lpb, 800.0 * 2.60);
  EXPECT_EQ(the_project().record_pointer, 1);
  EXPECT_EQ(the_project().area_pointer, 1);
}

// With tasks entered, these rows give one point plus one for each 450 ft2 begun: 450 gives 1 + 1 =
// 2, and 451 gives 1 + 2 = 3.
TEST_F(LineCalculation, ControlPointsRequired) {
  struct Case {
    double area;
    int16_t tasks;
    uint32_t required;
  } cases[] = {
      {450.0, 5, 2},                  // an exact multiple of 450 is not raised
      {451.0, 5, 3}, {450.0, 0, 1},   // no tasks: one point
      {451.0, 0, 1}, {451.0, -1, 1},  // tasks not entered count as 0
  };
  for (const Case& c : cases) {
    fresh_project(the_project());
    space_record& r = set_space(the_project(), 1, 50, c.area, 2.0);
    r.tasks = c.tasks;
    calc_line(the_project(), 1);
    EXPECT_EQ(r.totreqd, c.required) << c.area << " ft2, tasks " << c.tasks;
  }
}

TEST_F(LineCalculation, ControlPointsByWattsAndMultiplier) {
  // Type 78 (operating room, 7.00 W/ft2 in ZAN 1989) at 2.0 ft: AF 1.0.
  the_project().temp_yr_flag = code_set_zan_1989;
  space_record& r = set_space(the_project(), 1, 78, 3001.0 / 7.0, 2.0, 4);
  r.tasks = 0;
  calc_line(the_project(), 1);
  EXPECT_NEAR(r.lpb, 3001.0, 1e-9);
  EXPECT_EQ(r.totreqd, 4u * 3u);  // Q = 3 decides over P = 1
}

TEST_F(LineCalculation, ControlPointCountsDoNotWrap) {
  // One space of 300,000 ft2 with 999 tasks, 99 times: 668 points each.
  space_record& big = set_space(the_project(), 1, 50, 300000.0, 2.0, 99);
  big.tasks = 999;
  calc_line(the_project(), 1);
  // 300,000 / 450 rounds up to 667, plus 1 is 668, times 99 is 66132; in 16 bits that would wrap
  // to 596.
  EXPECT_EQ(big.totreqd, 66132u);
  // 99 automatic controls twice in 99 spaces.
  space_record& r = set_space(the_project(), 2, 50, 100.0, 2.0, 99);
  r.tasks = 1;
  r.code1 = r.code2 = 'A';
  r.credit1 = r.credit2 = 3;
  r.num_cntrl1 = r.num_cntrl2 = 99;
  calc_line(the_project(), 2);
  EXPECT_EQ(r.part_cntrl, line_complete);
  // 3 points x 99 controls x 2 control entries x 99 spaces, which is more than a signed 16-bit
  // number holds.
  EXPECT_EQ(r.totinst, 58806u);
}

TEST_F(LineCalculation, InstalledPointsOnlyForCompleteControlsLine) {
  space_record& r = set_space(the_project(), 1, 50, 100.0, 2.0, 2);
  r.code1 = 'M';
  r.credit1 = 1;
  r.num_cntrl1 = 3;
  calc_line(the_project(), 1);  // tasks not entered: incomplete
  EXPECT_EQ(r.part_cntrl, line_incomplete);
  EXPECT_EQ(r.totinst, 0u);
  // Entering the tasks completes the line, and only then do the points count: 3 controls x 1 point
  // x 2 spaces = 6.
  r.tasks = 2;
  calc_line(the_project(), 1);
  EXPECT_EQ(r.part_cntrl, line_complete);
  EXPECT_EQ(r.totinst, 6u);
}

TEST_F(LineCalculation, ExteriorLines) {
  struct Case {
    uint16_t acode;
    double alength, watts;
    int16_t state;
  } cases[] = {
      {1, 10.0, 250.0, line_complete}, {5, 1000.0, 400.0, line_complete}, {13, 10000000.0, 1800000.0, line_complete},
      {3, 0.0, 0.0, line_incomplete},  {0, 5.0, 0.0, line_incomplete},    {0, 0.0, 0.0, line_blank},
  };
  for (const Case& c : cases) {
    fresh_project(the_project());
    exterior_record& e = lighting_test::ext_line(the_project(), 1);
    e.acode = c.acode;
    e.alength = c.alength;
    the_project().area_pointer = 1;
    // A line needs both a code and a size; with only one of them it is incomplete and gets 0 W.
    // Otherwise the size is multiplied by the code's rate: 10.0 at code 1 gives 250 W, or 25 a
    // unit.
    calc_exterior_line(the_project());
    EXPECT_EQ(e.part_rec, c.state) << c.acode;
    EXPECT_DOUBLE_EQ(e.watts, c.watts) << c.acode;
  }
}

TEST_F(LineCalculation, MainSumsIncludeTheLastLines) {
  the_project().temp_yr_flag = code_set_zan_1989;
  set_space(the_project(), 1, 50, 100.0, 2.0, 2);
  set_space(the_project(), 500, 50, 50.0, 2.0);
  set_space(the_project(), 250, 0, 70.0, 2.0);  // incomplete: no type
  the_project().area_counter = 100;
  exterior_record& first = lighting_test::ext_line(the_project(), 1);
  first.acode = 1;
  first.alength = 2.0;
  exterior_record& last = lighting_test::ext_line(the_project(), 100);
  last.acode = 2;
  last.alength = 1.0;
  Calc_All(the_project());
  the_project().tot_gross = 1000.0;
  calc_main_sums(the_project());
  EXPECT_EQ(the_project().lba, 250.0);
  EXPECT_DOUBLE_EQ(the_project().sum_lpb, 250.0 * 0.2);
  EXPECT_EQ(the_project().sum_ext, 80.0);
  // Of the 1000 ft2, 100 x 2 + 50 = 250 are listed; the line without a type adds nothing. The
  // other 750 at 0.2 W/ft2 give 150 W, plus 50 W for the listed spaces.
  EXPECT_DOUBLE_EQ(the_project().allow, 750.0 * 0.2 + 50.0);
}

// The upper edge belongs to its bracket: 10000 is in bracket 1, and 10000.5 already in 2.
TEST_F(LineCalculation, SizeBracketEdges) {
  struct Case {
    double gross;
    int bracket;
  } cases[] = {{0.0, 0},     {2000.0, 0},  {2001.0, 1},  {10000.0, 1},  {10000.5, 2},  {25000.0, 2},
               {25001.0, 3}, {50000.0, 3}, {50001.0, 4}, {250000.0, 4}, {250001.0, 5}, {1e9, 5}};
  for (const Case& c : cases) EXPECT_EQ(size_bracket(c.gross), c.bracket) << c.gross;
}

TEST_F(LineCalculation, PrescriptiveAllowanceUsesTheBuildingBracket) {
  the_project().temp_yr_flag = code_set_zan_1993;
  the_project().building_type[1] = 3;  // offices
  the_project().gross_area[1] = 1500.0;
  the_project().building_type[2] = 0;  // an area without a type letter counts only in tot_gross
  the_project().gross_area[2] = 600.0;
  // 2100 falls in bracket 1, while the office area of 1500 alone would be in bracket 0, so the
  // expected rate shows which of the two picks the bracket.
  the_project().tot_gross = 2100.0;
  calc_ulpa(the_project());
  EXPECT_DOUBLE_EQ(the_project().ilpl, 1500.0 * 1.34);
  EXPECT_DOUBLE_EQ(the_project().ulpa, the_project().ilpl / 2100.0);
}

TEST_F(LineCalculation, CodeSetToggleCycles) {
  the_project().temp_yr_flag = code_set_zan_1989;
  the_project().incl_orveca = 1;
  const uint16_t expected[] = {1, 2, 0, 1};
  for (uint16_t next : expected) {
    set_temp_yr_flag(the_project());
    EXPECT_EQ(the_project().temp_yr_flag, next);
  }
  the_project().incl_orveca = 0;
  // The loop ended on the 1993 set, so the shorter cycle starts again from 1989; with incl_orveca
  // at 0 the toggle skips the third set.
  the_project().temp_yr_flag = code_set_zan_1989;
  set_temp_yr_flag(the_project());
  EXPECT_EQ(the_project().temp_yr_flag, code_set_zan_1993);
  set_temp_yr_flag(the_project());
  EXPECT_EQ(the_project().temp_yr_flag, code_set_zan_1989);
  the_project().incl_orveca = 1;
}

}  // namespace
