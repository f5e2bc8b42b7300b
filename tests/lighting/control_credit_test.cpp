// Control credits of one space and of the building.
#include <gtest/gtest.h>

#include "lighting/engine/control_credit.h"
#include "lighting/engine/evaluation.h"
#include "test_support.h"

namespace {

using namespace lighting;
using lighting_test::fresh_project;
using lighting_test::line;

class ControlCredit : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_project();
    temp_yr_flag = code_set_zan_1989;
  }
  // A complete line whose LPB of one space is `lpb` W.
  space_record& line_with_lpb(int n, double lpb, uint16_t idnum = 1) {
    space_record& r = lighting_test::set_space(n, 50, 100.0, 2.0, idnum);
    r.lpb = lpb;
    r.totlpb = lpb * idnum;
    r.part_space = line_complete;
    return r;
  }
};

TEST_F(ControlCredit, CreditWithinTheBudget) {
  space_record& r = line_with_lpb(1, 1000.0);
  control_watts_record& w = ensure_control_watts(r);
  w.cntrl_arr[0] = 600;  // occupancy sensor
  w.cntrl_arr[1] = 400;  // daylight sensor, continuous dimming
  calculate_credit(w, 0);
  EXPECT_FLOAT_EQ(w.total_credit, 300.0f);
  record_pointer = 1;
  EXPECT_EQ(space_credit_check(), 0);
  w.cntrl_arr[2] = 1;
  EXPECT_EQ(space_credit_check(), 1);
}

TEST_F(ControlCredit, BudgetInWholeWattsHalvesGoingUp) {
  space_record& r = line_with_lpb(1, 999.5);
  ensure_control_watts(r).cntrl_arr[0] = 1000;
  EXPECT_FALSE(credit_exceeds_lpb(r));
  r.lpb = 999.4;
  EXPECT_TRUE(credit_exceeds_lpb(r));
  EXPECT_FALSE(credit_exceeds_lpb(line(2)));  // a line without a record
}

TEST_F(ControlCredit, WattageSumsDoNotOverflow) {
  space_record& r = line_with_lpb(1, 1000.0);
  control_watts_record& w = ensure_control_watts(r);
  w.cntrl_arr[0] = 2000000000;
  w.cntrl_arr[1] = 2000000000;
  EXPECT_EQ(watts_in_force(w), 4000000000LL);
  EXPECT_TRUE(credit_exceeds_lpb(r));
}

TEST_F(ControlCredit, OrvecaOnlyStrategiesFollowTheCodeSet) {
  space_record& r = line_with_lpb(1, 10000.0, 4);
  control_watts_record& w = ensure_control_watts(r);
  w.cntrl_arr[0] = 600;
  w.cntrl_arr[10] = 1000;  // DS/MS & PT & LM, 0.30
  w.cntrl_arr[20] = 9500;  // OS & PT, 0.35: over the budget only when it counts
  gross_area[1] = 100000.0;
  building_type[1] = 3;

  temp_yr_flag = code_set_orveca;
  EXPECT_EQ(calcnow(), msg_credits_block_evaluation);
  w.cntrl_arr[20] = 100;
  EXPECT_EQ(calcnow(), evaluation_normal);
  EXPECT_FLOAT_EQ(w.total_credit, 600 * 0.30f + 1000 * 0.30f + 100 * 0.35f);
  EXPECT_DOUBLE_EQ(lpcc_total, 4.0 * w.total_credit);

  temp_yr_flag = code_set_zan_1993;
  EXPECT_EQ(calcnow(), evaluation_normal);
  EXPECT_FLOAT_EQ(w.total_credit, 180.0f);
  EXPECT_DOUBLE_EQ(lpcc_total, 720.0);
  EXPECT_EQ(w.cntrl_arr[10], 1000);  // kept, not counted

  temp_yr_flag = code_set_orveca;
  calcnow();
  EXPECT_FLOAT_EQ(w.total_credit, 600 * 0.30f + 1000 * 0.30f + 100 * 0.35f);
}

TEST_F(ControlCredit, BuildingCreditCountsEveryOwnerUpToLine500) {
  line_with_lpb(1, 1000.0, 4);
  ensure_control_watts(line(1)).cntrl_arr[0] = 1000;
  ensure_control_watts(line(500)).cntrl_arr[3] = 100;  // blank line 500 still counts
  gross_area[1] = 100000.0;
  calcnow();
  EXPECT_DOUBLE_EQ(lpcc_total, 4.0 * 300.0f + 1.0 * 10.0f);
}

}  // namespace
