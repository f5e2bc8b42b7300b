#pragma once
// The rules of the lighting project's input fields, in one table: for each
// field its form (text, letter, whole or decimal number), how many
// characters the keyboard takes, which values a typed entry may hold, and
// what a project file may hold in it where that differs (a file keeps space
// types the keyboard cannot reach, and wider numbers). The field editor and
// the file readers both take their limits from here; set_typed_number and
// set_building_type store a typed value under its rule.
#include <cstdint>
#include <string_view>

#include "lighting/engine/project.h"

namespace lighting {

// The input fields: the MAIN SCREEN's, a space line's (SPACE and CONTROLS
// SCREENs, the credit popup) and an exterior line's.
enum class field_id : uint8_t {
  description,
  date,
  building_type,
  gross_area,
  clp,
  exterior_watts,
  space_num,
  space_type,
  length,
  width,
  area,
  ceiling_height,
  identical_spaces,  // SPACES: how many identical spaces the line stands for
  tasks,
  control_type_1,
  count_1,
  control_type_2,
  count_2,
  credit_watts,    // the credit of a space, which only files hold
  strategy_watts,  // watts of one control strategy (the credit popup)
  area_code,
  area_or_length,
};

enum class field_format : uint8_t {
  text,     // characters as typed
  letter,   // one character standing for a code
  whole,    // digits, read up to the first other character
  decimal,  // digits with one full stop, and an exponent where typed
};

// Values lowest..highest; with `above_lowest` the lowest itself is out.
struct value_range {
  double lowest;
  double highest;
  bool above_lowest = false;

  constexpr bool holds(double v) const { return (above_lowest ? v > lowest : v >= lowest) && v <= highest; }
};

// What a typed entry may be, and what a refused one leaves in the project.
struct keyboard_rule {
  int width;             // characters the field takes; 0: nothing is typed
  value_range accepted;  // numbers only
  double neutral;        // stored in place of a refused number
  uint16_t message;      // message number shown for a refusal; 0 for none
};

// What a project file may hold in the field.
struct file_rule {
  const char* name;      // the field as a damaged-file notice names it
  int64_t largest;       // whole numbers: a larger magnitude reads as this
  int64_t empty;         // whole numbers: the value of a blank field
  bool minus;            // a leading minus may be written
  value_range accepted;  // the values the project takes from a file
};

struct field_rule {
  field_id id;
  field_format format;
  keyboard_rule keyboard;
  file_rule file;
};

// The largest whole number a typed entry converts to; a longer entry reads
// as this.
inline constexpr double largest_typed_whole = 32767.0;

// The rule of a field.
const field_rule& rule_of(field_id id);

// What became of a value given to a field.
struct set_outcome {
  bool stored = false;   // the value is in the project
  uint16_t message = 0;  // with a refusal, the message to show; 0 for none
};

// Stores a typed number into a number field: slot 1..3's gross area, the
// CLP, the exterior design wattage, or a field of the current space line
// (record_pointer) or exterior line (area_pointer). A whole field takes the
// number truncated, and at most largest_typed_whole. A value the keyboard's
// rule accepts is stored and marks the line as edited; a refused one leaves
// the rule's neutral value in the field. A refused space TYPE leaves 0: the
// editor puts back the type the line had before the entry.
set_outcome set_typed_number(project& prj, field_id id, double typed, int slot = 0);

// Clears the field whose entry begins, since an entry replaces the value
// from scratch: a number field takes its neutral value (a gross area also
// clears the total gross area), a text is emptied (a label to its blanks),
// a control type becomes '0' and a building type none. An AREA entry keeps
// the area until its commit and clears the dimensions, which no longer hold.
void clear_for_entry(project& prj, field_id id, int slot = 0);

// Building type of a letter: A..K in either case give 1..11, anything else
// 0 (no type).
uint16_t building_type_code(char letter);

// True for the letters the building type field takes: A..K and N (no type),
// in either case.
bool building_letter(char letter);

// Stores a typed letter as the building type of slot 1..3; a letter
// building_letter refuses is not stored.
set_outcome set_building_type(project& prj, int slot, char letter);

// Stores the first characters of `typed` as the current space line's NO.
// label, filled with blanks; a label that is not all blanks marks the line
// as edited.
void set_space_label(project& prj, std::string_view typed);

}  // namespace lighting
