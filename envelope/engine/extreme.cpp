/*
 * Switches the extreme-climate mode on and off and checks the wall in it against fixed limits
 * instead of calculated loads. Switching on remembers the CODE letter, forces "H" and leaves a
 * question pending, which confirming, cancelling or keeping a loaded project clears. Apart from
 * cancelling, these answers end in prescriptive_check, which rereads the grid texts and writes the
 * design averages and criteria into results.
 */
#include "envelope/engine/extreme.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/checks.h"
#include "envelope/engine/floor_area_class.h"
#include "envelope/engine/grid_values.h"
#include "envelope/engine/model.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/tables/climate.h"
#include "envelope/tables/extreme_limits.h"

namespace envelope {

int16_t extreme_entry_pending = 0;

namespace {

char code_before_extreme = ' ';

// Data entry check of the prescriptive check: flags the cells that need a
// value or must be 0. True when any cell was flagged.
bool flag_missing_data() {
  // A blank text and an entered 0 are told apart: with glass present, a typed fenestration U of 0
  // is accepted but a blank one is flagged. Without wall area, a leftover glass area or U value
  // flags the WL AREA cell instead.
  bool flagged = false;
  auto flag = [&flagged](int o, int row) {
    cell_flag[o][row] = 1;
    flagged = true;
  };
  for (int o = 0; o < orientation_count; ++o) {
    const auto& texts = wall_text[o];
    if (wl_area[o] > 0) {
      if (gl_area[o] > 0 && is_blank_text(texts[row_uof])) flag(o, row_uof);
      if (is_blank_text(texts[row_wall_uo])) flag(o, row_wall_uo);
      if (uof[o] != 0 && !(gl_area[o] > 0)) flag(o, row_gl_area);
    } else if (gl_area[o] != 0 || uof[o] != 0 || wall_uo[o] != 0) {
      flag(o, row_wl_area);
    }
  }
  return flagged;
}

double larger(double a, double b) { return a > b ? a : b; }

}  // namespace

// Acts only on a change of mode, so a repeated call cannot overwrite the remembered CODE with the
// forced "H". Switching off leaves CODE as it is.
void set_extreme_mode(int16_t on) {
  if (on && !extreme_climate) {
    extreme_climate = 1;
    code_before_extreme = code_char;
    code_char = 'H';
    extreme_entry_pending = 1;
  } else if (!on && extreme_climate) {
    extreme_climate = 0;
    extreme_entry_pending = 0;
  }
}

int16_t confirm_extreme_site() {
  extreme_entry_pending = 0;
  reset_project_data();
  return prescriptive_check();
}

void cancel_extreme_site() {
  extreme_entry_pending = 0;
  char number[8];
  std::snprintf(number, sizeof number, "%d", valid_city(previous_city) ? previous_city : 0);
  std::snprintf(city_text, sizeof city_text, "%.3s", number);
  code_char = code_before_extreme;
}

int16_t keep_loaded_extreme_site() {
  extreme_entry_pending = 0;
  return prescriptive_check();
}

void leave_extreme_mode() { results.avg_crit_wwr = results.avg_crit_uof = results.avg_crit_wall_uo = 0; }

int16_t prescriptive_check() {
  convert_grid_texts();
  // Flags from an earlier check would otherwise stay on cells that have since been filled in.
  std::memset(cell_flag, 0, sizeof cell_flag);
  if (flag_missing_data()) return 1;
  const wall_aggregates design = design_wall_aggregates();
  results.avg_wwr = design.wwr;
  results.avg_uof = design.uof;
  results.avg_wall_uo = design.wall_u;
  const floor_class_limits& limits = floor_limits();
  const double uof_limit = (orveca_edition || fenestration_89) ? fenestration_u_limit_89 : fenestration_u_limit_85;
  // When the combined transmittance is within its limit, single values may exceed theirs, so each
  // criterion is raised to the design value: a limit of 0.4 and a design of 0.5 give 0.5.
  if (combined_wall_u() <= limits.combined_u) {
    results.avg_crit_wwr = larger(limits.wwr, design.wwr);
    results.avg_crit_wall_uo = larger(limits.wall_uo, design.wall_u);
    results.avg_crit_uof = larger(uof_limit, design.uof);
  } else {
    results.avg_crit_wwr = limits.wwr;
    results.avg_crit_wall_uo = limits.wall_uo;
    results.avg_crit_uof = uof_limit;
  }
  return 0;
}

int16_t type_floor_area_class(char ch) {
  // The two tests must stay exclusive, or a blank would toggle the class and at once toggle it
  // back.
  if (floor_area_class[0] == large_floor_class && (ch == ' ' || ch == '<'))
    floor_area_class[0] = small_floor_class;
  else if (floor_area_class[0] == small_floor_class && (ch == ' ' || ch == '>'))
    floor_area_class[0] = large_floor_class;
  return prescriptive_check();
}

void prepare_extreme_other_requirements() {
  for (int16_t row : {roof_row, wall_adj_row, floor_row, below_grade_row}) update_other_row(row);
  std::snprintf(other_reqs.slab_depth_text, sizeof other_reqs.slab_depth_text, "%s", "48 in.");
  // The insulation position is replaced only together with a blank slab choice. The slab row is
  // updated last so that it follows these texts.
  if (is_blank_text(other_reqs.slab_heated_text)) {
    std::snprintf(other_reqs.slab_heated_text, sizeof other_reqs.slab_heated_text, "%s", "Unheated");
    std::snprintf(other_reqs.slab_position_text, sizeof other_reqs.slab_position_text, "%s", " Vertical ");
  }
  update_other_row(slab_row);
}

}  // namespace envelope
