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
using lighting_test::the_project;

// Follows a project from its input to its verdicts. Calc_All works out the figures of the space
// lines, calcnow checks the areas and credits and forms the building totals, and comply compares
// those totals and sets the verdict flags, so the calls are made in that order.
// evaluate_for_report is tested where an evaluation is refused, since old verdicts must not
// survive there. The state lives in one shared project that SetUp renews, and some tests write
// totals or flags into it directly to reach a single rule.
class Evaluation : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_project(the_project());
    the_project().temp_yr_flag = code_set_zan_1989;
  }
};

// 400 of 5400 is about 7.4%, so the retail area is set to zero in the project itself and the
// totals come from the offices alone: 5000 x 1.81 = 9050 W.
TEST_F(Evaluation, TenPercentRuleClearsASmallBuildingType) {
  the_project().building_type[1] = 3;  // offices
  the_project().gross_area[1] = 5000.0;
  the_project().building_type[2] = 4;  // retail
  the_project().gross_area[2] = 400.0;
  EXPECT_EQ(calcnow(the_project()), msg_area_below_ten_percent);
  EXPECT_EQ(the_project().gross_area[2], 0.0);
  EXPECT_EQ(the_project().tot_gross, 5000.0);
  EXPECT_DOUBLE_EQ(the_project().ilpl, 5000.0 * 1.81);
  EXPECT_DOUBLE_EQ(the_project().ulpa, 1.81);
}

// 1000 of 10000 is exactly 10%; only a share below the limit is cleared.
TEST_F(Evaluation, ExactlyTenPercentStays) {
  the_project().building_type[1] = 3;
  the_project().gross_area[1] = 9000.0;
  the_project().building_type[2] = 4;
  the_project().gross_area[2] = 1000.0;
  EXPECT_EQ(calcnow(the_project()), evaluation_normal);
  EXPECT_EQ(the_project().gross_area[2], 1000.0);
  EXPECT_EQ(the_project().tot_gross, 10000.0);
}

// The spaces add up to 10001 against a gross area of 10000. The refusal leaves the total at zero,
// and comply then keeps the flag it finds, which is why the planted 1 survives until
// evaluate_for_report clears it.
TEST_F(Evaluation, SpaceAreasAboveGrossAreaRefuseTheEvaluation) {
  the_project().building_type[1] = 3;
  the_project().gross_area[1] = 10000.0;
  set_space(the_project(), 1, 50, 5000.0, 2.0);
  set_space(the_project(), 2, 50, 5001.0, 2.0);
  Calc_All(the_project());
  the_project().verdicts.int_flag_pass = 1;
  EXPECT_EQ(calcnow(the_project()), msg_space_areas_exceed_gross);
  EXPECT_EQ(the_project().tot_gross, 0.0);
  comply(the_project());
  EXPECT_EQ(the_project().verdicts.int_flag_pass, 1);  // the screen leaves the verdicts off
  EXPECT_EQ(evaluate_for_report(the_project()), msg_space_areas_exceed_gross);
  EXPECT_EQ(the_project().verdicts.int_flag_pass, 0);  // the report never repeats a stale PASSES
  // The sum is now exactly 10000, which is allowed. Calc_All is not needed again, as the area
  // check sees the changed line directly.
  line(the_project(), 2).area = 5000.0;
  EXPECT_EQ(calcnow(the_project()), evaluation_normal);
  EXPECT_EQ(the_project().tot_gross, 10000.0);
}

TEST_F(Evaluation, CreditAboveBudgetBlocksEvenWithoutTheEditorLatch) {
  the_project().building_type[1] = 3;
  the_project().gross_area[1] = 10000.0;
  the_project().design_sum1 = 5000.0;
  space_record& r = set_space(the_project(), 1, 50, 1000.0, 2.0);
  Calc_All(the_project());
  ensure_control_watts(r).cntrl_arr[0] = 5000;  // as if loaded from a file
  // With the latch cleared, the refusal can only come from a fresh check of the wattages, which
  // also sets the latch again.
  the_project().main_credit_error = 0;
  EXPECT_EQ(evaluate_for_report(the_project()), msg_credits_block_evaluation);
  EXPECT_EQ(the_project().main_credit_error, 1);
  EXPECT_EQ(the_project().verdicts.int_flag_pass, 0);
  EXPECT_EQ(the_project().verdicts.cntrl_flag_pass, 0);
  EXPECT_EQ(the_project().verdicts.ext_flag_pass, 0);
}

// The credit is 60 W. From a design of 100 W it leaves 40 W; from 10 W it would leave -50 W, which
// is held at zero.
TEST_F(Evaluation, AdjustedPowerNeverBelowZero) {
  the_project().gross_area[1] = 10000.0;
  the_project().design_sum1 = 100.0;
  set_space(the_project(), 1, 50, 1000.0, 2.0);
  Calc_All(the_project());
  ensure_control_watts(line(the_project(), 1)).cntrl_arr[0] = 200;
  calcnow(the_project());
  const double credit = 200 * 0.30f;
  EXPECT_EQ(the_project().lpcc_total, credit);
  EXPECT_EQ(the_project().alp_total, 100.0 - credit);
  the_project().design_sum1 = 10.0;
  calcnow(the_project());
  EXPECT_EQ(the_project().alp_total, 0.0);
}

