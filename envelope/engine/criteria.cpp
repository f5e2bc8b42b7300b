/*
 * Works out the heating and cooling loads of the exterior wall twice, as designed and with
 * criteria derived from the city's climate, and leaves both sets of totals in p.results for the
 * verdict. For each used orientation, calculate prepares the design wall, runs its loads, rewrites
 * the same working values with the criteria and runs the loads again. The passes share the
 * project's grid numbers, so their order matters: HC is overwritten for the second pass and put
 * back after the loop. wall_passes only compares stored totals, so calculate must run first.
 */
#include "envelope/engine/criteria.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "console/text/lines.h"
#include "console/text/numbers.h"
#include "envelope/engine/loads.h"
#include "envelope/engine/project.h"
#include "envelope/tables/climate.h"
#include "envelope/tables/criteria_constants.h"

namespace envelope {

namespace {

template <typename T>
void zero(T (&values)[orientation_count]) {
  for (T& value : values) value = 0;
}

// criteria_wall adds to the averages with +=, so without this reset a second calculation would
// pile onto the first, or onto the criteria that prescriptive_check stores in some of the same
// fields.
void clear_criteria_sums(project& p) {
  p.results.crit_heat = p.results.crit_cool = p.results.crit_total = 0;
  p.results.avg_crit_wwr = p.results.avg_crit_sc = p.results.avg_crit_uof = p.results.avg_crit_wall_uo = 0;
  p.results.avg_crit_equip = p.results.avg_crit_lights = 0;
}

// The value as it reads back from its text with three decimals.
double three_decimals_by_text(double value) {
  // The width of 7 pads short numbers with leading blanks, which are trimmed before reading. If
  // the text does not read as a number, the value comes back unrounded.
  const std::string text = fmt::format(FMT_COMPILE("{:>7.3f}"), value);
  return con::read_number(con::trim_blanks(text), {.sign = true, .fraction = true}).value_or(value);
}

// The same value without the text: the text holds the thousandths n nearest
// the value, and reading it back gives the double nearest n / 1000, which is
// what the division gives while n is exact. The residual, rounded once by
// fma, is below one half only when n is the nearest; halves and values too
// large for exact thousandths go by the text.
double three_decimals(double value) {
  constexpr double exact_limit = 1e9;  // n stays far below 2^53
  // The negated comparison sends NaN, which compares false, to the text path too.
  if (!(std::fabs(value) < exact_limit)) return three_decimals_by_text(value);
  const double thousandths = std::nearbyint(value * 1000);
  // For 1.2344, n is 1234 and the residual 0.4, so the result is 1.234. For 0.0625 the product is
  // exactly 62.5 and the residual 0.5, a tie, which is left to the text.
  if (!(std::fabs(std::fma(value, 1000, -thousandths)) < 0.5)) return three_decimals_by_text(value);
  return thousandths / 1000;
}

}  // namespace

double criteria_shading_coefficient(double hdd65, double x) {
  if (hdd65 <= 3000) return x < 4000000 ? 0.85 - 8.75e-08 * x : 0.5;
  return x < 4000000 ? 0.85 - 1.25e-07 * x : 0.35;
}

double criteria_fenestration_u(const project& p, double hdd65) {
  const fenestration_set& set = p.fenestration_89 != 0 ? fenestration_89_set : fenestration_85;
  if (hdd65 < 3000) return set.mild;
  // At exactly 3000 the slope term is zero and the result is the base; at 5000 it is the base less
  // 2000 times the slope.
  if (hdd65 < 7500) return set.base - set.slope * (hdd65 - 3000);
  return set.cold;
}

double criteria_w1(double x) { return x < 8000000 ? 0.48 - 1.625e-08 * x : 0.34; }

double criteria_w2(double x) { return x < 8000000 ? 0.28 - 5e-09 * x : 0.24; }

double criteria_max_wwr(double hdd65) { return hdd65 < 4000 ? 0.4 - 2.5e-05 * hdd65 : 0.3; }

// The curve gives about 0.998 at 196, so it joins the fixed 1.0 closely. The branch also keeps pow
// away from an HDD65 of 0, where the negative exponent would give infinity.
double criteria_wall_u(double hdd65) { return hdd65 < 196 ? 1.0 : 42.787 * std::pow(hdd65, -0.712); }

// Lighting gives way and equipment stays whole. EQUIP above the limit would make the result
// negative, so prepare_design_wall caps EQUIP before calling this.
double lights_used(const project& p, int16_t o) {
  const double limit = p.orveca_edition != 0 ? lights_equip_limit_orveca : lights_equip_limit_zan;
  return p.lights[o] + p.equip[o] > limit ? limit - p.equip[o] : p.lights[o];
}

orientation_pass prepare_design_wall(project& p, int16_t o) {
  p.hc[o] = std::min(p.hc[o], hc_limit);
  p.equip[o] = std::min(p.equip[o], equip_limit);
  p.lights[o] = lights_used(p, o);
  orientation_pass pass;
  // A wall of 200 with 50 of glass, in a total of 800, has an area fraction of 0.25, a WWR of 0.25
  // and an opaque fraction of 0.75 * 0.25 = 0.1875. The wall area and the totals must be non-zero.
  pass.area_fraction = p.wl_area[o] / (p.total_glass_area + p.total_opaque_area);
  pass.opaque_u = p.wall_uo[o];
  const double wwr = p.gl_area[o] / p.wl_area[o];
  pass.wwr = wwr;
  pass.opaque_fraction = (1 - wwr) * pass.area_fraction;
  pass.overall_u = (1 - wwr) * p.wall_uo[o] + wwr * p.uof[o];
  pass.pf_eff = p.pf[o] < pf_floor ? 0.0 : std::min(p.pf[o], pf_limit);
  prepare_design_daylight(p, o, o == 0, pass);
  pass.ins_pos_cur = p.ins_pos[o];
  return pass;
}

criteria_climate criteria_climate_of(const project& p) {
  const climate_row& city = climate(p.city_index);
  const double hdd65 = city.hdd65;
  const double x = city.vs[vs_east_west] * city.cdd50;
  // The values are matched to the struct by position, so this order must follow the member order
  // in criteria_climate.
  return {criteria_shading_coefficient(hdd65, x), criteria_w1(x),        criteria_w2(x), criteria_max_wwr(hdd65),
          criteria_fenestration_u(p, hdd65),      criteria_wall_u(hdd65)};
}

// Must run after the design loads of o, because it overwrites their working values and the
// project's HC.
void criteria_wall(project& p, const criteria_climate& criteria, int16_t o, orientation_pass& pass) {
  p.results.crit_sc[o] = criteria.sc;
  const double w1 = criteria.w1;
  const double w2 = criteria.w2;
  p.results.crit_lights[o] = lights_used(p, o);
  // The window share slides from W1 without internal gains to W2 at gains of 3. With x =
  // 4,000,000, W1 is 0.415 and W2 is 0.26, so gains of 1.5 give 0.3375. An HDD65 of 3200 then caps
  // it at 0.32.
  double wwr_c = w1 - (p.results.crit_lights[o] + p.equip[o]) / 3 * (w1 - w2);
  if (!(wwr_c < criteria.wwr_max)) wwr_c = criteria.wwr_max;
  p.results.crit_uof[o] = criteria.uof;
  p.results.crit_wall_uo[o] = criteria.wall_uo;

  const double area_fraction = pass.area_fraction;
  pass.wwr = wwr_c;
  pass.opaque_u = p.results.crit_wall_uo[o];
  pass.opaque_fraction = (1 - wwr_c) * area_fraction;
  pass.overall_u = (1 - wwr_c) * p.results.crit_wall_uo[o] + wwr_c * p.results.crit_uof[o];
  pass.pf_mult_heat = pass.pf_mult_cool = 1;
  p.results.hc_saved[o] = p.hc[o];
  p.hc[o] = criteria_hc;
  pass.ea_heat = pass.ea_cool = p.results.crit_sc[o] * wwr_c;
  pass.gains_heat = pass.gains_cool = p.results.crit_lights[o] + p.equip[o];
  pass.ins_pos_cur = 0;

  // Every criterion is weighted by the whole wall's area fraction, even SC and Uof, which
  // design_averages weights by glass area. No division follows, since the fractions already carry
  // the total area.
  p.results.avg_crit_wwr += wwr_c * area_fraction;
  p.results.avg_crit_sc += p.results.crit_sc[o] * area_fraction;
  p.results.avg_crit_uof += p.results.crit_uof[o] * area_fraction;
  p.results.avg_crit_wall_uo += p.results.crit_wall_uo[o] * area_fraction;
  p.results.avg_crit_equip += p.equip[o] * area_fraction;
  p.results.avg_crit_lights += p.results.crit_lights[o] * area_fraction;
}

// Glass properties are weighted by glass area, WALL Uo and HC by opaque area, and the rest by wall
// area. Glass of 100 at SCx 0.5 and 300 at 0.9 averages (50 + 270) / 400 = 0.8.
double design_averages(project& p, const double (&hc_entered)[orientation_count],
                       const double (&lights_entered)[orientation_count],
                       const double (&equip_entered)[orientation_count]) {
  double sum_wl = 0, sum_gl = 0, sum_opaque = 0, sum_wl_squared = 0;
  double gl_sc = 0, gl_pf = 0, gl_vlt = 0, gl_uof = 0, gl_dlcf = 0;
  double opaque_wall_uo = 0, opaque_hc = 0;
  double wl_ins_pos = 0, wl_equip = 0, wl_lights = 0;
  for (int o = 0; o < orientation_count; ++o) {
    const double wl = p.wl_area[o], gl = p.gl_area[o], opaque = wl - gl;
    sum_wl += wl;
    sum_gl += gl;
    sum_opaque += opaque;
    sum_wl_squared += wl * wl;
    gl_sc += gl * p.scx[o];
    gl_pf += gl * p.pf[o];
    gl_vlt += gl * p.vlt[o];
    gl_uof += gl * p.uof[o];
    gl_dlcf += gl * p.dlcf[o];
    opaque_wall_uo += opaque * p.wall_uo[o];
    opaque_hc += opaque * hc_entered[o];
    wl_ins_pos += wl * p.ins_pos[o];
    wl_equip += wl * equip_entered[o];
    wl_lights += wl * lights_entered[o];
  }
  // Each average falls back to 0 when its weights sum to nothing, which avoids dividing by zero.
  const bool glass = sum_gl > 0, opaque = sum_opaque > 0, wall = sum_wl > 0;
  p.results.avg_sc = glass ? gl_sc / sum_gl : 0;
  p.results.avg_pf = glass ? gl_pf / sum_gl : 0;
  p.results.avg_vlt = glass ? gl_vlt / sum_gl : 0;
  p.results.avg_uof = glass ? gl_uof / sum_gl : 0;
  p.results.avg_dlcf = glass ? gl_dlcf / sum_gl : 0;
  p.results.avg_wall_uo = opaque ? opaque_wall_uo / sum_opaque : 0;
  p.results.avg_hc = opaque ? opaque_hc / sum_opaque : 0;
  p.results.avg_ins_pos = wall ? wl_ins_pos / sum_wl : 0;
  p.results.avg_equip = wall ? wl_equip / sum_wl : 0;
  p.results.avg_lights = wall ? wl_lights / sum_wl : 0;
  p.results.avg_wwr = wall ? sum_gl / sum_wl : 0;
  return wall ? sum_wl_squared / sum_wl : 0;
}

void round_totals(project& p) {
  // Each total is rounded on its own, so the parts need not add up: 1.0004 + 1.0004 shows as 1.000
  // and 1.000 with a total of 2.001.
  for (double* total : {&p.results.bldg_heat, &p.results.bldg_cool, &p.results.bldg_total, &p.results.crit_heat,
                        &p.results.crit_cool, &p.results.crit_total})
    *total = three_decimals(*total);
}

int16_t wall_passes(const project& p) {
  switch (p.code_char) {
    case 'B':
    case 'b':
    case ' ':
    // choose_field_value leaves this value in CODE after a key it refuses, so such a project is
    // judged by its totals.
    case '\0':
      return p.results.bldg_total < p.results.crit_total ? 1 : 0;
    case 'H':
    case 'h':
      return p.results.bldg_heat < p.results.crit_heat ? 1 : 0;
    case 'C':
    case 'c':
      return p.results.bldg_cool < p.results.crit_cool ? 1 : 0;
    default:
      return 0;
  }
}

void calculate(project& p, int16_t display, std::FILE* dump) {
  zero(p.results.crit_lights);
  zero(p.results.crit_sc);
  zero(p.results.crit_uof);
  zero(p.results.crit_wall_uo);
  zero(p.results.hc_saved);
  p.weighted_columns = 0;
  // Only the per-orientation criteria and weighted_columns are cleared by now; the totals and
  // averages keep their earlier values.
  if (p.checks_passed == 0) return;
  // The criteria sums start from nothing at every calculation.
  clear_criteria_sums(p);
  p.results.avg_lights = 0;
  // prepare_design_wall limits these three in place, so the entered values are copied first for
  // design_averages.
  double hc_entered[orientation_count], lights_entered[orientation_count], equip_entered[orientation_count];
  std::copy(std::begin(p.hc), std::end(p.hc), hc_entered);
  std::copy(std::begin(p.lights), std::end(p.lights), lights_entered);
  std::copy(std::begin(p.equip), std::end(p.equip), equip_entered);

  // What depends on the city alone is worked out once for all orientations.
  const climate_terms terms = climate_terms_of(p);
  const criteria_climate criteria = criteria_climate_of(p);
  // Walls alike in every orientation, as they often are, share their mass
  // corrections: those of the design and those of the criteria apart.
  wall_masses design_masses, criteria_masses;
  for (int16_t o = 0; o < orientation_count; ++o) {
    if (p.orient_used[o] != 1) continue;
    orientation_pass pass = prepare_design_wall(p, o);
    p.results.avg_lights += p.lights[o] * pass.area_fraction;
    orientation_loads(p, terms, 0, o, pass, design_masses.of(terms, p, o, pass), dump);
    criteria_wall(p, criteria, o, pass);
    orientation_loads(p, terms, 1, o, pass, criteria_masses.of(terms, p, o, pass), dump);
  }
  // This restores HC as limited, not as entered. An orientation the loop skipped gets the 0 that
  // hc_saved was cleared to.
  std::copy(std::begin(p.results.hc_saved), std::end(p.results.hc_saved), p.hc);
  p.weighted_columns = design_averages(p, hc_entered, lights_entered, equip_entered) != 0 ? 1 : 0;

  p.results.bldg_heat = p.results.bldg_cool = 0;
  for (int o = 0; o < orientation_count; ++o) {
    p.results.bldg_heat += p.results.heat_load[o];
    p.results.bldg_cool += p.results.cool_load[o];
  }
  p.results.bldg_total = p.results.bldg_heat + p.results.bldg_cool;
  p.results.crit_total = p.results.crit_cool + p.results.crit_heat;
  // Rounding comes last so that the sums above use full precision. Totals of 12.3461 and 12.3464
  // both become 12.346, and the strict comparison in wall_passes then fails the wall.
  if (display != 0) round_totals(p);
}

}  // namespace envelope
