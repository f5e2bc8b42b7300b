/*
 * Handles sites in the extreme-climate mode, where the wall is held against fixed limits instead
 * of calculated loads. set_extreme_mode switches the mode and leaves an entry pending, which
 * confirming, cancelling or keeping a loaded project then settles. Most edits lead back to
 * prescriptive_check, which converts the grid texts, flags missing data and writes design averages
 * and criteria into the result fields that calculate also uses.
 */
#include "envelope/engine/extreme.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/checks.h"
#include "envelope/engine/floor_area_class.h"
#include "envelope/engine/grid_values.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/engine/project.h"
#include "envelope/tables/climate.h"
#include "envelope/tables/extreme_limits.h"

namespace envelope {

namespace {

// Data entry check of the prescriptive check: flags the cells that need a
// value or must be 0. True when any cell was flagged.
bool flag_missing_data(project& p) {
  bool flagged = false;
  auto flag = [&p, &flagged](int o, int row) {
    p.cell_flag[o][row] = 1;
    flagged = true;
  };
  for (int o = 0; o < orientation_count; ++o) {
    const auto& texts = p.wall_text[o];
    // A wall needs a WALL Uo, and a Uof once it has glass. Blankness is tested on the texts
    // because the number alone cannot tell an empty cell from a typed 0.
    if (p.wl_area[o] > 0) {
      if (p.gl_area[o] > 0 && is_blank_text(texts[row_uof])) flag(o, row_uof);
      if (is_blank_text(texts[row_wall_uo])) flag(o, row_wall_uo);
      if (p.uof[o] != 0 && !(p.gl_area[o] > 0)) flag(o, row_gl_area);
    } else if (p.gl_area[o] != 0 || p.uof[o] != 0 || p.wall_uo[o] != 0) {
      // Values without a wall area put the flag on WL AREA, the cell that has to be filled, not on
      // the values themselves.
      flag(o, row_wl_area);
    }
  }
  return flagged;
}

double larger(double a, double b) { return a > b ? a : b; }

}  // namespace

void set_extreme_mode(project& p, int16_t on) {
  // Acts only on a change of mode. Repeating "on" would otherwise save the forced 'H' as the
  // earlier CODE and lose the user's letter.
  if (on && !p.extreme_climate) {
    p.extreme_climate = 1;
    p.code_before_extreme = p.code_char;
    p.code_char = 'H';
    p.extreme_entry_pending = 1;
  } else if (!on && p.extreme_climate) {
    // CODE stays 'H' here; only cancel_extreme_site puts the earlier letter back.
    p.extreme_climate = 0;
    p.extreme_entry_pending = 0;
  }
}

int16_t confirm_extreme_site(project& p) {
  p.extreme_entry_pending = 0;
  reset_project_data(p);
  return prescriptive_check(p);
}

void cancel_extreme_site(project& p) {
  p.extreme_entry_pending = 0;
  char number[8];
  std::snprintf(number, sizeof number, "%d", valid_city(p.previous_city) ? p.previous_city : 0);
  std::snprintf(p.city_text, sizeof p.city_text, "%.3s", number);
  p.code_char = p.code_before_extreme;
}

int16_t keep_loaded_extreme_site(project& p) {
  p.extreme_entry_pending = 0;
  return prescriptive_check(p);
}

void leave_extreme_mode(project& p) {
  p.results.avg_crit_wwr = p.results.avg_crit_uof = p.results.avg_crit_wall_uo = 0;
}

int16_t prescriptive_check(project& p) {
  // The numbers must be fresh before flag_missing_data compares them with the texts.
  convert_grid_texts(p);
  std::memset(p.cell_flag, 0, sizeof p.cell_flag);
  if (flag_missing_data(p)) return 1;
  const wall_aggregates design = design_wall_aggregates(p);
  p.results.avg_wwr = design.wwr;
  p.results.avg_uof = design.uof;
  p.results.avg_wall_uo = design.wall_u;
  const floor_class_limits& limits = floor_limits(p);
  // Either setting selects the 89 limit here, whereas criteria_fenestration_u looks at
  // fenestration_89 alone.
  const double uof_limit = (p.orveca_edition || p.fenestration_89) ? fenestration_u_limit_89 : fenestration_u_limit_85;
  // A wall that meets the combined U may exceed a single limit, so each criterion is raised to the
  // design value where that is larger: a WWR limit of 0.2 with a design of 0.25 shows 0.25.
  // Otherwise the plain limits stand.
  if (combined_wall_u(p) <= limits.combined_u) {
    p.results.avg_crit_wwr = larger(limits.wwr, design.wwr);
    p.results.avg_crit_wall_uo = larger(limits.wall_uo, design.wall_u);
    p.results.avg_crit_uof = larger(uof_limit, design.uof);
  } else {
    p.results.avg_crit_wwr = limits.wwr;
    p.results.avg_crit_wall_uo = limits.wall_uo;
    p.results.avg_crit_uof = uof_limit;
  }
  return 0;
}

int16_t type_floor_area_class(project& p, char ch) {
  // The else keeps a blank from switching the class and straight back again.
  if (p.floor_area_class[0] == large_floor_class && (ch == ' ' || ch == '<'))
    p.floor_area_class[0] = small_floor_class;
  else if (p.floor_area_class[0] == small_floor_class && (ch == ' ' || ch == '>'))
    p.floor_area_class[0] = large_floor_class;
  return prescriptive_check(p);
}

void prepare_extreme_other_requirements(project& p) {
  for (int16_t row : {roof_row, wall_adj_row, floor_row, below_grade_row}) update_other_row(p, row);
  std::snprintf(p.other_reqs.slab_depth_text, sizeof p.other_reqs.slab_depth_text, "%s", "48 in.");
  // Only an unchosen slab gets these defaults; one already chosen keeps its position. The padded
  // texts match the forms listed in the field rules.
  if (is_blank_text(p.other_reqs.slab_heated_text)) {
    std::snprintf(p.other_reqs.slab_heated_text, sizeof p.other_reqs.slab_heated_text, "%s", "Unheated");
    std::snprintf(p.other_reqs.slab_position_text, sizeof p.other_reqs.slab_position_text, "%s", " Vertical ");
  }
  // Comes last because the slab criterion depends on the depth, heating and position texts set
  // above.
  update_other_row(p, slab_row);
}

}  // namespace envelope