// The totals are set by hand, so comply is tested without calcnow. The design power (clp) is held
// against the PC allowance and the adjusted power (alp) against the SPC allowance. In the first
// row 10000 is above 9500 but 8800 is within 9000, so SPC alone passes and the flag is 2; 1 stands
// for both, 3 for PC alone and 0 for neither.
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
      // PC alone passes only while allow is below ilpl; at equal allowances
      // the verdict is left as the last evaluation gave it (none here).
      {"PC passes, allow equal to ilpl", 9000, 9500, 9000, 9000, 0, 0, 0, 1},
      {"allow 8999.6 below ilpl, both 9000 once rounded", 9000, 9500, 9000, 8999.6, 0, 0, 3, 1},
  };
  for (const Case& c : cases) {
    // The gross total must not be zero, or comply would leave the verdicts as they are.
    the_project().tot_gross = 10000.0;
    the_project().design_sum1 = c.clp;
    the_project().alp_total = c.alp;
    the_project().ilpl = c.pc;
    the_project().allow = c.spc;
    the_project().design_sum2 = c.ext;
    the_project().sum_ext = c.ext_allow;
    // Flags left from the row before could pass for a result wherever comply sets none.
    the_project().verdicts = verdict_flags{};
    comply(the_project());
    EXPECT_EQ(the_project().verdicts.int_flag_pass, c.interior) << c.what;
    EXPECT_EQ(the_project().verdicts.ext_flag_pass, c.exterior) << c.what;
  }
}

TEST_F(Evaluation, NoDesignWattageFailsEverything) {
  the_project().gross_area[1] = 5000.0;
  the_project().building_type[1] = 3;
  calcnow(the_project());
  // Passing flags are planted first, so the zeros below prove that comply itself withdraws them.
  the_project().verdicts.int_flag_pass = the_project().verdicts.cntrl_flag_pass = the_project().verdicts.ext_flag_pass =
      1;
  comply(the_project());
  EXPECT_EQ(the_project().verdicts.int_flag_pass, 0);
  EXPECT_EQ(the_project().verdicts.cntrl_flag_pass, 0);
  EXPECT_EQ(the_project().verdicts.ext_flag_pass, 0);
}

// An empty project is not refused, yet comply gives it no new verdict: the 2 planted here stays,
// unlike the case above, where an area is present but no design power.
TEST_F(Evaluation, NoGrossAreaChangesNoVerdict) {
  the_project().verdicts.int_flag_pass = 2;
  the_project().design_sum1 = 100.0;
  EXPECT_EQ(calcnow(the_project()), evaluation_normal);
  comply(the_project());
  EXPECT_EQ(the_project().verdicts.int_flag_pass, 2);
}

TEST_F(Evaluation, ControlsShortfallOnAnyLineInUse) {
  the_project().gross_area[1] = 5000.0;
  the_project().building_type[1] = 3;
  the_project().design_sum1 = 1000.0;
  set_space(the_project(), 1, 50, 1000.0, 2.0).tasks = 3;  // needs 3 points, none installed
  Calc_All(the_project());
  calcnow(the_project());
  comply(the_project());
  EXPECT_TRUE(controls_shortfall(the_project()));
  EXPECT_EQ(the_project().verdicts.cntrl_flag_pass, 0);
  // An incomplete space line (no type) that is not blank still counts.
  fresh_project(the_project());
  the_project().gross_area[1] = 5000.0;
  the_project().design_sum1 = 1000.0;
  space_record& r = line(the_project(), 1);
  // The ceiling height alone keeps the line from being blank; partial_datarec therefore reports it
  // as incomplete, and its two required points count.
  r.clght = 9.0;
  r.totreqd = 2;
  r.part_space = partial_datarec(r, space_screen);
  ASSERT_EQ(r.part_space, line_incomplete);
  calcnow(the_project());
  comply(the_project());
  EXPECT_EQ(the_project().verdicts.cntrl_flag_pass, 0);
  // Points equal to the requirement are enough. comply reads them from the line, so no new calcnow
  // is needed before it.
  r.totinst = 2;
  comply(the_project());
  EXPECT_EQ(the_project().verdicts.cntrl_flag_pass, 1);
}

// Guards the upper end of the loops over the lines: 500 is the last one, and its two spaces of 300
// must appear as 600.
TEST_F(Evaluation, LastSpaceLineCountsInTheSums) {
  the_project().gross_area[1] = 5000.0;
  set_space(the_project(), 500, 50, 300.0, 2.0, 2);
  Calc_All(the_project());
  calcnow(the_project());
  EXPECT_EQ(the_project().sum_area, 600.0);
  EXPECT_EQ(the_project().lba, 600.0);
}

}  // namespace
