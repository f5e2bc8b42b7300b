/*
 * Keeps the keyboard and file limits of the input fields in one table and puts typed values into
 * the project under them. clear_for_entry empties a field when its entry begins; a setter then
 * stores the result and, for a space or exterior line, marks the line incomplete until it is
 * recalculated. set_typed_number takes a number through field_value, the range check, store_number
 * and mark_edited, in that order. Line fields go to the project's current line, so the line
 * pointers must be right before a call.
 */
#include "lighting/engine/field_rules.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "console/text/ascii.h"
#include "lighting/engine/control_credit.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/tables/tables.h"

namespace lighting {

namespace {

// A range open to infinity still refuses NaN, which fails the comparisons in value_range::holds.
constexpr double unbounded = std::numeric_limits<double>::infinity();
// Fills the range where no number is checked; set_typed_number turns text and letter fields away
// before looking at it.
constexpr value_range no_range{0.0, 0.0};
constexpr value_range any_amount{0.0, unbounded};
// What the MAIN SCREEN's amounts show: eight digits of gross area, nine of
// wattage. An exponent can type more; such a value is refused.
constexpr value_range gross_area_range{0.0, 99999999.0};
constexpr value_range wattage_range{0.0, 999999999.0};
constexpr value_range any_signed{-unbounded, unbounded};

// The last space type that can be typed; the codes above it, to
// space_type_count, are chosen from the space type list.
constexpr double last_typed_space_type = 131.0;

constexpr keyboard_rule text_entry(int width) { return {width, no_range, 0.0, 0}; }
// Without the last two arguments, a refused number leaves 0 in the field and shows no message.
constexpr keyboard_rule number_entry(int width, value_range accepted, double neutral = 0.0, uint16_t message = 0) {
  return {width, accepted, neutral, message};
}
// credit_watts is a whole field with this rule: a non-zero number fails the range, and 0 passes
// but has no case in store_number, so set_typed_number stores neither.
constexpr keyboard_rule not_typed{0, no_range, 0.0, 0};

// A field a file holds as text, or as a code read apart from the numbers.
constexpr file_rule as_written{"", 0, 0, false, no_range};
// For decimals, minus also opens the accepted range below zero, so a file may give a negative
// gross area that the keyboard refuses. whole_in_file takes its range separately: a NO. of -1 can
// be read and still lie outside 0 to 999.
constexpr file_rule decimal_in_file(const char* name, bool minus = false) {
  return {name, 0, 0, minus, minus ? any_signed : any_amount};
}
constexpr file_rule whole_in_file(const char* name, int64_t largest, int64_t empty, value_range accepted,
                                  bool minus = false) {
  return {name, largest, empty, minus, accepted};
}

constexpr int64_t largest_file_count = 999;  // what the three columns of a control count hold
constexpr value_range typed_count{0.0, largest_typed_whole};
constexpr value_range strategy_watts_range{0.0, max_strategy_watts};

using enum field_format;

// The neutral values matter to later sums. SPACES refuses 0 and falls back to 1, so the line still
// counts once in the totals; TASKS accepts 0 as a real count, so its neutral value is -1.
constexpr field_rule rules[] = {
    {field_id::description, text, text_entry(text_size - 1), as_written},
    {field_id::date, text, text_entry(text_size - 1), as_written},
    {field_id::building_type, letter, text_entry(1), as_written},
    {field_id::gross_area, decimal, number_entry(8, gross_area_range), decimal_in_file("AREA", true)},
    {field_id::clp, decimal, number_entry(9, wattage_range), decimal_in_file("CLP", true)},
    {field_id::exterior_watts, decimal, number_entry(9, wattage_range), decimal_in_file("EXTERIOR", true)},
    {field_id::space_num, text, text_entry(label_size - 1), as_written},
    {field_id::space_type, whole, number_entry(3, {1.0, last_typed_space_type}, 0.0, msg_space_type_out_of_range),
     whole_in_file("TYPE", 9999, 0, {1.0, space_type_count})},
    {field_id::length, whole, number_entry(3, {1.0, largest_typed_whole}, 0.0, msg_space_type_out_of_range),
     whole_in_file("DIMENSIONS", 65535, 0, {0.0, 65535.0})},
    {field_id::width, whole, number_entry(3, {1.0, largest_typed_whole}, 0.0, msg_space_type_out_of_range),
     whole_in_file("DIMENSIONS", 65535, 0, {0.0, 65535.0})},
    {field_id::area, decimal, number_entry(7, {0.0, 9999999.0, true}), decimal_in_file("AREA")},
    {field_id::ceiling_height, decimal, number_entry(5, {0.0, 500.0, true}), decimal_in_file("CLG HT")},
    {field_id::identical_spaces, whole, number_entry(2, {1.0, 99.0}, 1.0),
     whole_in_file("SPACES", 9999, 1, {1.0, 99.0})},
    {field_id::tasks, whole, number_entry(3, typed_count, -1.0), whole_in_file("TASKS", 32767, -1, typed_count)},
    {field_id::control_type_1, letter, text_entry(1), as_written},
    {field_id::count_1, whole, number_entry(2, typed_count),
     whole_in_file("NO.", 32767, -1, {0.0, largest_file_count}, true)},
    {field_id::control_type_2, letter, text_entry(1), as_written},
    {field_id::count_2, whole, number_entry(2, typed_count),
     whole_in_file("NO.", 32767, -1, {0.0, largest_file_count}, true)},
    {field_id::credit_watts, whole, not_typed, whole_in_file("CREDIT", max_strategy_watts, 0, strategy_watts_range)},
    {field_id::strategy_watts, whole, number_entry(8, strategy_watts_range),
     whole_in_file("watts", max_strategy_watts, 0, strategy_watts_range)},
    {field_id::area_code, whole, number_entry(2, {1.0, exterior_code_count}, 0.0, msg_area_code_out_of_range),
     whole_in_file("AREA CODE", 999, 0, {1.0, exterior_code_count})},
    {field_id::area_or_length, decimal, number_entry(12, {0.0, 999999999.0, true}), decimal_in_file("AREA OR LENGTH")},
};

// rule_of indexes the table by field_id without a search, so a row out of place would hand out
// another field's limits. A new field needs its row at the same position as its enumerator.
static_assert(
    [] {
      for (size_t i = 0; i < std::size(rules); ++i)
        if (rules[i].id != static_cast<field_id>(i)) return false;
      return true;
    }(),
    "the rules stand in the order of field_id");

// The number a field takes from a typed value: whole fields drop the
// fraction and hold at most largest_typed_whole either way.
double field_value(const field_rule& rule, double typed) {
  if (rule.format != whole) return typed;
  // 40000 becomes 32767 and 12.9 becomes 12. Truncation comes before the range check, so -0.5
  // turns into a zero and passes a range that starts at 0.
  return std::trunc(std::clamp(typed, -largest_typed_whole, largest_typed_whole));
}

// Slots count from 1, so the default slot 0 of the public functions is refused for a gross area or
// building type; the caller has to name the slot.
bool building_slot(int slot) { return slot >= 1 && slot <= 3; }

// Stores `v` into the number field; false for a field the project holds no
// typed number in.
bool store_number(project& prj, field_id id, double v, int slot) {
  // Nothing is checked against the field's range here. Neutral values come this way too, so each
  // must fit its member: -1 suits the signed tasks but would have no defined conversion to an
  // unsigned member.
  space_record& r = prj.current_space();
  switch (id) {
    case field_id::gross_area:
      if (!building_slot(slot)) return false;
      prj.gross_area[static_cast<size_t>(slot)] = v;
      return true;
    case field_id::clp:
      prj.design_sum1 = v;
      return true;
    case field_id::exterior_watts:
      prj.design_sum2 = v;
      return true;
    case field_id::space_type:
      r.space = static_cast<uint16_t>(v);
      return true;
    case field_id::length:
      r.dim1 = static_cast<uint16_t>(v);
      return true;
    case field_id::width:
      r.dim2 = static_cast<uint16_t>(v);
      return true;
    case field_id::area:
      r.area = v;
      return true;
    case field_id::ceiling_height:
      r.clght = v;
      return true;
    case field_id::identical_spaces:
      r.idnum = static_cast<uint16_t>(v);
      return true;
    case field_id::tasks:
      r.tasks = static_cast<int16_t>(v);
      return true;
    case field_id::count_1:
    case field_id::count_2:
      (id == field_id::count_1 ? r.num_cntrl1 : r.num_cntrl2) = static_cast<int16_t>(v);
      // Follows the new count, because the installed points are worked out from the line as it now
      // stands.
      r.totinst = installed_points(r);
      return true;
    case field_id::area_code:
      prj.current_exterior().acode = static_cast<uint16_t>(v);
      return true;
    case field_id::area_or_length:
      prj.current_exterior().alength = v;
      return true;
    // strategy_watts ends here as well: it is a number, but not one that this function can place
    // in the project.
    default:
      return false;
  }
}

void mark_space_and_controls(space_record& r) {
  r.part_space = line_incomplete;
  r.part_cntrl = line_incomplete;
}

// The line states an accepted value sets; the calculations give the lines
// their real states again.
void mark_edited(project& prj, field_id id, double v) {
  space_record& r = prj.current_space();
  switch (id) {
    case field_id::space_type:
    case field_id::length:
    case field_id::width:
    case field_id::area:
      mark_space_and_controls(r);
      break;
    case field_id::ceiling_height:
    case field_id::identical_spaces:
      r.part_space = line_incomplete;
      break;
    case field_id::tasks:
    case field_id::count_1:
      r.part_cntrl = line_incomplete;
      break;
    case field_id::count_2:
      // A second count of 0 leaves the state of the controls as it was, whereas a first count of 0
      // marks them incomplete.
      if (v != 0.0) r.part_cntrl = line_incomplete;
      break;
    case field_id::area_code:
    case field_id::area_or_length:
      prj.current_exterior().part_rec = line_incomplete;
      break;
    // The MAIN SCREEN's numbers belong to no line, so there is no state to mark.
    default:
      break;
  }
}

}  // namespace

const field_rule& rule_of(field_id id) { return rules[static_cast<size_t>(id)]; }

set_outcome set_typed_number(project& prj, field_id id, double typed, int slot) {
  const field_rule& rule = rule_of(id);
  if (rule.format != whole && rule.format != decimal) return {};
  const double v = field_value(rule, typed);
  if (!rule.keyboard.accepted.holds(v)) {
    // A refusal still writes to the project. Space type 140 is above 131, so 0 is stored and the
    // out-of-range message returned, while the line's state stays unmarked.
    store_number(prj, id, rule.keyboard.neutral, slot);
    return {false, rule.keyboard.message};
  }
  // Fails for a bad slot or a field without a case in store_number; no line is marked then.
  if (!store_number(prj, id, v, slot)) return {};
  mark_edited(prj, id, v);
  return {true, 0};
}

void clear_for_entry(project& prj, field_id id, int slot) {
  space_record& r = prj.current_space();
  // Relies on the order of field_id: the task and control fields must stay next to each other from
  // tasks to count_2. While the flag is set, short_of_controls is true whatever the counts.
  if (id >= field_id::tasks && id <= field_id::count_2) r.controls_lacking = false;  // the user enters them now
  switch (id) {
    case field_id::description:
      std::memset(prj.building_descrip, 0, text_size);
      return;
    case field_id::date:
      std::memset(prj.date, 0, text_size);
      return;
    case field_id::building_type:
      if (building_slot(slot)) prj.building_type[static_cast<size_t>(slot)] = 0;
      return;
    case field_id::gross_area:
      if (!store_number(prj, id, rule_of(id).keyboard.neutral, slot)) return;
      // Until calcnow adds the areas up again, comply leaves the verdicts unchanged. A bad slot
      // returns before this, so the total survives it.
      prj.tot_gross = 0.0;
      return;
    case field_id::space_num:
      // Copies label_size bytes, closing zero included, so the literal must be at least that long.
      std::memcpy(r.space_num, "    ", label_size);
      return;
    case field_id::area:
      r.dim1 = 0;
      r.dim2 = 0;
      return;
    case field_id::control_type_1:
      r.code1 = '0';
      return;
    case field_id::control_type_2:
      r.code2 = '0';
      return;
    case field_id::count_1:
      r.num_cntrl1 = 0;  // the installed points follow at the commit
      return;
    case field_id::count_2:
      r.num_cntrl2 = 0;
      return;
    default:
      // Gives SPACES 1 and TASKS -1, for example. No line is marked as edited here; that waits for
      // the commit.
      store_number(prj, id, rule_of(id).keyboard.neutral, slot);
      return;
  }
}

uint16_t building_type_code(char letter) {
  const char upper = con::ascii::to_upper(letter);
  // 'c' is raised to 'C' and gives 'C' - 'A' + 1 = 3.
  return upper >= 'A' && upper < 'A' + building_type_count ? static_cast<uint16_t>(upper - 'A' + 1) : 0;
}

// building_type_code gives 0 both for N and for a wrong letter, so N has to be tested apart.
bool building_letter(char letter) { return building_type_code(letter) != 0 || con::ascii::to_upper(letter) == 'N'; }

set_outcome set_building_type(project& prj, int slot, char letter) {
  if (!building_letter(letter) || !building_slot(slot)) return {};
  prj.building_type[static_cast<size_t>(slot)] = building_type_code(letter);
  return {true, 0};
}

void set_space_label(project& prj, std::string_view typed) {
  space_record& r = prj.current_space();
  // One character less than label_size keeps the closing zero from the blanks: "12" ends up as 1,
  // 2 and two blanks. `typed` must not point into space_num, which is overwritten before the copy.
  const std::string_view label = typed.substr(0, label_size - 1);
  std::memcpy(r.space_num, "    ", label_size);
  std::memcpy(r.space_num, label.data(), label.size());
  // An empty or blank entry leaves only blanks, and the line keeps its state.
  if (std::strcmp(r.space_num, "    ") != 0) mark_space_and_controls(r);
}

}  // namespace lighting
