// The empty project and the rules that classify lines.
#include <gtest/gtest.h>

#include "lighting/engine/control_credit.h"
#include "test_support.h"

namespace {

using namespace lighting;
using lighting_test::fresh_project;
using lighting_test::line;
using lighting_test::the_project;

// Checks the in-memory project: that clearing and edition setup reset it whatever it held before,
// and how a space, controls or exterior line is rated blank, incomplete or complete from its
// fields. The reset and move cases work on the shared object behind the_project(), so what one
// test writes stays until something resets it, while the rating cases use local records. Control
// credits hang off a line through a pointer that is null after a clear, is filled by
// ensure_control_watts and travels when the line is moved.
TEST(ProjectModel, ClearEmptiesBothListsAndReleasesCredits) {
  fresh_project(the_project());
  line(the_project(), 7).space = 12;
  ensure_control_watts(line(the_project(), 7)).cntrl_arr[0] = 100;
  the_project().area_record[3].acode = 4;
  the_project().record_counter = 7;
  the_project().area_counter = 4;
  init_data_records(the_project());
  for (const space_record& r : the_project().data_record) {
    EXPECT_EQ(r.space, 0);
    EXPECT_STREQ(r.space_num, "    ");
    EXPECT_EQ(r.tasks, -1);
    EXPECT_EQ(r.totreqd, 1u);
    EXPECT_EQ(r.idnum, 1);
    EXPECT_EQ(r.code1, '0');
    EXPECT_EQ(r.num_cntrl2, -1);
    EXPECT_EQ(r.part_space, line_blank);
    EXPECT_EQ(r.part_cntrl, line_blank);
    EXPECT_EQ(r.control_watts, nullptr);
  }
  for (const exterior_record& e : the_project().area_record) EXPECT_EQ(e.part_rec, line_blank);
  EXPECT_EQ(the_project().record_counter, 1);
  EXPECT_EQ(the_project().area_counter, 1);
  EXPECT_EQ(the_project().record_pointer, 1);
  EXPECT_EQ(the_project().area_pointer, 1);
}

TEST(ProjectModel, EditionSelectsTheStartingCodeSet) {
  // The 1993 seed is the expected start in neither edition, so the check below holds only if
  // init_flags_swtchs really writes the field.
  the_project().temp_yr_flag = code_set_zan_1993;
  the_project().verdicts.int_flag_pass = 2;
  init_flags_swtchs(the_project());
  EXPECT_EQ(the_project().temp_yr_flag, LIGHTING_ORVECA_EDITION ? code_set_orveca : code_set_zan_1989);
  EXPECT_EQ(the_project().verdicts.int_flag_pass, 0);
}

// A complete line needs type, height and a size, and the size is either an area or both
// dimensions: 10 by 12 is enough without an area, 10 by 0 is not.
TEST(ProjectModel, SpaceLineStates) {
  struct Case {
    const char* what;
    uint16_t space, dim1, dim2;
    double area, clght;
    const char* label;
    int16_t state;
  } cases[] = {
      {"nothing", 0, 0, 0, 0.0, 0.0, "    ", line_blank},
      {"only an area", 0, 0, 0, 120.0, 0.0, "    ", line_blank},
      {"only a label", 0, 0, 0, 0.0, 0.0, "A1  ", line_incomplete},
      {"type, height and area", 5, 0, 0, 120.0, 9.0, "    ", line_complete},
      {"type, height and dimensions", 5, 10, 12, 0.0, 9.0, "    ", line_complete},
      {"one dimension only", 5, 10, 0, 0.0, 9.0, "    ", line_incomplete},
      {"no height", 5, 10, 12, 0.0, 0.0, "    ", line_incomplete},
  };
  for (const Case& c : cases) {
    space_record r;
    r.space = c.space;
    r.dim1 = c.dim1;
    r.dim2 = c.dim2;
    r.area = c.area;
    r.clght = c.clght;
    lighting_test::set_label(r, c.label);
    EXPECT_EQ(partial_datarec(r, space_screen), c.state) << c.what;
  }
}

TEST(ProjectModel, ControlsLineStates) {
  space_record r;
  EXPECT_EQ(partial_datarec(r, controls_screen), line_blank);
  r.tasks = 2;
  EXPECT_EQ(partial_datarec(r, controls_screen), line_incomplete);
  r.area = 100.0;
  EXPECT_EQ(partial_datarec(r, controls_screen), line_incomplete);  // no LPB yet
  r.totlpb = 20.0;
  EXPECT_EQ(partial_datarec(r, controls_screen), line_complete);
  // A separate record shows that code2 alone, without the values set on r, already takes a line
  // out of blank.
  space_record coded;
  coded.code2 = 'M';
  EXPECT_EQ(partial_datarec(coded, controls_screen), line_incomplete);
}

TEST(ProjectModel, ExteriorLineStates) {
  exterior_record e;
  EXPECT_EQ(partial_arearec(e), line_blank);
  e.acode = 3;
  EXPECT_EQ(partial_arearec(e), line_incomplete);
  e.alength = 10.0;
  EXPECT_EQ(partial_arearec(e), line_complete);
  // The length of 10 is still set, so losing the code makes the line incomplete, not blank.
  e.acode = 0;
  EXPECT_EQ(partial_arearec(e), line_incomplete);
}

TEST(ProjectModel, ControlWattsMoveWithTheirLine) {
  fresh_project(the_project());
  ensure_control_watts(line(the_project(), 2)).cntrl_arr[4] = 77;
  line(the_project(), 3) = std::move(line(the_project(), 2));
  line(the_project(), 2) = space_record{};
  // ASSERT rather than EXPECT, because the next line dereferences the pointer and must not run on
  // null.
  ASSERT_NE(line(the_project(), 3).control_watts, nullptr);
  EXPECT_EQ(line(the_project(), 3).control_watts->cntrl_arr[4], 77);
  EXPECT_EQ(line(the_project(), 2).control_watts, nullptr);
}

}  // namespace
