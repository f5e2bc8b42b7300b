#include "envelope/engine/checks.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/check_tables.h"
#include "envelope/engine/city.h"
#include "envelope/engine/climate_rules.h"
#include "envelope/engine/code_letter.h"
#include "envelope/engine/field_rules.h"
#include "envelope/engine/grid_values.h"
#include "envelope/engine/project.h"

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

// Every grid check runs while no cell is flagged: a check that flags a cell
// fails the run. So what a check flags tells whether it failed.

// Flags the cells of orientation o in the rows of `rows`; true when any.
bool flag_rows(project& p, int o, uint16_t rows) {
  for (uint16_t left = rows; left != 0; left &= static_cast<uint16_t>(left - 1))
    p.cell_flag[o][std::countr_zero(left)] = 1;
  return rows != 0;
}

// Flags every cell of the rows in `rows` whose value breaks the rule, over
// the orientations `applies` selects; true when any.
template <typename Applies, typename Breaks>
bool flag_cells(project& p, uint16_t rows, Applies applies, Breaks breaks) {
  bool flagged = false;
  for (int o = 0; o < orientation_count; ++o) {
    if (!applies(o)) continue;
    uint16_t breaking = 0;
    for (uint16_t left = rows; left != 0; left &= static_cast<uint16_t>(left - 1)) {
      const int r = std::countr_zero(left);
      if (breaks(o, r)) breaking |= row_bit(r);
    }
    flagged = flag_rows(p, o, breaking) || flagged;
  }
  return flagged;
}

bool has_wall(const project& p, int o) { return p.wl_area[o] != 0; }

// A cell whose text is no number is out of range wherever it stands: it
// never counts as 0.
bool cells_not_numbers(project& p, const grid_conversion& conversion) {
  bool flagged = false;
  for (int o = 0; o < orientation_count; ++o) flagged = flag_rows(p, o, conversion.not_numbers[o]) || flagged;
  return flagged;
}

constexpr uint16_t glazing_rows =
    row_bit(row_scx) | row_bit(row_pf) | row_bit(row_vlt) | row_bit(row_uof) | row_bit(row_dlcf);

bool values_without_wall(project& p, const grid_conversion&) {
  return flag_cells(
      p, row_span(row_scx, row_dlcf), [&p](int o) { return !has_wall(p, o); },
      [&p](int o, int r) { return grid_value(p, o, r) != 0; });
}

bool glass_over_wall(project& p, const grid_conversion&) {
  return flag_cells(
      p, row_bit(row_wl_area) | row_bit(row_gl_area), [&p](int o) { return p.wl_area[o] < p.gl_area[o]; },
      [](int, int) { return true; });
}

bool glazing_without_glass(project& p, const grid_conversion&) {
  return flag_cells(
      p, glazing_rows, [&p](int o) { return has_wall(p, o) && p.gl_area[o] == 0; },
      [&p](int o, int r) { return grid_value(p, o, r) != 0; });
}

// The rows of the required cells of an orientation with glass or without.
constexpr uint16_t required_rows(bool glass) {
  uint16_t rows = 0;
  for (const grid_requirement& need : grid_requirements)
    if (!need.needs_glass || glass) rows |= row_bit(need.row);
  return rows;
}

// Writes the defaults into blank cells, then flags the blank required ones.
// The rows a loaded file lacked take no defaults: each of their cells is
// required until it is entered, and once none is left blank the rows no
// longer count as lacking.
bool required_cells(project& p, const grid_conversion& conversion, check_result& result) {
  bool lacking = false, flagged = false;
  for (int o = 0; o < orientation_count; ++o) {
    if (!has_wall(p, o)) continue;
    const bool glass = p.gl_area[o] > 0;
    for (const grid_default& d : grid_defaults) {
      if (!(conversion.blanks[o] & row_bit(d.row)) || (d.needs_glass && !glass) || d.row >= p.missing.first_grid_row)
        continue;
      std::memcpy(p.wall_text[o][d.row], d.text, cell_width + 1);
      set_grid_value(p, o, d.row, d.value);
      result.defaults_written[o] |= row_bit(d.row);
    }
    const auto still_blank = static_cast<uint16_t>(conversion.blanks[o] & ~result.defaults_written[o]);
    flagged = flag_rows(p, o, still_blank & required_rows(glass)) || flagged;
    for (int r = p.missing.first_grid_row; r < grid_rows; ++r)
      if (grid_cell_lacking(p, o, r)) {
        p.cell_flag[o][r] = 1;
        lacking = flagged = true;
      }
  }
  if (!lacking) p.missing.first_grid_row = grid_rows;
  return flagged;
}

// Row by row, so that each row's rule is looked up once.
bool values_out_of_range(project& p, const grid_conversion&) {
  bool flagged = false;
  for (int r = 0; r < grid_rows; ++r) {
    const field_rule& rule = rule_of(grid_field(r));
    if (!rule.ranged) continue;
    for (int o = 0; o < orientation_count; ++o) {
      if (!has_wall(p, o)) continue;
      const double value = grid_value(p, o, r);
      if (!(value >= rule.min && value <= rule.max)) {
        p.cell_flag[o][r] = 1;
        flagged = true;
      }
    }
  }
  return flagged;
}

// A decimal point followed by a digit in an INS POS text, as the conversion
// found it: a default written since has no point, nor had the blank text
// it replaced.
bool fractional_ins_pos(project& p, const grid_conversion& conversion) {
  return flag_cells(
      p, row_bit(row_ins_pos), [](int) { return true; },
      [&conversion](int o, int) { return (conversion.fractional_ins_pos >> o & 1) != 0; });
}

