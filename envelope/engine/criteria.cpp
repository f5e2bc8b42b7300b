/*
 * Computes the loads of the entered wall and of a criteria wall in the same city, then derives
 * averages, totals and a verdict from them. For each used orientation, calculate limits the grid
 * numbers, runs the design loads, turns the same working values into those of the criteria wall
 * and runs the loads again. That order matters, because criteria_wall overwrites HC in the grid
 * and takes its area fraction from the design pass. wall_passes then compares the totals left in
 * results.
 */
#include "envelope/engine/criteria.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "console/text/format.h"
#include "console/text/lines.h"
#include "console/text/numbers.h"
#include "envelope/engine/loads.h"
#include "envelope/engine/model.h"
#include "envelope/tables/climate.h"
#include "envelope/tables/criteria_constants.h"

namespace envelope {

int16_t weighted_columns = 0;

namespace {

template <typename T>
void zero(T (&values)[orientation_count]) {
  for (T& value : values) value = 0;
}

void clear_criteria_sums() {
  results.crit_heat = results.crit_cool = results.crit_total = 0;
  results.avg_crit_wwr = results.avg_crit_sc = results.avg_crit_uof = results.avg_crit_wall_uo = 0;
  results.avg_crit_equip = results.avg_crit_lights = 0;
}

// 12.34567 prints as " 12.346" and reads back as 12.346. A text that cannot be read leaves the
// value unrounded.
double three_decimals(double value) {
  const std::string text = con::format("%7.3lf", value);
  return con::read_number(con::trim_blanks(text), {.sign = true, .fraction = true}).value_or(value);
}

}  // namespace

// Each sloped line meets its constant at X = 4,000,000: 0.85 - 0.35 = 0.5 up to 3000 HDD65 and
// 0.85 - 0.5 = 0.35 above.
double criteria_shading_coefficient(double hdd65, double x) {
  if (hdd65 <= 3000) return x < 4000000 ? 0.85 - 8.75e-08 * x : 0.5;
  return x < 4000000 ? 0.85 - 1.25e-07 * x : 0.35;
}

double criteria_fenestration_u(double hdd65) {
  const fenestration_set& set = fenestration_89 != 0 ? fenestration_89_set : fenestration_85;
  if (hdd65 < 3000) return set.mild;
  if (hdd65 < 7500) return set.base - set.slope * (hdd65 - 3000);
  return set.cold;
}

double criteria_w1(double x) { return x < 8000000 ? 0.48 - 1.625e-08 * x : 0.34; }

double criteria_w2(double x) { return x < 8000000 ? 0.28 - 5e-09 * x : 0.24; }

double criteria_max_wwr(double hdd65) { return hdd65 < 4000 ? 0.4 - 2.5e-05 * hdd65 : 0.3; }

// The power curve is about 0.998 at 196 HDD65 and grows without bound towards 0, so warmer sites
// get the fixed 1.0.
double criteria_wall_u(double hdd65) { return hdd65 < 196 ? 1.0 : 42.787 * std::pow(hdd65, -0.712); }

double lights_used(int16_t o) {
  const double limit = orveca_edition != 0 ? lights_equip_limit_orveca : lights_equip_limit_zan;
  return lights[o] + equip[o] > limit ? limit - equip[o] : lights[o];
}

// WL AREA of o must not be zero, since WWR divides by it. EQUIP is limited before LIGHTS because
// lights_used subtracts EQUIP from the shared limit, and both come before the daylight step, which
// computes the gains from them.
orientation_pass prepare_design_wall(int16_t o) {
  hc[o] = std::min(hc[o], hc_limit);
  equip[o] = std::min(equip[o], equip_limit);
  lights[o] = lights_used(o);
  orientation_pass pass;
  pass.area_fraction = wl_area[o] / (total_glass_area + total_opaque_area);
  pass.opaque_u = wall_uo[o];
  const double wwr = gl_area[o] / wl_area[o];
  pass.wwr = wwr;
  pass.opaque_fraction = (1 - wwr) * pass.area_fraction;
  pass.overall_u = (1 - wwr) * wall_uo[o] + wwr * uof[o];
  pass.pf_eff = pf[o] < pf_floor ? 0.0 : std::min(pf[o], pf_limit);
  // Needs wwr and pf_eff of the pass. Only orientation 0 takes the north overhang multipliers
  // here; the diagonals next to north get theirs again in each of their passes.
  prepare_design_daylight(o, o == 0, pass);
  pass.ins_pos_cur = ins_pos[o];
  return pass;
}

void criteria_wall(int16_t o, orientation_pass& pass) {
  const climate_row& city = climate(city_index);
  const double hdd65 = city.hdd65;
  // X takes the east/west solar value for every orientation, so the criteria differ between
  // orientations only through LIGHTS and EQUIP.
  const double x = city.vs[vs_east_west] * city.cdd50;
  results.crit_sc[o] = criteria_shading_coefficient(hdd65, x);
  const double w1 = criteria_w1(x);
  const double w2 = criteria_w2(x);
  const double wwr_max = criteria_max_wwr(hdd65);
  results.crit_lights[o] = lights_used(o);
  // The criteria WWR slides from W1 without internal gains to W2 at LIGHTS + EQUIP = 3. X =
  // 4,000,000 gives W1 0.415 and W2 0.26, and gains of 1.5 then give 0.3375. That stands at 2000
  // HDD65, where the limit is 0.35, but becomes 0.3 from 4000 HDD65 on.
  double wwr_c = w1 - (results.crit_lights[o] + equip[o]) / 3 * (w1 - w2);
  if (!(wwr_c < wwr_max)) wwr_c = wwr_max;
  results.crit_uof[o] = criteria_fenestration_u(hdd65);
  results.crit_wall_uo[o] = criteria_wall_u(hdd65);

  const double area_fraction = pass.area_fraction;
  pass.wwr = wwr_c;
  pass.opaque_u = results.crit_wall_uo[o];
  pass.opaque_fraction = (1 - wwr_c) * area_fraction;
  pass.overall_u = (1 - wwr_c) * results.crit_wall_uo[o] + wwr_c * results.crit_uof[o];
  pass.pf_mult_heat = pass.pf_mult_cool = 1;
  // The mass corrections read HC from the grid, so the design value is set aside here and
  // calculate puts it back after its loop.
  results.hc_saved[o] = hc[o];
  hc[o] = criteria_hc;
  pass.ea_heat = pass.ea_cool = results.crit_sc[o] * wwr_c;
  pass.gains_heat = pass.gains_cool = results.crit_lights[o] + equip[o];
  // Position 0 turns both mass corrections off for the criteria pass.
  pass.ins_pos_cur = 0;

  results.avg_crit_wwr += wwr_c * area_fraction;
  results.avg_crit_sc += results.crit_sc[o] * area_fraction;
  results.avg_crit_uof += results.crit_uof[o] * area_fraction;
  results.avg_crit_wall_uo += results.crit_wall_uo[o] * area_fraction;
  results.avg_crit_equip += equip[o] * area_fraction;
  results.avg_crit_lights += results.crit_lights[o] * area_fraction;
}

// Glass inputs are weighted by glass area, wall U and HC by opaque area, the others by wall area;
// a kind of area that is absent gives 0. Wall areas of 100 and 300 return 100000 / 400 = 250.
double design_averages(const double (&hc_entered)[orientation_count], const double (&lights_entered)[orientation_count],
                       const double (&equip_entered)[orientation_count]) {
  double sum_wl = 0, sum_gl = 0, sum_opaque = 0, sum_wl_squared = 0;
  double gl_sc = 0, gl_pf = 0, gl_vlt = 0, gl_uof = 0, gl_dlcf = 0;
  double opaque_wall_uo = 0, opaque_hc = 0;
  double wl_ins_pos = 0, wl_equip = 0, wl_lights = 0;
  for (int o = 0; o < orientation_count; ++o) {
    const double wl = wl_area[o], gl = gl_area[o], opaque = wl - gl;
    sum_wl += wl;
    sum_gl += gl;
    sum_opaque += opaque;
    sum_wl_squared += wl * wl;
    gl_sc += gl * scx[o];
    gl_pf += gl * pf[o];
    gl_vlt += gl * vlt[o];
    gl_uof += gl * uof[o];
    gl_dlcf += gl * dlcf[o];
    opaque_wall_uo += opaque * wall_uo[o];
    opaque_hc += opaque * hc_entered[o];
    wl_ins_pos += wl * ins_pos[o];
    wl_equip += wl * equip_entered[o];
    wl_lights += wl * lights_entered[o];
  }
  const bool glass = sum_gl > 0, opaque = sum_opaque > 0, wall = sum_wl > 0;
  results.avg_sc = glass ? gl_sc / sum_gl : 0;
  results.avg_pf = glass ? gl_pf / sum_gl : 0;
  results.avg_vlt = glass ? gl_vlt / sum_gl : 0;
  results.avg_uof = glass ? gl_uof / sum_gl : 0;
  results.avg_dlcf = glass ? gl_dlcf / sum_gl : 0;
  results.avg_wall_uo = opaque ? opaque_wall_uo / sum_opaque : 0;
  results.avg_hc = opaque ? opaque_hc / sum_opaque : 0;
  results.avg_ins_pos = wall ? wl_ins_pos / sum_wl : 0;
  results.avg_equip = wall ? wl_equip / sum_wl : 0;
  results.avg_lights = wall ? wl_lights / sum_wl : 0;
  results.avg_wwr = wall ? sum_gl / sum_wl : 0;
  return wall ? sum_wl_squared / sum_wl : 0;
}

// Each total is rounded on its own, so it can differ from the sum of its rounded parts: 1.0004 +
// 1.0004 becomes 2.001 beside two parts of 1.000.
void round_totals() {
  for (double* total : {&results.bldg_heat, &results.bldg_cool, &results.bldg_total, &results.crit_heat,
                        &results.crit_cool, &results.crit_total})
    *total = three_decimals(*total);
}

// On rounded totals, 12.3451 against 12.3454 compares as equal and fails.
int16_t wall_passes() {
  switch (code_char) {
    case 'B':
    case 'b':
    case ' ':
    case '\0':
      return results.bldg_total < results.crit_total ? 1 : 0;
    case 'H':
    case 'h':
      return results.bldg_heat < results.crit_heat ? 1 : 0;
    case 'C':
    case 'c':
      return results.bldg_cool < results.crit_cool ? 1 : 0;
    default:
      return 0;
  }
}

void calculate(int16_t display) {
  zero(results.crit_lights);
  zero(results.crit_sc);
  zero(results.crit_uof);
  zero(results.crit_wall_uo);
  zero(results.hc_saved);
  weighted_columns = 0;
  // Returning here leaves the loads and totals of the previous run in results; only the arrays
  // above and weighted_columns have been cleared.
  if (checks_passed == 0) return;
  // The criteria sums start from nothing at every calculation.
  clear_criteria_sums();
  results.avg_lights = 0;
  double hc_entered[orientation_count], lights_entered[orientation_count], equip_entered[orientation_count];
  // Copied before the loop, because prepare_design_wall cuts these numbers in the grid while the
  // averages need them as entered.
  std::copy(std::begin(hc), std::end(hc), hc_entered);
  std::copy(std::begin(lights), std::end(lights), lights_entered);
  std::copy(std::begin(equip), std::end(equip), equip_entered);

  for (int16_t o = 0; o < orientation_count; ++o) {
    if (orient_used[o] != 1) continue;
    orientation_pass pass = prepare_design_wall(o);
    results.avg_lights += lights[o] * pass.area_fraction;
    orientation_loads(0, o, pass);
    criteria_wall(o, pass);
    orientation_loads(1, o, pass);
  }
  // hc_saved was filled after limiting, so the grid ends up with the limited HC, and with 0 for
  // orientations the loop skipped.
  std::copy(std::begin(results.hc_saved), std::end(results.hc_saved), hc);
  weighted_columns = design_averages(hc_entered, lights_entered, equip_entered) != 0 ? 1 : 0;

  results.bldg_heat = results.bldg_cool = 0;
  for (int o = 0; o < orientation_count; ++o) {
    results.bldg_heat += results.heat_load[o];
    results.bldg_cool += results.cool_load[o];
  }
  results.bldg_total = results.bldg_heat + results.bldg_cool;
  results.crit_total = results.crit_cool + results.crit_heat;
  if (display != 0) round_totals();
}

}  // namespace envelope
