// The other envelope requirements: the criteria of skylights, roof, walls
// adjacent to unconditioned space, floors over unconditioned space, walls
// below grade and slabs on grade, the comparison marks and the verdict.
// Criteria are held as the texts the screen and the report print, and every
// comparison uses the printed precision. Nothing here draws.
#pragma once

#include <cstdint>
#include <span>

#include "envelope/engine/project.h"

namespace envelope {

// Screen rows of the design fields of the six elements.
enum other_row : int16_t {
  skylight_row = 5,
  skylight_vlt_row = 6,
  footcandles_row = 7,
  roof_row = 11,
  wall_adj_row = 12,
  floor_row = 13,
  below_grade_row = 17,
  slab_row = 18,
  slab_heated_row = 19,
  slab_position_row = 20,
  slab_depth_row = 21,
};

// Mark of an element whose criterion is blank (not computed): no comparison.
inline constexpr int16_t no_mark = 2;

// One of the six elements compared with a criterion: skylights, roof, wall
// adjacent to unconditioned space, floor over unconditioned space, wall below
// grade and slab. The design text is the project's input; the criterion and
// the mark are results, written only by the functions below. An element
// names its texts and mark within the Other Requirements of a project.
struct other_element {
  using text_member = char (other_requirements::*)[other_text_size];
  int16_t row;                           // screen row of the design field
  text_member design_text;               // the design text, empty when not entered
  text_member criterion_text;            // the criterion text, blank when not computed
  int16_t other_requirements::*mark_of;  // design against criterion: -1 below, 0 equal, 1 above, or no_mark
  bool maximum;                          // the design must not exceed the criterion (else not fall below it)

  char* design(other_requirements& r) const { return r.*design_text; }
  const char* design(const other_requirements& r) const { return r.*design_text; }
  char* criterion(other_requirements& r) const { return r.*criterion_text; }
  const char* criterion(const other_requirements& r) const { return r.*criterion_text; }
  int16_t& mark(other_requirements& r) const { return r.*mark_of; }
  int16_t mark(const other_requirements& r) const { return r.*mark_of; }
};

// The six elements in screen order.
std::span<const other_element, 6> other_elements();

// The element whose design field is on `row`, nullptr for other rows.
const other_element* other_element_at(int16_t row);

// Recomputes the criterion text and the mark of the element a field belongs
// to (rows 5-7 skylights, 18-21 the slab, else the row's own element).
void update_other_row(project& p, int16_t row);

// Recomputes all six criterion texts.
void compute_other_criteria(project& p);

// Recomputes all six marks from the design and criterion texts.
void compute_other_marks(project& p);

// The typed text of a field by its screen row: the numbers and the
// footcandles; nullptr for the slab choices, which their keys set whole, and
// for rows without a field.
char* other_field_text(project& p, int16_t row);

// Empties each of the three slab choice texts (heating, insulation position,
// depth) that is none of its forms (" Heated " or "Unheated", ...): a text
// read from a file that the choice keys could not have set.
void clear_unknown_slab_choices(char* heated, char* position, char* depth);

// The inputs a loaded file lacked, by block: rows 5-7 the skylights, 11-13
// the Uo block, 17-21 the R-value block.
// Whether the block of the field on `row` is one the file lacked and no
// field of it has been edited since (false for a row without a field).
bool other_block_lacking(const project& p, int16_t row);
// Some block of the Other Requirements is lacking.
bool other_inputs_lacking(const project& p);
// A field on `row` was edited: its block is the user's now, lacking no more.
void other_row_entered(project& p, int16_t row);

enum class other_outcome : int16_t {
  no_city = 1,  // the city is not 1..350
  no_code = 2,  // CODE is not B, C or H
  fails = 3,
  passes = 4,
};

// What keeps the other requirements from passing, on the criteria and marks
// as they stand, in the order the screen's calculation meets it: a value out
// of range, then missing data (a block a loaded file lacked, the roof's
// design or criterion, or the criterion of an entered design), then a
// requirement not met.
enum class other_shortfall : int16_t { none, out_of_range, missing_data, not_met };
other_shortfall other_shortfall_as_marked(project& p);

// Recomputes criteria and marks and judges the other requirements.
other_outcome other_verdict(project& p);

// Judges the other requirements on the criteria and marks as they stand:
// for a caller that has just brought them up to date.
other_outcome other_verdict_as_marked(project& p);

// The row-25 text of a verdict.
const char* other_verdict_text(other_outcome outcome);

}  // namespace envelope