bool zero_u(project& p, const grid_conversion&) {
  return flag_cells(
      p, row_bit(row_uof) | row_bit(row_wall_uo), [&p](int o) { return p.wl_area[o] > 0; },
      [&p](int o, int) {
        const bool both_zero = p.uof[o] == 0 && p.wall_uo[o] == 0;
        const bool no_transfer = (p.wl_area[o] - p.gl_area[o]) * p.wall_uo[o] == 0 && p.gl_area[o] * p.uof[o] == 0;
        return both_zero || no_transfer;
      });
}

// The grid checks after the conversion, in their order.
struct grid_check {
  check_code code;
  uint16_t blink_rows;
  bool (*fails)(project&, const grid_conversion&);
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
void place_cursor_on_first_flag(const project& p, check_result& result) {
  result.cursor_row = first_grid_row;
  result.cursor_col = 10;
  for (int o = 0; o < orientation_count; ++o)
    for (int r = 0; r < grid_rows; ++r)
      if (p.cell_flag[o][r]) {
        result.cursor_row = static_cast<int16_t>(first_grid_row + r);
        result.cursor_col = static_cast<int16_t>(10 + 7 * o);
        return;
      }
}

check_result fail(project& p, check_result result, check_code code, uint16_t blink_rows) {
  result.code = code;
  result.blink_rows = blink_rows;
  p.checks_passed = 0;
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
    place_cursor_on_first_flag(p, result);
  }
  return result;
}

bool city_refused(project& p) {
  int16_t number = 0;
  if (parse_city_number(p.city_text, number) && within_range(input_field::city, number)) {
    p.city_index = number;
    return false;
  }
  p.city_index = 0;
  return true;
}

}  // namespace

grid_conversion convert_grid_texts(project& p) {
  grid_conversion conversion{};
  p.total_glass_area = 0;
  p.total_opaque_area = 0;
  for (int o = 0; o < orientation_count; ++o) {
    auto& texts = p.wall_text[o];
    double values[grid_rows];
    bool wall = false;
    for (int r = 0; r < grid_rows; ++r) {
      const cell_number cell = read_cell(texts[r]);
      values[r] = r == row_ins_pos ? std::min(cell.whole, static_cast<double>(INT16_MAX)) : cell.value;
      if (!cell.is_number) conversion.not_numbers[o] |= row_bit(r);
      if (cell.blank) conversion.blanks[o] |= row_bit(r);
      if (r == row_ins_pos && cell.fraction) conversion.fractional_ins_pos |= static_cast<uint8_t>(1u << o);
      // WL AREA comes first: the texts of a wall are padded as they are read.
      wall = wall || (r == row_wl_area && cell.value != 0);
      if (wall && cell.length < cell_width) std::memset(texts[r] + cell.length, ' ', cell_width - cell.length);
    }
    set_grid_values(p, o, values);
    p.results.heat_load[o] = p.results.cool_load[o] = p.results.total_load[o] = 0;
    p.total_glass_area += p.gl_area[o];
    p.total_opaque_area += p.wl_area[o] - p.gl_area[o];
    p.orient_used[o] = wall ? 1 : 0;
  }
  p.results.bldg_heat = p.results.bldg_cool = p.results.bldg_total = 0;
  p.results.crit_heat = p.results.crit_cool = p.results.crit_total = 0;
  return conversion;
}

void mark_wall_results_out_of_date(project& p) {
  for (int16_t& used : p.orient_used) used = 0;
}

check_result run_checks(project& p) {
  check_result result{};
  std::memset(p.cell_flag, 0, sizeof p.cell_flag);
  p.checks_passed = 1;
  if (city_refused(p)) return fail(p, result, check_city, 0);
  if (!valid_code(p)) return fail(p, result, check_code_letter, 0);
  const grid_conversion conversion = convert_grid_texts(p);
  if (cells_not_numbers(p, conversion)) return fail(p, result, check_range, row_span(row_wl_area, row_dlcf));
  double total_wall = 0;
  for (double area : p.wl_area) total_wall += area;
  if (!(total_wall > 0)) return fail(p, result, check_no_wall, 0);
  for (const grid_check& check : grid_checks_before_defaults)
    if (check.fails(p, conversion)) return fail(p, result, check.code, check.blink_rows);
  if (required_cells(p, conversion, result))
    return fail(p, result, check_required, row_span(std::min<int>(row_scx, p.missing.first_grid_row), row_dlcf));
  for (const grid_check& check : grid_checks_after_defaults)
    if (check.fails(p, conversion)) return fail(p, result, check.code, check.blink_rows);
  const climate_rule_outcome climate = apply_climate_rules(p);
  if (climate.sub_code != 0) {
    result.sub_code = climate.sub_code;
    return fail(p, result, check_climate, climate.blink_rows);
  }
  return result;
}

bool grid_cell_lacking(const project& p, int o, int r) {
  if (r < p.missing.first_grid_row || !is_blank_text(p.wall_text[o][r])) return false;
  const bool glazing = (glazing_rows & row_bit(r)) != 0;
  return text_value(p.wall_text[o][row_wl_area]) > 0 && (!glazing || text_value(p.wall_text[o][row_gl_area]) > 0);
}

void clear_refused_city(project& p) { std::memset(p.city_text, 0, sizeof p.city_text); }

double combined_wall_u(const project& p) {
  double transfer = 0;
  double wall = 0;
  for (const auto& column : p.wall_text) {
    const double wl = text_value(column[row_wl_area]);
    if (!(wl > 0)) continue;
    const double gl = text_value(column[row_gl_area]);
    transfer += text_value(column[row_wall_uo]) * (wl - gl) + text_value(column[row_uof]) * gl;
    wall += wl;
  }
  return wall > 0 ? transfer / wall : 0;
}

}  // namespace envelope
