// The rules of the input fields: what a typed value may be, what a refused
// one leaves behind, and where a project file holds more than the keyboard.
#include "lighting/engine/field_rules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <type_traits>

#include "lighting/engine/message_numbers.h"
#include "lighting/file/project_reader.h"
#include "lighting/file/project_writer.h"
#include "sample_project.h"

namespace {

using namespace lighting;
using lighting_test::fill_space;
using lighting_test::fresh_project;
using lighting_test::line;
using lighting_test::set_label;
using lighting_test::the_project;

// Feeds input to set_typed_number, set_building_type, set_space_label and clear_for_entry and
// checks what they store, refuse and leave behind. with_member ties a field id to its project
// member, and number_in and put_number go through it to read or plant a value without the input
// rules. The project is a single shared one, so fresh_lines resets it between table rows;
// otherwise one row's value would show in the next. The last test also saves and reloads the
// project, to set the file's limits against the keyboard's.
constexpr uint16_t no_message = 0;
// Expected for a refused LENGTH of 0 as well as for a space type, whatever the name suggests.
constexpr uint16_t type_message = msg_space_type_out_of_range;
constexpr uint16_t code_message = msg_area_code_out_of_range;

// Calls `use` with the project member a number field is stored in (slot 1
// of the building fields, line 1 of the lists).
template <class Use>
void with_member(project& prj, field_id id, Use use) {
  // line() counts from 1, while area_record is indexed directly from 0, so both names here mean
  // the first line of their list.
  space_record& r = line(prj, 1);
  exterior_record& e = prj.area_record[0];
  switch (id) {
    case field_id::gross_area:
      return use(prj.gross_area[1]);
    case field_id::clp:
      return use(prj.design_sum1);
    case field_id::exterior_watts:
      return use(prj.design_sum2);
    case field_id::space_type:
      return use(r.space);
    case field_id::length:
      return use(r.dim1);
    case field_id::width:
      return use(r.dim2);
    case field_id::area:
      return use(r.area);
    case field_id::ceiling_height:
      return use(r.clght);
    case field_id::identical_spaces:
      return use(r.idnum);
    case field_id::tasks:
      return use(r.tasks);
    case field_id::count_1:
      return use(r.num_cntrl1);
    case field_id::count_2:
      return use(r.num_cntrl2);
    case field_id::area_code:
      return use(e.acode);
    case field_id::area_or_length:
      return use(e.alength);
    default:
      // FAIL() returns from this void function without calling use, so number_in then gives 0.0,
      // put_number changes nothing, and the test is marked as failed.
      FAIL() << "not a number field";
  }
}

// Widens the member to double, whatever its own type, so that one table column can hold the
// expected value of different fields.
double number_in(project& prj, field_id id) {
  double v = 0.0;
  with_member(prj, id, [&](auto& member) { v = static_cast<double>(member); });
  return v;
}

// Converts to the member's own type and writes it directly, past the input bounds and without
// marking the line as edited. v must fit that type, since casting an out-of-range double to an
// integer is undefined behaviour.
void put_number(project& prj, field_id id, double v) {
  with_member(prj, id, [&](auto& member) { member = static_cast<std::remove_reference_t<decltype(member)>>(v); });
}

// set_typed_number gets no line number, so the pointers choose the line it writes. They are set to
// 1 after the reset, to agree with the first lines that with_member reads.
void fresh_lines() {
  fresh_project(the_project());
  the_project().record_pointer = 1;
  the_project().area_pointer = 1;
}

const char* name_of(field_id id) { return rule_of(id).file.name; }

// A refused entry leaves the field's cleared value, not the old one: in the refused rows that is 1
// for identical spaces, -1 for tasks and 0 for the others. A fraction typed into a whole field is
// dropped, so a space type of 12.9 is kept as 12.
TEST(FieldRules, TypedNumbersAtAndBeyondTheirBounds) {
  struct Case {
    field_id field;
    double typed;
    bool stored;
    uint16_t message;
    double kept;  // what the field holds afterwards
  } cases[] = {
      {field_id::gross_area, 0, true, no_message, 0},
      {field_id::gross_area, 99999999, true, no_message, 99999999},
      {field_id::gross_area, -5, false, no_message, 0},
      {field_id::clp, -0.5, false, no_message, 0},
      {field_id::exterior_watts, 12.5, true, no_message, 12.5},
      {field_id::space_type, 1, true, no_message, 1},
      {field_id::space_type, 131, true, no_message, 131},
      {field_id::space_type, 12.9, true, no_message, 12},
      // Types above 131 are chosen from the list, not typed.
      {field_id::space_type, 132, false, type_message, 0},
      {field_id::space_type, 0, false, type_message, 0},
      {field_id::length, 1, true, no_message, 1},
      {field_id::length, 0, false, type_message, 0},
      {field_id::width, 999, true, no_message, 999},
      // A longer entry reads as the largest typed whole number.
      {field_id::width, 1e12, true, no_message, largest_typed_whole},
      {field_id::area, 9999999, true, no_message, 9999999},
      {field_id::area, 10000000, false, no_message, 0},
      {field_id::area, 0, false, no_message, 0},
      {field_id::ceiling_height, 500, true, no_message, 500},
      {field_id::ceiling_height, 500.1, false, no_message, 0},
      {field_id::ceiling_height, 0, false, no_message, 0},
      {field_id::identical_spaces, 1, true, no_message, 1},
      {field_id::identical_spaces, 99, true, no_message, 99},
      {field_id::identical_spaces, 0, false, no_message, 1},
      {field_id::identical_spaces, 100, false, no_message, 1},
      {field_id::tasks, 0, true, no_message, 0},
      {field_id::tasks, -1, false, no_message, -1},
      {field_id::count_1, 99, true, no_message, 99},
      {field_id::count_2, 0, true, no_message, 0},
      {field_id::count_1, -2, false, no_message, 0},
      {field_id::area_code, 1, true, no_message, 1},
      {field_id::area_code, 13, true, no_message, 13},
      {field_id::area_code, 14, false, code_message, 0},
      {field_id::area_code, 0, false, code_message, 0},
      {field_id::area_or_length, 999999999, true, no_message, 999999999},
      {field_id::area_or_length, 999999999.5, false, no_message, 0},
      {field_id::area_or_length, 0, false, no_message, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << name_of(c.field) << " " << c.typed);
    fresh_lines();
    put_number(the_project(), c.field, 7);  // a value from before, which a refusal must not leave
    const set_outcome outcome = set_typed_number(the_project(), c.field, c.typed, 1);
    EXPECT_EQ(outcome.stored, c.stored);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(number_in(the_project(), c.field), c.kept);
    // put_number left the state flags alone, so they are still blank from the reset, and a refused
    // value must not make an empty line count as begun.
    if (!c.stored) {
      EXPECT_EQ(line(the_project(), 1).part_space, line_blank);
      EXPECT_EQ(line(the_project(), 1).part_cntrl, line_blank);
      EXPECT_EQ(the_project().area_record[0].part_rec, line_blank);
    }
  }
}

// Type and area set both the space part and the control part to incomplete, the height only the
// space part, and tasks only the control part. CLP belongs to no line and sets none.
TEST(FieldRules, AStoredValueMarksItsLineAsEdited) {
  struct Case {
    field_id field;
    double typed;
    int16_t part_space, part_cntrl, part_rec;
  } cases[] = {
      {field_id::space_type, 5, line_incomplete, line_incomplete, line_blank},
      {field_id::area, 300, line_incomplete, line_incomplete, line_blank},
      {field_id::ceiling_height, 9, line_incomplete, line_blank, line_blank},
      {field_id::tasks, 2, line_blank, line_incomplete, line_blank},
      {field_id::count_1, 0, line_blank, line_incomplete, line_blank},
      // A second count of 0 is no control at all.
      {field_id::count_2, 0, line_blank, line_blank, line_blank},
      {field_id::count_2, 1, line_blank, line_incomplete, line_blank},
      {field_id::area_or_length, 40, line_blank, line_blank, line_incomplete},
      {field_id::clp, 40, line_blank, line_blank, line_blank},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(name_of(c.field));
    fresh_lines();
    ASSERT_TRUE(set_typed_number(the_project(), c.field, c.typed).stored);
    EXPECT_EQ(line(the_project(), 1).part_space, c.part_space);
    EXPECT_EQ(line(the_project(), 1).part_cntrl, c.part_cntrl);
    EXPECT_EQ(the_project().area_record[0].part_rec, c.part_rec);
  }
}

// Cleared does not always mean 0: identical spaces go back to 1, and tasks to -1, which means not
// entered, because 0 is a value that can be typed for tasks.
TEST(FieldRules, AnEntryBeginsFromAClearedField) {
  struct Case {
    field_id field;
    double cleared;
  } cases[] = {
      {field_id::gross_area, 0},     {field_id::clp, 0},     {field_id::space_type, 0},
      {field_id::ceiling_height, 0}, {field_id::width, 0},   {field_id::identical_spaces, 1},
      {field_id::tasks, -1},         {field_id::count_2, 0}, {field_id::area_code, 0},
      {field_id::area_or_length, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(name_of(c.field));
    fresh_lines();
    put_number(the_project(), c.field, 7);
    clear_for_entry(the_project(), c.field, 1);
    EXPECT_EQ(number_in(the_project(), c.field), c.cleared);
  }
  // The total gross area goes with a building's area.
  fresh_lines();
  the_project().tot_gross = 9000;
  clear_for_entry(the_project(), field_id::gross_area, 1);
  EXPECT_EQ(the_project().tot_gross, 0);
  // An AREA entry keeps the area until its commit; the dimensions go at once.
  fresh_lines();
  // 10 by 12 gives the area of 120, so the record agrees with itself before the clearing. The 'M'
  // put in as first control code is what the check on code1 further down must find replaced.
  fill_space(the_project(), 1, "   1", 5, 10, 12, 120.0, 9.0, 1, 1, 'M', 1, '0', -1);
  clear_for_entry(the_project(), field_id::area, 0);
  EXPECT_EQ(line(the_project(), 1).area, 120.0);
  EXPECT_EQ(line(the_project(), 1).dim1, 0);
  EXPECT_EQ(line(the_project(), 1).dim2, 0);
  // The texts and codes.
  set_label(line(the_project(), 1), "AB");
  std::snprintf(the_project().date, text_size, "%s", "1 MAY");
  for (field_id id : {field_id::space_num, field_id::date, field_id::control_type_1})
    clear_for_entry(the_project(), id);
  EXPECT_STREQ(line(the_project(), 1).space_num, "    ");
  EXPECT_STREQ(the_project().date, "");
  EXPECT_EQ(line(the_project(), 1).code1, '0');
}

TEST(FieldRules, ACountGivesTheLineItsInstalledPoints) {
  fresh_lines();
  space_record& r = line(the_project(), 1);
  set_control_code(r, true, 'A');  // 3 points a control
  // Set before the count, because the installed points are worked out as the count is stored: 4
  // controls x 3 points x 2 identical spaces = 24.
  r.idnum = 2;
  ASSERT_TRUE(set_typed_number(the_project(), field_id::count_1, 4).stored);
  EXPECT_EQ(r.totinst, 24u);
}

TEST(FieldRules, TheBuildingSlotMustBeOneOfTheThree) {
  // Slots run from 1 to 3, so 0 and 4 are the nearest on each side. The area and the letter used
  // are valid entries, which leaves only the slot to cause the refusal.
  for (int slot : {0, 4}) {
    fresh_lines();
    EXPECT_FALSE(set_typed_number(the_project(), field_id::gross_area, 100, slot).stored) << slot;
    EXPECT_FALSE(set_building_type(the_project(), slot, 'C').stored) << slot;
  }
}

TEST(FieldRules, FieldsWithoutTypedNumbersStoreNone) {
  for (field_id id : {field_id::description, field_id::building_type, field_id::space_num, field_id::control_type_1,
                      field_id::credit_watts, field_id::strategy_watts}) {
    fresh_lines();
    EXPECT_EQ(set_typed_number(the_project(), id, 5).stored, false) << static_cast<int>(id);
  }
}

// A letter's place in the alphabet is its type, in either case: a is 1, C is 3 and k is 11, the
// last one, so l is refused. N gives 0.
TEST(FieldRules, BuildingTypeLetters) {
  struct Case {
    char letter;
    bool stored;
    uint16_t type;
  } cases[] = {
      {'a', true, 1}, {'C', true, 3},  {'k', true, 11}, {'K', true, 11}, {'n', true, 0},
      {'N', true, 0}, {'l', false, 9}, {'z', false, 9}, {'1', false, 9}, {' ', false, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    fresh_lines();
    // A refused number clears its field, but a refused letter does not. No accepted row gives 9,
    // so the two outcomes cannot be mixed up.
    the_project().building_type[2] = 9;  // kept by a refused letter
    EXPECT_EQ(set_building_type(the_project(), 2, c.letter).stored, c.stored);
    EXPECT_EQ(the_project().building_type[2], c.type);
  }
}

// The label fills four columns: 12 gets two blanks after it, and ABCDEF loses its EF. Blanks alone
// count as nothing entered, so the space part stays blank.
TEST(FieldRules, ALabelIsCutToItsWidthAndFilledWithBlanks) {
  struct Case {
    const char* typed;
    const char* label;
    int16_t part_space;
  } cases[] = {
      {"12", "12  ", line_incomplete},
      {"ABCDEF", "ABCD", line_incomplete},
      {"", "    ", line_blank},
      {"  ", "    ", line_blank},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    fresh_lines();
    set_space_label(the_project(), c.typed);
    EXPECT_STREQ(line(the_project(), 1).space_num, c.label);
    EXPECT_EQ(line(the_project(), 1).part_space, c.part_space);
  }
}

// A value written into a saved project and read back, against the same
// value typed: the file holds space types the keyboard cannot reach.
TEST(FieldRules, TheFileAndTheKeyboardAtTheirBounds) {
  struct Case {
    field_id field;
    double value;
    bool typed_stored;
    double read_back;
    uint16_t message;
  } cases[] = {
      {field_id::space_type, 131, true, 131, no_message},
      {field_id::space_type, 132, false, 132, no_message},
      {field_id::space_type, 135, false, 135, no_message},
      {field_id::space_type, 136, false, 0, type_message},  // the line is dropped
      {field_id::identical_spaces, 99, true, 99, no_message},
      {field_id::identical_spaces, 100, false, 1, no_message},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << name_of(c.field) << " " << c.value);
    fresh_lines();
    EXPECT_EQ(set_typed_number(the_project(), c.field, c.value).stored, c.typed_stored);

    fresh_lines();
    fill_space(the_project(), 1, "   1", 5, 0, 0, 300.0, 9.0, 1, 1, '0', -1, '0', -1);
    // Has to follow fill_space, which sets the type and the multiplier itself. Writing the member
    // directly lets 132 to 136 reach the saved text, though typing stops at 131.
    put_number(the_project(), c.field, c.value);
    Calc_All(the_project());
    const std::string text = save_text(the_project());
    // Without this reset the planted value would still be in the project, and a load that read
    // nothing could pass.
    fresh_lines();
    const load_report report = load_project_text(the_project(), text);
    // A bad value inside a line does not refuse the file: type 136 drops the line with a message,
    // and 100 identical spaces become 1 without one.
    ASSERT_EQ(report.taken_in, 1);
    EXPECT_EQ(report.messages[0], c.message);
    EXPECT_EQ(number_in(the_project(), c.field), c.read_back);
  }
}

}  // namespace
