/*
 * Turns the typed wall grid into numbers and runs the ordered checks on it, stopping at the first
 * one that fails. The grid rules mark offending cells in the shared cell_flag and report whether a
 * flag is set; fail then turns that into a code, the rows to blink and a cursor position. Defaults
 * are written between two tables of rules, so that the first table judges what was typed and the
 * second finds blank cells filled. The climate rules come last, because they rely on a grid that
 * has passed everything before them.
 */
#include "envelope/engine/checks.h"

#include <cstring>

#include "console/text/ascii.h"
#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/check_tables.h"
#include "envelope/engine/city.h"
#include "envelope/engine/climate_rules.h"
#include "envelope/engine/code_letter.h"
#include "envelope/engine/grid_values.h"
#include "envelope/engine/model.h"

namespace envelope {

namespace {

// Row r becomes bit r, so row 3 gives 8. The masks have 16 bits, which limits them to rows 0 to
// 15.
constexpr uint16_t row_bit(int row) { return static_cast<uint16_t>(1u << row); }

// Both ends are included: rows 2 to 4 give 4 + 8 + 16 = 28.
constexpr uint16_t row_span(int first, int last) {
  uint16_t bits = 0;
  for (int row = first; row <= last; ++row) bits |= row_bit(row);
  return bits;
}

// This looks at the whole grid, not just at the cells of the calling rule. It works because
// run_checks clears the flags first and stops at the first rule that leaves one set.
bool any_flag() {
  for (const auto& column : cell_flag)
    for (int16_t flag : column)
      if (flag) return true;
  return false;
}

// Flags every cell of the rows in `rows` whose value breaks the rule, over
// the orientations `applies` selects.
template <typename Applies, typename Breaks>
bool flag_cells(uint16_t rows, Applies applies, Breaks breaks) {
  for (int o = 0; o < orientation_count; ++o) {
    if (!applies(o)) continue;
    for (int r = 0; r < grid_rows; ++r)
      if ((rows & row_bit(r)) && breaks(o, r)) cell_flag[o][r] = 1;
  }
  return any_flag();
}

bool has_wall(int o) { return wl_area[o] != 0; }

// A cell whose text is no number is out of range wherever it stands: it
// never counts as 0.
bool cells_not_numbers() {
  // The texts are tested, not the converted numbers: "12a" would convert to 12 and a lone "." to
  // 0, and both would slip through. Blank cells pass.
  return flag_cells(
      row_span(row_wl_area, row_dlcf), [](int) { return true; },
      [](int o, int r) { return !is_number_text(wall_text[o][r]); });
}

constexpr uint16_t glazing_rows =
    row_bit(row_scx) | row_bit(row_pf) | row_bit(row_vlt) | row_bit(row_uof) | row_bit(row_dlcf);

// GL AREA is left out here, since glass on an orientation without wall fails in glass_over_wall
// right after. A typed 0 passes.
bool values_without_wall() {
  return flag_cells(
      row_span(row_scx, row_dlcf), [](int o) { return !has_wall(o); },
      [](int o, int r) { return grid_value(o, r) != 0; });
}

// Equal areas pass, so a fully glazed orientation is accepted. Both area cells are flagged, and
// the cursor goes to WL AREA as the earlier row.
bool glass_over_wall() {
  return flag_cells(
      row_bit(row_wl_area) | row_bit(row_gl_area), [](int o) { return wl_area[o] < gl_area[o]; },
      [](int, int) { return true; });
}

bool glazing_without_glass() {
  return flag_cells(
      glazing_rows, [](int o) { return has_wall(o) && gl_area[o] == 0; },
      [](int o, int r) { return grid_value(o, r) != 0; });
}

bool blank_cell(int o, int r) { return is_blank_text(wall_text[o][r]); }

// Writes the defaults into blank cells, then flags the blank required ones.
bool required_cells(check_result& result) {
  for (int o = 0; o < orientation_count; ++o) {
    if (!has_wall(o)) continue;
    for (const grid_default& d : grid_defaults) {
      if (!blank_cell(o, d.row) || (d.needs_glass && !(gl_area[o] > 0))) continue;
      // The copy takes the terminator along. The number has to be set as well, because the texts
      // are not converted again in this run.
      std::memcpy(wall_text[o][d.row], d.text, cell_width + 1);
      set_grid_value(o, d.row, d.value);
      result.defaults_written[o] |= row_bit(d.row);
    }
    // Blankness counts here, not the value: a typed 0 meets the requirement.
    for (const grid_requirement& need : grid_requirements)
      if (blank_cell(o, need.row) && (!need.needs_glass || gl_area[o] > 0)) cell_flag[o][need.row] = 1;
  }
  return any_flag();
}

// Needs the defaults in place: a blank INS POS reads 0, below its minimum of 1, until the default
// 3 is written.
bool values_out_of_range() {
  for (int o = 0; o < orientation_count; ++o) {
    if (!has_wall(o)) continue;
    for (const grid_range& range : grid_ranges) {
      const double value = grid_value(o, range.row);
      if (value < range.min || value > range.max) cell_flag[o][range.row] = 1;
    }
  }
  return any_flag();
}

// A decimal point followed by a digit in an INS POS text.
bool fractional_ins_pos() {
  // INS POS is converted as a whole number, so 2.5 has already passed the range check as 2 and can
  // be caught only in the text. "2.0" is refused too, while "2." passes.
  return flag_cells(
      row_bit(row_ins_pos), [](int) { return true; },
      [](int o, int r) {
        const char* point = std::strchr(wall_text[o][r], '.');
        return point != nullptr && con::ascii::is_digit(point[1]);
      });
}

bool zero_u() {
  return flag_cells(
      row_bit(row_uof) | row_bit(row_wall_uo), [](int o) { return wl_area[o] > 0; },
      [](int o, int) {
        const bool both_zero = uof[o] == 0 && wall_uo[o] == 0;
        // Catches an orientation that transfers no heat although one U is nonzero. With WL AREA
        // 100, GL AREA 100, WALL Uo 0.3 and Uof 0, the products are 0 x 0.3 and 100 x 0, so both
        // cells are flagged.
        const bool no_transfer = (wl_area[o] - gl_area[o]) * wall_uo[o] == 0 && gl_area[o] * uof[o] == 0;
        return both_zero || no_transfer;
      });
}

// The grid checks after the conversion, in their order.
struct grid_check {
  check_code code;
  uint16_t blink_rows;
  bool (*fails)();
};

// The order matters: glazing_without_glass skips orientations without wall because the first entry
// has dealt with them. Once glass_over_wall passes, no opaque area is negative.
const grid_check grid_checks_before_defaults[] = {
    {check_unused_values, row_span(row_gl_area, row_dlcf), values_without_wall},
    {check_glass_over_wall, row_span(row_gl_area, row_dlcf), glass_over_wall},
    {check_unglazed_values, glazing_rows, glazing_without_glass},
};

const grid_check grid_checks_after_defaults[] = {
    {check_range, row_span(row_wl_area, row_dlcf), values_out_of_range},
    {check_ins_pos, row_bit(row_ins_pos), fractional_ins_pos},
    {check_zero_u, row_bit(row_uof) | row_bit(row_wall_uo), zero_u},
};

// Editing resumes at the first flagged cell, orientations N to NW, rows
// WL AREA to DLCF.
void place_cursor_on_first_flag(check_result& result) {
  // This position stands when no cell is flagged. Otherwise the orientation is the outer loop, so
  // a flag low in the first column wins over one at the top of the second. Orientation 2, row 3
  // gives column 10 + 7 x 2 = 24.
  result.cursor_row = first_grid_row;
  result.cursor_col = 10;
  for (int o = 0; o < orientation_count; ++o)
    for (int r = 0; r < grid_rows; ++r)
      if (cell_flag[o][r]) {
        result.cursor_row = static_cast<int16_t>(first_grid_row + r);
        result.cursor_col = static_cast<int16_t>(10 + 7 * o);
        return;
      }
}

// The result comes in by value with sub_code and defaults_written already filled, so the screen
// still learns of defaults written before the failure.
check_result fail(check_result result, check_code code, uint16_t blink_rows) {
  result.code = code;
  result.blink_rows = blink_rows;
  checks_passed = 0;
  if (code == check_city) {
    result.cursor_row = 1;
    result.cursor_col = 9;
  } else if (code == check_code_letter) {
    result.cursor_row = 2;
    result.cursor_col = 15;
  } else if (code == check_no_wall) {
    result.cursor_row = first_grid_row;
    result.cursor_col = 10;
  } else {
    place_cursor_on_first_flag(result);
  }
  return result;
}

// A refusal sets the index to 0, so that the previous site does not linger behind a wrong text.
bool city_refused() {
  int16_t number = 0;
  if (parse_city_number(city_text, number) && valid_city(number)) {
    city_index = number;
    return false;
  }
  city_index = 0;
  return true;
}

}  // namespace

void convert_grid_texts() {
  total_glass_area = 0;
  total_opaque_area = 0;
  for (int o = 0; o < orientation_count; ++o) {
    for (int r = 0; r < grid_rows; ++r) set_grid_value_from_text(o, r);
    results.heat_load[o] = results.cool_load[o] = results.total_load[o] = 0;
    total_glass_area += gl_area[o];
    // Can be negative at this point, since glass larger than the wall is refused only after the
    // conversion.
    total_opaque_area += wl_area[o] - gl_area[o];
    orient_used[o] = has_wall(o) ? 1 : 0;
    if (!has_wall(o)) continue;
    for (auto& text : wall_text[o]) {
      const std::size_t length = std::strlen(text);
      // Blanks replace the old terminator, but the byte after the fifth character is not written
      // and must already be zero.
      if (length < cell_width) std::memset(text + length, ' ', cell_width - length);
    }
  }
  results.bldg_heat = results.bldg_cool = results.bldg_total = 0;
  results.crit_heat = results.crit_cool = results.crit_total = 0;
}

void mark_wall_results_out_of_date() {
  for (int16_t& used : orient_used) used = 0;
}

check_result run_checks() {
  check_result result{};
  std::memset(cell_flag, 0, sizeof cell_flag);
  checks_passed = 1;
  if (city_refused()) return fail(result, check_city, 0);
  if (!valid_code()) return fail(result, check_code_letter, 0);
  convert_grid_texts();
  // Comes before the total area test; otherwise letters in the only WL AREA cell would read as 0
  // and be reported as a missing wall.
  if (cells_not_numbers()) return fail(result, check_range, row_span(row_wl_area, row_dlcf));
  double total_wall = 0;
  for (double area : wl_area) total_wall += area;
  if (!(total_wall > 0)) return fail(result, check_no_wall, 0);
  for (const grid_check& check : grid_checks_before_defaults)
    if (check.fails()) return fail(result, check.code, check.blink_rows);
  if (required_cells(result)) return fail(result, check_required, row_span(row_scx, row_dlcf));
  for (const grid_check& check : grid_checks_after_defaults)
    if (check.fails()) return fail(result, check.code, check.blink_rows);
  const climate_rule_outcome climate = apply_climate_rules();
  if (climate.sub_code != 0) {
    result.sub_code = climate.sub_code;
    return fail(result, check_climate, climate.blink_rows);
  }
  return result;
}

void clear_refused_city() { std::memset(city_text, 0, sizeof city_text); }

// Takes U values from the texts, so written defaults and typed values count alike. WL AREA 100, GL
// AREA 20, WALL Uo 0.05 and Uof 0.5 give (0.05 x 80 + 0.5 x 20) / 100 = 0.14.
double combined_wall_u() {
  double transfer = 0;
  double wall = 0;
  for (const auto& column : wall_text) {
    const double wl = text_value(column[row_wl_area]);
    if (!(wl > 0)) continue;
    const double gl = text_value(column[row_gl_area]);
    transfer += text_value(column[row_wall_uo]) * (wl - gl) + text_value(column[row_uof]) * gl;
    wall += wl;
  }
  return wall > 0 ? transfer / wall : 0;
}

}  // namespace envelope
