// Control credits of one space and of the building.
#include <gtest/gtest.h>

#include "lighting/engine/control_credit.h"
#include "lighting/engine/evaluation.h"
#include "test_support.h"

namespace {

using namespace lighting;
using lighting_test::fresh_project;
using lighting_test::line;
using lighting_test::the_project;

// Checks how the wattages under control on a space line become credits, and when they are refused.
// A test sets a line's power budget directly, fills slots of cntrl_arr in its control record, and
// then asks either the single-line checks or calcnow for the whole building. The tests share one
// project object, so SetUp empties it and selects the 1989 code set each time.
class ControlCredit : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_project(the_project());
    the_project().temp_yr_flag = code_set_zan_1989;
  }
  // A complete line whose LPB of one space is `lpb` W.
  space_record& line_with_lpb(int n, double lpb, uint16_t idnum = 1) {
    // The budget is written after set_space so that a test can choose it freely; totlpb must
    // follow it, multiplied by the number of identical spaces.
    space_record& r = lighting_test::set_space(the_project(), n, 50, 100.0, 2.0, idnum);
    r.lpb = lpb;
    r.totlpb = lpb * idnum;
    r.part_space = line_complete;
    return r;
  }
};

// The budget limits the controlled wattage, not the credit: 600 + 400 W just fills 1000 W and
// earns 300 W, while one more watt is refused. record_pointer selects the line that
// space_credit_check looks at.
TEST_F(ControlCredit, CreditWithinTheBudget) {
  space_record& r = line_with_lpb(1, 1000.0);
  control_watts_record& w = ensure_control_watts(r);
  w.cntrl_arr[0] = 600;  // occupancy sensor
  w.cntrl_arr[1] = 400;  // daylight sensor, continuous dimming
  calculate_credit(the_project(), w, 0);
  EXPECT_FLOAT_EQ(w.total_credit, 300.0f);
  the_project().record_pointer = 1;
  EXPECT_EQ(space_credit_check(the_project()), 0);
  w.cntrl_arr[2] = 1;
  EXPECT_EQ(space_credit_check(the_project()), 1);
}

// 999.5 W counts as 1000, which 1000 W does not exceed; 999.4 W counts as 999, which it does.
TEST_F(ControlCredit, BudgetInWholeWattsHalvesGoingUp) {
  space_record& r = line_with_lpb(1, 999.5);
  ensure_control_watts(r).cntrl_arr[0] = 1000;
  EXPECT_FALSE(credit_exceeds_lpb(the_project(), r));
  r.lpb = 999.4;
  EXPECT_TRUE(credit_exceeds_lpb(the_project(), r));
  EXPECT_FALSE(credit_exceeds_lpb(the_project(), line(the_project(), 2)));  // a line without a record
}

TEST_F(ControlCredit, WattageSumsDoNotOverflow) {
  space_record& r = line_with_lpb(1, 1000.0);
  control_watts_record& w = ensure_control_watts(r);
  // Together 4,000,000,000 W, more than a signed 32-bit sum can hold.
  w.cntrl_arr[0] = 2000000000;
  w.cntrl_arr[1] = 2000000000;
  EXPECT_EQ(watts_in_force(the_project(), w), 4000000000LL);
  EXPECT_TRUE(credit_exceeds_lpb(the_project(), r));
}

TEST_F(ControlCredit, OrvecaOnlyStrategiesFollowTheCodeSet) {
  space_record& r = line_with_lpb(1, 10000.0, 4);
  control_watts_record& w = ensure_control_watts(r);
  w.cntrl_arr[0] = 600;
  w.cntrl_arr[10] = 1000;  // DS/MS & PT & LM, 0.30
  w.cntrl_arr[20] = 9500;  // OS & PT, 0.35: over the budget only when it counts
  the_project().gross_area[1] = 100000.0;
  the_project().building_type[1] = 3;

  // All three slots count here: 600 + 1000 + 9500 = 11100 W against a budget of 10000 W.
  the_project().temp_yr_flag = code_set_orveca;
  EXPECT_EQ(calcnow(the_project()), msg_credits_block_evaluation);
  w.cntrl_arr[20] = 100;
  EXPECT_EQ(calcnow(the_project()), evaluation_normal);
  EXPECT_FLOAT_EQ(w.total_credit, 600 * 0.30f + 1000 * 0.30f + 100 * 0.35f);
  // One space earns 180 + 300 + 35 = 515 W, and the line stands for four of them, so the building
  // gets 2060 W.
  EXPECT_DOUBLE_EQ(the_project().lpcc_total, 4.0 * w.total_credit);

  the_project().temp_yr_flag = code_set_zan_1993;
  EXPECT_EQ(calcnow(the_project()), evaluation_normal);
  EXPECT_FLOAT_EQ(w.total_credit, 180.0f);
  EXPECT_DOUBLE_EQ(the_project().lpcc_total, 720.0);
  EXPECT_EQ(w.cntrl_arr[10], 1000);  // kept, not counted

  // Switching back restores the full credit without new input, because the wattages stayed in the
  // record.
  the_project().temp_yr_flag = code_set_orveca;
  calcnow(the_project());
  EXPECT_FLOAT_EQ(w.total_credit, 600 * 0.30f + 1000 * 0.30f + 100 * 0.35f);
}

TEST_F(ControlCredit, BuildingCreditCountsEveryOwnerUpToLine500) {
  line_with_lpb(1, 1000.0, 4);
  ensure_control_watts(line(the_project(), 1)).cntrl_arr[0] = 1000;
  ensure_control_watts(line(the_project(), 500)).cntrl_arr[3] = 100;  // blank line 500 still counts
  the_project().gross_area[1] = 100000.0;
  calcnow(the_project());
  EXPECT_DOUBLE_EQ(the_project().lpcc_total, 4.0 * 300.0f + 1.0 * 10.0f);
}

}  // namespace
