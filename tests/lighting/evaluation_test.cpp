// Compliance evaluation: the 10% rule, the refusals and the verdicts.
#include <gtest/gtest.h>

#include "lighting/engine/control_credit.h"
#include "lighting/engine/evaluation.h"
#include "test_support.h"

namespace {

using namespace lighting;
using lighting_test::fresh_project;
using lighting_test::line;
using lighting_test::set_space;

class Evaluation : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_project();
    temp_yr_flag = code_set_zan_1989;
  }
};

TEST_F(Evaluation, TenPercentRuleClearsASmallBuildingType) {
  building_type[1] = 3;  // offices
  gross_area[1] = 5000.0;
  building_type[2] = 4;  // retail
  gross_area[2] = 400.0;
  EXPECT_EQ(calcnow(), msg_area_below_ten_percent);
  EXPECT_EQ(gross_area[2], 0.0);
  EXPECT_EQ(tot_gross, 5000.0);
  EXPECT_DOUBLE_EQ(ilpl, 5000.0 * 1.81);
  EXPECT_DOUBLE_EQ(ulpa, 1.81);
}

TEST_F(Evaluation, ExactlyTenPercentStays) {
  building_type[1] = 3;
  gross_area[1] = 9000.0;
  building_type[2] = 4;
  gross_area[2] = 1000.0;
  EXPECT_EQ(calcnow(), evaluation_normal);
  EXPECT_EQ(gross_area[2], 1000.0);
  EXPECT_EQ(tot_gross, 10000.0);
}

TEST_F(Evaluation, SpaceAreasAboveGrossAreaRefuseTheEvaluation) {
  building_type[1] = 3;
  gross_area[1] = 10000.0;
  set_space(1, 50, 5000.0, 2.0);
  set_space(2, 50, 5001.0, 2.0);
  Calc_All();
  verdicts.int_flag_pass = 1;
  EXPECT_EQ(calcnow(), msg_space_areas_exceed_gross);
  EXPECT_EQ(tot_gross, 0.0);
  comply();
  EXPECT_EQ(verdicts.int_flag_pass, 1);  // the screen leaves the verdicts off
  EXPECT_EQ(evaluate_for_report(), msg_space_areas_exceed_gross);
  EXPECT_EQ(verdicts.int_flag_pass, 0);  // the report never repeats a stale PASSES
  line(2).area = 5000.0;
  EXPECT_EQ(calcnow(), evaluation_normal);
  EXPECT_EQ(tot_gross, 10000.0);
}

TEST_F(Evaluation, CreditAboveBudgetBlocksEvenWithoutTheEditorLatch) {
  building_type[1] = 3;
  gross_area[1] = 10000.0;
  design_sum1 = 5000.0;
  space_record& r = set_space(1, 50, 1000.0, 2.0);
  Calc_All();
  ensure_control_watts(r).cntrl_arr[0] = 5000;  // as if loaded from a file
  main_credit_error = 0;
  EXPECT_EQ(evaluate_for_report(), msg_credits_block_evaluation);
  EXPECT_EQ(main_credit_error, 1);
  EXPECT_EQ(verdicts.int_flag_pass, 0);
  EXPECT_EQ(verdicts.cntrl_flag_pass, 0);
  EXPECT_EQ(verdicts.ext_flag_pass, 0);
}

TEST_F(Evaluation, AdjustedPowerNeverBelowZero) {
  gross_area[1] = 10000.0;
  design_sum1 = 100.0;
  set_space(1, 50, 1000.0, 2.0);
  Calc_All();
  ensure_control_watts(line(1)).cntrl_arr[0] = 200;
  calcnow();
  const double credit = 200 * 0.30f;
  EXPECT_EQ(lpcc_total, credit);
  EXPECT_EQ(alp_total, 100.0 - credit);
  design_sum1 = 10.0;
  calcnow();
  EXPECT_EQ(alp_total, 0.0);
}

