/*
 * Tests the converted grid against the climate-dependent limits, first for the building as a whole
 * and then orientation by orientation. Each rule that fires goes through rule_run, which flags
 * cells in the project and gathers the outcome. The rules read the grid numbers while
 * combined_wall_u reads the cell texts, so conversion and defaults must be finished first. Flags
 * are only ever set here; run_checks clears them beforehand.
 */
#include "envelope/engine/climate_rules.h"

#include "envelope/engine/check_tables.h"
#include "envelope/engine/checks.h"
#include "envelope/engine/floor_area_class.h"
#include "envelope/engine/grid_values.h"
#include "envelope/engine/project.h"
#include "envelope/engine/wall_u_limits.h"
#include "envelope/tables/climate.h"
#include "envelope/tables/extreme_limits.h"

namespace envelope {

namespace {

class rule_run {
 public:
  project& p;
  climate_rule_outcome outcome{};

  // Records a rule that fired: its sub-code and its flagged row.
  void fire(climate_rule rule, int row) {
    // The sub-code is replaced while the rows accumulate. If the small-floor wall U rule (4) and
    // then the small-floor WWR rule (6) fire, sub_code ends as 6 but the wall Uo, WL AREA and GL
    // AREA rows all blink.
    outcome.sub_code = rule;
    outcome.blink_rows |= static_cast<uint16_t>(1u << row);
  }

  // A building-wide rule: when it holds, flags `row` of every orientation
  // whose value there is above `cell_limit`.
  bool building_rule(bool holds, climate_rule rule, int row, const double* values, double cell_limit) {
    // The decision rests on the building aggregate; the cell limit only selects which cells to
    // flag. A Uof cell also needs glass in its orientation.
    if (!holds) return false;
    for (int o = 0; o < orientation_count; ++o)
      if (p.wl_area[o] > 0 && values[o] > cell_limit && (row != row_uof || p.gl_area[o] > 0)) p.cell_flag[o][row] = 1;
    fire(rule, row);
    return true;
  }

  // The window-to-wall rules flag the wall and glass areas.
  void wwr_rule(bool holds, climate_rule rule) {
    // The ratio belongs to the whole building, so every orientation with wall area is flagged
    // instead of a single culprit.
    if (!holds) return;
    for (int o = 0; o < orientation_count; ++o) {
      if (!(p.wl_area[o] > 0)) continue;
      p.cell_flag[o][row_wl_area] = 1;
      if (p.gl_area[o] > 0) p.cell_flag[o][row_gl_area] = 1;
    }
    fire(rule, row_wl_area);
    fire(rule, row_gl_area);
  }

  void orientation_rule(bool holds, climate_rule rule, int o, int row) {
    if (!holds) return;
    p.cell_flag[o][row] = 1;
    fire(rule, row);
  }
};

}  // namespace

climate_rule_outcome apply_climate_rules(project& p) {
  const double hdd65 = climate(p.city_index).hdd65;
  // Orientations without wall area hold no glass or U values once the
  // earlier checks passed, so the design aggregates are the building's.
  const wall_aggregates sums = design_wall_aggregates(p);
  // A building within the combined transmittance limit is exempt from all the extreme rules, which
  // is the "unless" of their messages.
  const bool extreme = hdd65 > 15000 && !within_combined_limit(p, combined_wall_u(p));
  const double margin = building_limit_margin;
  rule_run run{p};

  // The two Uof rules exclude each other through fenestration_89, so at most one of them fires.
  if (!run.building_rule(extreme && sums.uof > fenestration_u_limit_85 + margin && !p.fenestration_89,
                         rule_extreme_uof_85, row_uof, p.uof, fenestration_u_limit_85))
    run.building_rule(extreme && sums.uof > fenestration_u_limit_89 + margin && p.fenestration_89, rule_extreme_uof_89,
                      row_uof, p.uof, fenestration_u_limit_89);
  // The margin widens only the comparison of the aggregate; cells are compared with the bare
  // limit.
  run.building_rule(extreme && sums.wall_u > large_floor_limits.wall_uo + margin && large_floor_area(p),
                    rule_extreme_wall_u_large, row_wall_uo, p.wall_uo, large_floor_limits.wall_uo);
  run.building_rule(extreme && sums.wall_u > small_floor_limits.wall_uo + margin && small_floor_area(p),
                    rule_extreme_wall_u_small, row_wall_uo, p.wall_uo, small_floor_limits.wall_uo);
  run.wwr_rule(extreme && sums.wwr > large_floor_limits.wwr + margin && large_floor_area(p), rule_extreme_wwr_large);
  run.wwr_rule(extreme && sums.wwr > small_floor_limits.wwr + margin && small_floor_area(p), rule_extreme_wwr_small);

  const bool glazed_heating = hdd65 > glazed_heating_hdd65 && sums.wwr > glazed_heating_wwr + margin;
  // Here a later orientation can replace the sub-code of an earlier one, and within one
  // orientation the Uof rule comes after the light-wall rule and wins. No glass test is needed for
  // Uof, because the earlier checks leave it at 0 where there is no glass.
  for (int o = 0; o < orientation_count; ++o) {
    // Both HDD65 comparisons with 15000 are strict, so this rule and the extreme rules never apply
    // to the same site.
    run.orientation_rule(hdd65 < 15000 && p.hc[o] < light_wall_hc && p.wall_uo[o] > hc_wall_u_limit(p, hdd65),
                         rule_light_wall_u, o, row_wall_uo);
    if (p.fenestration_89)
      run.orientation_rule(glazed_heating && p.uof[o] > glazed_uof_limit_89, rule_uof_89, o, row_uof);
    else
      run.orientation_rule(glazed_heating && p.uof[o] > glazed_uof_limit_85, rule_uof_85, o, row_uof);
  }
  return run.outcome;
}

}  // namespace envelope
