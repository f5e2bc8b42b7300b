/*
 * Decides how far an Other Requirements calculation can go and reports why it stops.
 * run_other_calculation tests the city, then the unfinished-input hints, then the numeric ranges,
 * and asks other_verdict for a result only when none of them stops it. The hint tests read the
 * typed texts and change nothing; find_other_hint runs them for skylights, roof and slab and keeps
 * the first that applies. Hint numbers double as indexes into the text table, so enum and table
 * must keep the same order.
 */
#include "envelope/engine/other_checks.h"

#include <cstring>
#include <initializer_list>

#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/code_letter.h"
#include "envelope/engine/field_rules.h"
#include "envelope/engine/project.h"
#include "envelope/tables/climate.h"

namespace envelope {

namespace {

bool given(const char* text) { return !is_blank_text(text); }

// A blank percentage means no skylights, so it is a hint only when a dependent field is filled.
// With a percentage, both dependent fields must be filled before lights_hint examines the wall
// grid.
other_hint skylight_hint(const project& p) {
  if (!given(p.other_reqs.skylight_pct_text)) {
    if (given(p.other_reqs.skylight_vlt_text)) return other_hint::vlt_without_pct;
    if (given(p.other_reqs.footcandles_text)) return other_hint::footcandles_without_pct;
    return other_hint::none;
  }
  if (!given(p.other_reqs.skylight_vlt_text)) return other_hint::pct_without_vlt;
  if (!given(p.other_reqs.footcandles_text)) return other_hint::pct_without_footcandles;
  return lights_hint(p);
}

// Unlike skylights and slab, the roof cannot be left out: a blank value is itself a hint. The code
// letter comes first because compute_roof needs it.
other_hint roof_hint(const project& p) {
  if (!valid_code(p)) return other_hint::roof_without_code;
  if (!given(p.other_reqs.roof_uo_text)) return other_hint::roof_blank;
  return other_hint::none;
}

other_hint slab_hint(const project& p) {
  if (!given(p.other_reqs.slab_r_text)) {
    if (given(p.other_reqs.slab_heated_text)) return other_hint::heated_without_slab_r;
    if (given(p.other_reqs.slab_position_text)) return other_hint::position_without_slab_r;
    if (given(p.other_reqs.slab_depth_text)) return other_hint::depth_without_slab_r;
    return other_hint::none;
  }
  if (!given(p.other_reqs.slab_heated_text)) return other_hint::slab_r_without_heated;
  if (!given(p.other_reqs.slab_position_text)) return other_hint::slab_r_without_position;
  if (!given(p.other_reqs.slab_depth_text)) return other_hint::slab_r_without_depth;
  // The limit is strict: 15,000 itself accepts any depth, 15,001 only the exact text "48 in.".
  if (valid_city(p.city_index) && climate(p.city_index).hdd65 > 15000 &&
      std::strcmp(p.other_reqs.slab_depth_text, "48 in.") != 0)
    return other_hint::slab_depth_not_48;
  return other_hint::none;
}

constexpr char enter_pct[] = "You must also enter a value for 'Percentage of Roof Area in Skylights'.";
constexpr char skylights_indicated[] = "You have indicated skylights in your design.";
constexpr char enter_slab_r[] = "You must also enter the R-Value of the Concrete Slab Insulation.";
constexpr char slab_indicated[] = "You have indicated a concrete slab in your design.";

// Indexed by other_hint.
constexpr hint_lines hint_texts[] = {
    {"", ""},
    {"You have entered a value for 'Visible Transmittance of Skylight'.", enter_pct},
    {"You have entered a value for 'Design Lighting Footcandles of Space'.", enter_pct},
    {skylights_indicated, "You must enter a value for 'Visible Transmittance of Skylight'."},
    {skylights_indicated, "You must enter a value for 'Design Lighting Footcandles of Space'."},
    {"The criteria for 'Percentage of Roof Area in Skylights' cannot be correctly",
     "calculated until values for Lights are entered on the Exterior Wall screen."},
    {"Values for Lights must be entered in the Exterior Wall screen",
     "for each orientation that has a non-zero wall area."},
    {"Each orientation in the Exterior Wall Screen that has an entry",
     "for Lights must also have an entry for wall area (WL AREA)."},
    {"You must enter a valid heating/cooling code in the Exterior Wall screen",
     "before the Roof criteria can be correctly calculated."},
    {"You must enter a value for the Conductance of the Roof.", "Enter this value in the field labeled 'Roof'."},
    {"You have entered a value for 'Heated or Unheated Slab'.", enter_slab_r},
    {"You have entered a value for 'Horizontal or Vertical Insulation Position'.", enter_slab_r},
    {"You have entered a value for 'Depth or Width of Insulation'.", enter_slab_r},
    {slab_indicated, "You must enter a value for 'Heated or Unheated Slab'."},
    {slab_indicated, "You must enter a value for 'Horizontal or Vertical Insulation Position'."},
    {slab_indicated, "You must enter a value for 'Depth or Width of Insulation'."},
    {"", "For HDD65 > 15,000, the slab width must be at least 48\"."},
};
// Catches a row too few or too many, but not two swapped rows. An enumerator added after
// slab_depth_not_48 must take its place here.
static_assert(sizeof hint_texts / sizeof hint_texts[0] == static_cast<int>(other_hint::slab_depth_not_48) + 1);

}  // namespace

// Each condition is tested over all eight columns before the next. With lights but no area on N,
// and area but no lights on NE, the result is wall_without_lights, though N comes first.
other_hint lights_hint(const project& p) {
  bool any_lights = false;
  for (const auto& column : p.wall_text) any_lights = any_lights || given(column[row_lights]);
  if (!any_lights) return other_hint::no_lights;
  for (const auto& column : p.wall_text)
    if (text_value(column[row_wl_area]) > 0 && !given(column[row_lights])) return other_hint::wall_without_lights;
  for (const auto& column : p.wall_text)
    if (given(column[row_lights]) && !(text_value(column[row_wl_area]) > 0)) return other_hint::lights_without_wall;
  return other_hint::none;
}

other_hint find_other_hint(const project& p) {
  // The order here decides which hint wins: a slab hint shows only once skylights and roof have
  // none.
  for (other_hint (*test)(const project&) : {skylight_hint, roof_hint, slab_hint}) {
    const other_hint hint = test(p);
    if (hint != other_hint::none) return hint;
  }
  return other_hint::none;
}

hint_lines other_hint_text(other_hint hint) { return hint_texts[static_cast<int>(hint)]; }

int16_t check_other_ranges(project& p, uint32_t& rows_out_of_range) {
  rows_out_of_range = 0;
  // Bit numbers are screen rows, so rows 5 and 12 out of range give 32 + 4096 = 4128; the last
  // row, 21, still fits in 32 bits.
  for (int16_t row = skylight_row; row <= slab_depth_row; ++row) {
    input_field field{};
    if (!other_field_on_row(row, field) || !rule_of(field).ranged) continue;
    const char* text = field_text(p, field);
    if (!is_number_text(text) || !within_range(field, text_value(text))) rows_out_of_range |= uint32_t{1} << row;
  }
  return rows_out_of_range == 0 ? 1 : 0;
}

int16_t check_other_ranges(project& p) {
  uint32_t rows = 0;
  return check_other_ranges(p, rows);
}

// The outcome stays no_city when a hint or a range stops the run, so a caller must read stage
// first.
other_calculation run_other_calculation(project& p) {
  other_calculation result{other_calculation::no_city, other_hint::none, 0, other_outcome::no_city};
  if (!valid_city(p.city_index)) return result;
  result.hint_found = find_other_hint(p);
  if (result.hint_found != other_hint::none) {
    result.stage = other_calculation::hint;
    return result;
  }
  if (check_other_ranges(p, result.rows_out_of_range) == 0) {
    result.stage = other_calculation::out_of_range;
    return result;
  }
  result.stage = other_calculation::verdict;
  // City, code and ranges have passed by now, the code through roof_hint, so the outcome can only
  // be passes or fails.
  result.outcome = other_verdict(p);
  return result;
}

}  // namespace envelope