TEST_F(Evaluation, VerdictTable) {
  struct Case {
    const char* what;
    double clp, alp, pc, spc, ext, ext_allow;
    int16_t interior, exterior;
  } cases[] = {
      {"PASSES SPC", 10000, 8800, 9500, 9000, 0, 0, 2, 1},
      {"PASSES PC & SPC", 9000, 8000, 9500, 9000, 0, 0, 1, 1},
      {"PASSES PC", 9000, 9500, 9500, 9000, 0, 0, 3, 1},
      {"FAILS", 10000, 9500, 9500, 9000, 0, 0, 0, 1},
      {"SPC at 8999.5 counts as 9000", 10000, 9000, 8000, 8999.5, 0, 0, 2, 1},
      {"SPC at 8999.4 counts as 8999", 10000, 9000, 8000, 8999.4, 0, 0, 0, 1},
      {"PC at 8999.5 counts as 9000", 9000, 9500, 8999.5, 8000, 0, 0, 3, 1},
      {"exterior equal to its allowance", 9000, 8000, 9500, 9000, 500, 500, 1, 1},
      {"exterior above its allowance", 9000, 8000, 9500, 9000, 500.5, 500, 1, 0},
  };
  for (const Case& c : cases) {
    tot_gross = 10000.0;
    design_sum1 = c.clp;
    alp_total = c.alp;
    ilpl = c.pc;
    allow = c.spc;
    design_sum2 = c.ext;
    sum_ext = c.ext_allow;
    comply();
    EXPECT_EQ(verdicts.int_flag_pass, c.interior) << c.what;
    EXPECT_EQ(verdicts.ext_flag_pass, c.exterior) << c.what;
  }
}

TEST_F(Evaluation, NoDesignWattageFailsEverything) {
  gross_area[1] = 5000.0;
  building_type[1] = 3;
  calcnow();
  verdicts.int_flag_pass = verdicts.cntrl_flag_pass = verdicts.ext_flag_pass = 1;
  comply();
  EXPECT_EQ(verdicts.int_flag_pass, 0);
  EXPECT_EQ(verdicts.cntrl_flag_pass, 0);
  EXPECT_EQ(verdicts.ext_flag_pass, 0);
}

TEST_F(Evaluation, NoGrossAreaChangesNoVerdict) {
  verdicts.int_flag_pass = 2;
  design_sum1 = 100.0;
  EXPECT_EQ(calcnow(), evaluation_normal);
  comply();
  EXPECT_EQ(verdicts.int_flag_pass, 2);
}

TEST_F(Evaluation, ControlsShortfallOnAnyLineInUse) {
  gross_area[1] = 5000.0;
  building_type[1] = 3;
  design_sum1 = 1000.0;
  set_space(1, 50, 1000.0, 2.0).tasks = 3;  // needs 3 points, none installed
  Calc_All();
  calcnow();
  comply();
  EXPECT_TRUE(controls_shortfall());
  EXPECT_EQ(verdicts.cntrl_flag_pass, 0);
  // An incomplete space line (no type) that is not blank still counts.
  fresh_project();
  gross_area[1] = 5000.0;
  design_sum1 = 1000.0;
  space_record& r = line(1);
  r.clght = 9.0;
  r.totreqd = 2;
  r.part_space = partial_datarec(r, space_screen);
  ASSERT_EQ(r.part_space, line_incomplete);
  calcnow();
  comply();
  EXPECT_EQ(verdicts.cntrl_flag_pass, 0);
  r.totinst = 2;
  comply();
  EXPECT_EQ(verdicts.cntrl_flag_pass, 1);
}

TEST_F(Evaluation, LastSpaceLineCountsInTheSums) {
  gross_area[1] = 5000.0;
  set_space(500, 50, 300.0, 2.0, 2);
  Calc_All();
  calcnow();
  EXPECT_EQ(sum_area, 600.0);
  EXPECT_EQ(lba, 600.0);
}

}  // namespace
