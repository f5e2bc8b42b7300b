/*
 * Works out six criteria from the city's climate and the project's inputs, compares each design
 * with its criterion and turns the comparisons into a verdict. Results travel as text: a criterion
 * is rounded into its field in other_reqs and compute_mark reads it back from there. Criteria must
 * therefore be computed before marks, and marks before the functions that judge them as they
 * stand. The elements table ties each design text to its criterion, its mark and the direction of
 * comparison.
 */
#include "envelope/engine/other_reqs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/code_letter.h"
#include "envelope/engine/field_rules.h"
#include "envelope/engine/other_checks.h"
#include "envelope/engine/project.h"
#include "envelope/engine/wall_u_limits.h"
#include "envelope/tables/climate.h"
#include "envelope/tables/other_reqs_tables.h"

namespace envelope {

namespace {

constexpr char five_blanks[] = "     ";

// Writes a computed criterion with `places` decimals and blanks after it to
// five characters, cut to the field should it be longer.
void set_criterion(char* criterion, double value, int places) {
  constexpr size_t room = other_text_size - 1;
  const auto written = fmt::format_to_n(criterion, room, FMT_COMPILE("{:<5.{}f}"), value, places);
  // written.size is the full length before cutting, so it must be capped: 1234.56 with one decimal
  // is "1234.6", six characters, and is stored as "1234." with the terminator in the last place.
  criterion[std::min(written.size, room)] = '\0';
}

void blank_criterion(char* criterion) { std::snprintf(criterion, other_text_size, "%s", five_blanks); }

// ---- Skylights ------------------------------------------------------------

// Average lighting power of the wall grid, weighted by wall area, read from
// the cell texts. The total wall area is summed from the same texts, so the
// value is current before any calculation; false when there is no wall area.
bool average_lighting_power(const project& p, double& average) {
  double total_wall = 0;
  for (const auto& column : p.wall_text) total_wall += text_value(column[row_wl_area]);
  if (total_wall <= 0) return false;
  average = 0;
  // 300 ft2 at 1.0 and 100 ft2 at 2.0 give 0.75 * 1.0 + 0.25 * 2.0 = 1.25.
  for (const auto& column : p.wall_text)
    average += text_value(column[row_wl_area]) / total_wall * text_value(column[row_lights]);
  return true;
}

int skylight_climate_group(const climate_row& site) {
  if (site.hdd65 > 3000) return 2;
  return site.cdh80 > 10000 ? 1 : 0;
}

int footcandle_column(double level) {
  if (level == 50) return 1;
  if (level == 70) return 2;
  return 0;
}

// Counts the steps strictly below the average, giving 0 to 4: 1.5 passes only 1.0 and gives 1,
// while 1.6 gives 2.
int lighting_column(double average) {
  int column = 0;
  for (double step : {1.0, 1.5, 2.0, 2.5})
    if (step < average) ++column;
  return column;
}

bool skylight_maximum(project& p, const climate_row& site, double& maximum) {
  p.other_reqs.skylight_vlt = text_value(p.other_reqs.skylight_vlt_text);
  p.other_reqs.footcandles = text_value(p.other_reqs.footcandles_text);
  if (is_blank_text(p.other_reqs.skylight_vlt_text) || is_blank_text(p.other_reqs.footcandles_text) ||
      lights_hint(p) != other_hint::none)
    return false;
  if (site.hdd65 > 15000) {
    maximum = 0;
    return true;
  }
  double average = 0;
  if (!average_lighting_power(p, average)) return false;
  const int group = skylight_climate_group(site);
  const int fc = footcandle_column(p.other_reqs.footcandles);
  const int column = lighting_column(average);
  const double low = skylight_max_low_vlt[group][fc][column];
  const double high = skylight_max_high_vlt[group][fc][column];
  // Between the two table values the maximum is linear in transmittance, and 4 is 1 / (0.75 -
  // 0.5). At 0.625 the factor is 0.125 * 4 = 0.5, halfway between low and high, so the ends join
  // without a jump.
  if (p.other_reqs.skylight_vlt <= 0.5)
    maximum = low;
  else if (p.other_reqs.skylight_vlt >= 0.75)
    maximum = high;
  else
    maximum = low - (p.other_reqs.skylight_vlt - 0.5) * (low - high) * 4;
  return true;
}

void compute_skylight(project& p) {
  double maximum = 0;
  if (valid_city(p.city_index) && skylight_maximum(p, climate(p.city_index), maximum))
    set_criterion(p.other_reqs.skylight_pct_max_text, maximum, 1);
  else
    blank_criterion(p.other_reqs.skylight_pct_max_text);
}

// ---- Roof, wall adjacent, floor, wall below grade --------------------------

void compute_roof(project& p) {
  // Without a city and code the criterion text stays as it was, whereas the skylight and slab ones
  // are blanked.
  if (!valid_city(p.city_index) || !valid_code(p)) return;
  const climate_row& site = climate(p.city_index);
  // Code C drops the heating term, H both cooling terms. With H and 5000 heating degree days, 1 /
  // (5.3 + 9.0) = 0.0699 prints as 0.070. Since C sets h to 0, it never reaches the fixed 0.024.
  const double h = code_letter(p) == 'C' ? 0 : site.hdd65;
  const double c = code_letter(p) == 'H' ? 0 : site.cdd65;
  const double k = code_letter(p) == 'H' ? 0 : site.cdh80;
  const double maximum = h <= 15000 ? 1 / (5.3 + 0.0018 * h + 0.0013 * c + 0.00026 * k) : 0.024;
  set_criterion(p.other_reqs.roof_uo_max_text, maximum, 3);
}

void compute_wall_adjacent(project& p) {
  if (!valid_city(p.city_index)) return;
  set_criterion(p.other_reqs.wall_adj_uo_max_text, wall_adjacent_u_max(p, climate(p.city_index).hdd65), 3);
}

// The formula meets its neighbours: at 550 it gives 1 / 2.501, about 0.4, and at 8000 it gives 1 /
// 25 = 0.04. From 15,000 on, that value included, the limit drops to 0.023.
double floor_u_max(double hdd65) {
  if (hdd65 <= 550) return 0.4;
  if (hdd65 <= 8000) return 1 / (0.00302 * hdd65 + 0.84);
  if (hdd65 < 15000) return 0.04;
  return 0.023;
}

void compute_floor(project& p) {
  if (!valid_city(p.city_index)) return;
  set_criterion(p.other_reqs.floor_uo_max_text, floor_u_max(climate(p.city_index).hdd65), 3);
}

// The steps do jump here: 3000 needs nothing, just above it about 6.75, and the formula nears
// 15.75 below 15,000, where 18 takes over.
double below_grade_r_min(double hdd65) {
  if (hdd65 <= 3000) return 0;
  if (hdd65 < 15000) return 0.00075 * hdd65 + 4.5;
  return 18;
}

void compute_below_grade(project& p) {
  if (!valid_city(p.city_index)) return;
  set_criterion(p.other_reqs.below_grade_r_min_text, below_grade_r_min(climate(p.city_index).hdd65), 1);
}

// ---- Slab -----------------------------------------------------------------

// Index of a choice text among the forms of its field, -1 when it is none
// of them.
int choice_index(const char* text, input_field field) {
  // The match is exact, padding included, so "Heated" without its spaces is not found. The index
  // is the position among the field's choices, and slab_r_min builds on that order.
  const std::span<const field_choice> forms = rule_of(field).choices;
  for (std::size_t i = 0; i < forms.size(); ++i)
    if (std::strcmp(text, forms[i].text) == 0) return static_cast<int>(i);
  return -1;
}

void clear_unless_a_form(char* text, input_field field) {
  if (choice_index(text, field) < 0) text[0] = '\0';
}

// A band includes its upper limit, and the last band takes everything above, so the result is
// always a valid index.
int slab_band(double hdd65) {
  int band = 0;
  while (band < slab_bands - 1 && hdd65 > slab_band_top[band]) ++band;
  return band;
}

bool slab_r_min(const project& p, double hdd65, double& minimum) {
  const int heated = choice_index(p.other_reqs.slab_heated_text, input_field::slab_heated);
  const int position = choice_index(p.other_reqs.slab_position_text, input_field::slab_position);
  const int depth = choice_index(p.other_reqs.slab_depth_text, input_field::slab_depth);
  if (heated < 0 || position < 0 || depth < 0) return false;
  // Rows run through the depths within each position: with three depths, position 1 and depth 2
  // give row 5. Reordering the choices in the field rules would select other rows and shift the
  // heated test below.
  const slab_piece& piece = slab_r_table[position * slab_depths + depth][slab_band(hdd65)];
  // An undefined piece leaves the criterion blank, which other_shortfall_as_marked counts as
  // missing data if a slab value is entered.
  if (!piece.defined) return false;
  minimum = piece.slope * hdd65 + piece.intercept + (heated == 1 ? heated_slab_extra_r : 0);
  return true;
}

void compute_slab(project& p) {
  double minimum = 0;
  if (valid_city(p.city_index) && slab_r_min(p, climate(p.city_index).hdd65, minimum))
    set_criterion(p.other_reqs.slab_r_min_text, minimum, 1);
  else
    blank_criterion(p.other_reqs.slab_r_min_text);
}

// ---- The six elements -----------------------------------------------------

using R = other_requirements;
// A new element needs a case in compute_criterion as well, and the roof entry must stay, since
// other_shortfall_as_marked dereferences its lookup.
const other_element elements[] = {
    {skylight_row, &R::skylight_pct_text, &R::skylight_pct_max_text, &R::skylight_mark, true},
    {roof_row, &R::roof_uo_text, &R::roof_uo_max_text, &R::roof_mark, true},
    {wall_adj_row, &R::wall_adj_uo_text, &R::wall_adj_uo_max_text, &R::wall_adj_mark, true},
    {floor_row, &R::floor_uo_text, &R::floor_uo_max_text, &R::floor_mark, true},
    {below_grade_row, &R::below_grade_r_text, &R::below_grade_r_min_text, &R::below_grade_mark, false},
    {slab_row, &R::slab_r_text, &R::slab_r_min_text, &R::slab_mark, false},
};

void compute_criterion(project& p, const other_element& e) {
  switch (e.row) {
    case skylight_row:
      compute_skylight(p);
      break;
    case roof_row:
      compute_roof(p);
      break;
    case wall_adj_row:
      compute_wall_adjacent(p);
      break;
    case floor_row:
      compute_floor(p);
      break;
    case below_grade_row:
      compute_below_grade(p);
      break;
    case slab_row:
      compute_slab(p);
      break;
  }
}

// Both sides are read from text, so a criterion of 0.0496 printed as 0.050 equals a design of
// 0.050. no_mark is neither -1 nor 1, so it cannot count as a requirement not met.
void compute_mark(other_requirements& r, const other_element& e) {
  if (is_blank_text(e.criterion(r))) {
    e.mark(r) = no_mark;
    return;
  }
  const double design = text_value(e.design(r));
  const double criterion = text_value(e.criterion(r));
  e.mark(r) = design < criterion ? -1 : design > criterion ? 1 : 0;
}

int16_t element_row(int16_t row) {
  if (row >= skylight_row && row <= footcandles_row) return skylight_row;
  if (row >= slab_row && row <= slab_depth_row) return slab_row;
  return row;
}

// The flag of the block the field on `row` belongs to; nullptr for a row
// without a field.
bool missing_inputs::*lacking_flag(int16_t row) {
  if (row >= skylight_row && row <= footcandles_row) return &missing_inputs::skylights;
  if (row >= roof_row && row <= floor_row) return &missing_inputs::uo;
  if (row >= below_grade_row && row <= slab_depth_row) return &missing_inputs::r_value;
  return nullptr;
}

}  // namespace

bool other_block_lacking(const project& p, int16_t row) {
  bool missing_inputs::*flag = lacking_flag(row);
  return flag != nullptr && p.missing.*flag;
}

bool other_inputs_lacking(const project& p) { return p.missing.skylights || p.missing.uo || p.missing.r_value; }

// One edit clears the whole block: entering the below-grade value on row 17 also settles the slab
// rows 18 to 21.
void other_row_entered(project& p, int16_t row) {
  if (bool missing_inputs::*flag = lacking_flag(row)) p.missing.*flag = false;
}

// Refreshes one element only. The criteria also depend on the city, the code and the wall grid;
// after a change there, call compute_other_criteria and then compute_other_marks.
void update_other_row(project& p, int16_t row) {
  const int16_t wanted = element_row(row);
  if (const other_element* e = other_element_at(wanted)) {
    compute_criterion(p, *e);
    compute_mark(p.other_reqs, *e);
  }
}

std::span<const other_element, 6> other_elements() { return elements; }

const other_element* other_element_at(int16_t row) {
  for (const other_element& e : elements)
    if (e.row == row) return &e;
  return nullptr;
}

void compute_other_criteria(project& p) {
  for (const other_element& e : elements) compute_criterion(p, e);
}

void compute_other_marks(project& p) {
  for (const other_element& e : elements) compute_mark(p.other_reqs, e);
}

void clear_unknown_slab_choices(char* heated, char* position, char* depth) {
  clear_unless_a_form(heated, input_field::slab_heated);
  clear_unless_a_form(position, input_field::slab_position);
  clear_unless_a_form(depth, input_field::slab_depth);
}

char* other_field_text(project& p, int16_t row) {
  input_field field{};
  if (!other_field_on_row(row, field) || row >= slab_heated_row) return nullptr;
  return field_text(p, field);
}

// Without a city or code nothing is recomputed: texts and marks stay, and the call below returns
// no_city or no_code.
other_outcome other_verdict(project& p) {
  if (valid_city(p.city_index) && valid_code(p)) {
    compute_other_criteria(p);
    compute_other_marks(p);
  }
  return other_verdict_as_marked(p);
}

other_outcome other_verdict_as_marked(project& p) {
  if (!valid_city(p.city_index)) return other_outcome::no_city;
  if (!valid_code(p)) return other_outcome::no_code;
  return other_shortfall_as_marked(p) == other_shortfall::none ? other_outcome::passes : other_outcome::fails;
}

other_shortfall other_shortfall_as_marked(project& p) {
  if (check_other_ranges(p) == 0) return other_shortfall::out_of_range;
  const other_element& roof = *other_element_at(roof_row);
  const other_requirements& r = p.other_reqs;
  // The roof is required, so a blank there is missing data; for the other five a blank design only
  // means the element is not judged.
  bool missing = other_inputs_lacking(p) || is_blank_text(roof.design(r)) || is_blank_text(roof.criterion(r));
  bool not_met = false;
  for (const other_element& e : elements) {
    // compute_mark sets a mark even for a blank design, so this skip must come before the mark is
    // used.
    if (is_blank_text(e.design(r))) continue;
    if (is_blank_text(e.criterion(r)))
      missing = true;
    else if (e.mark(r) == (e.maximum ? 1 : -1))
      not_met = true;
  }
  // Decided after the loop so that missing data on the last element still outranks a requirement
  // not met on the first.
  if (missing) return other_shortfall::missing_data;
  return not_met ? other_shortfall::not_met : other_shortfall::none;
}

const char* other_verdict_text(other_outcome outcome) {
  // With no default case, compilers can warn when a new outcome is not handled.
  switch (outcome) {
    case other_outcome::no_city:
      return other_no_city_message;
    case other_outcome::no_code:
      return "Enter heating/cooling code in the main screen before calculations can be made.";
    case other_outcome::fails:
      return "           *********   FAILS OTHER ENVELOPE REQUIREMENTS  *********";
    case other_outcome::passes:
      break;
  }
  return "           *********   PASSES OTHER ENVELOPE REQUIREMENTS  *********";
}

}  // namespace envelope
