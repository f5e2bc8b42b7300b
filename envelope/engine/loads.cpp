/*
 * Evaluates regression sums for the heating and cooling loads of a wall orientation and stores
 * them in the project's results. climate_terms_of comes first, and its result feeds both the wall
 * mass corrections and orientation_loads. The latter runs one pass for a cardinal orientation and
 * averages two for a diagonal one. In each pass component_pass multiplies coefficient sums by
 * area, U and mass factors and writes the clamped totals into a slot of heat_load and cool_load.
 * Those slots are also the cardinal orientations' own results, so they are saved and restored
 * around passes whose output belongs elsewhere.
 */
#include "envelope/engine/loads.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

#include "envelope/engine/load_dump.h"
#include "envelope/engine/load_terms.h"
#include "envelope/engine/project.h"
#include "envelope/tables/climate.h"
#include "envelope/tables/load_coefficients.h"

namespace envelope {

namespace {

constexpr double daylight_wwr_limit = 0.65;  // WWR above this adds no daylight
constexpr double daylight_x_limit = 0.22;    // above this the fraction is the maximum
constexpr double daylight_max = 0.647;
constexpr double mass_u_min = 0.05, mass_u_max = 0.4;  // wall U range of the mass fits
constexpr double mass_hc_max = 20;
constexpr double exponent_limit = 88;  // keeps exp() finite in single precision too
constexpr double inverse_0_7 = 1.4285714285714286;

// One pass: the cardinal column of the coefficients, the climate group of
// the solar value and the 1-based slot that receives the result.
struct pass_setting {
  int16_t cardinal, climate_group, slot;
};
// Slot minus one is the cardinal's own orientation index (0, 2, 4, 6), so a cardinal design pass
// leaves its result in its final place. East and west share a climate group but not a coefficient
// column.
constexpr pass_setting north_pass{1, 1, 1}, east_pass{2, 3, 3}, south_pass{3, 2, 5}, west_pass{4, 3, 7};

struct orientation_passes {
  pass_setting first, second;
  bool diagonal;
};
// Indexed clockwise from north, so the odd entries are the diagonals: index 3 is SE and averages a
// south and an east pass.
constexpr orientation_passes passes_of[orientation_count] = {
    {north_pass, {}, false}, {north_pass, east_pass, true}, {east_pass, {}, false}, {south_pass, east_pass, true},
    {south_pass, {}, false}, {south_pass, west_pass, true}, {west_pass, {}, false}, {west_pass, north_pass, true},
};

// The parabola peaks near x = 0.2205 at about 0.647, so past the limit the fraction is held there
// instead of falling again. x_tested only picks the branch; the curve itself uses x.
double daylight_fraction(double x, double x_tested) {
  return x_tested > daylight_x_limit ? daylight_max : 5.871 * x - 13.311 * x * x;
}

// Overhang multipliers of the shading coefficient for the projection factor used.
void set_projection_multipliers(bool north, orientation_pass& pass) {
  const double p = pass.pf_eff;
  if (north) {
    pass.pf_mult_heat = 1 - 0.3 * p;
    pass.pf_mult_cool = 1 - 0.4 * p;
  } else {
    // With p = 0.5 these give about 0.620 and 0.518, against 0.85 and 0.80 in the north; p = 0
    // gives 1 in both branches, no overhang effect.
    pass.pf_mult_heat = 1 - 0.986 * p + 0.4513 * p * p;
    pass.pf_mult_cool = 1 - 1.4877 * p + 1.0489 * p * p;
  }
}

// Needs wwr and pf_eff already set in the pass. The order inside is fixed: multipliers first, then
// apertures and daylight, then the gains that use the daylight fractions.
void set_daylight_and_gains(const project& p, int16_t o, bool north, bool test_unlimited_wwr, orientation_pass& pass) {
  set_projection_multipliers(north, pass);
  const double wwr = pass.wwr;
  pass.ea_heat = p.scx[o] * pass.pf_mult_heat * wwr;
  pass.ea_cool = p.scx[o] * pass.pf_mult_cool * wwr;
  const double daylight_wwr = std::min(wwr, daylight_wwr_limit);
  const double x_heat = p.vlt[o] * pass.pf_mult_heat * daylight_wwr;
  const double x_cool = p.vlt[o] * pass.pf_mult_cool * daylight_wwr;
  // The choice matters only above the WWR limit. With VLT 0.3, multiplier 1 and WWR 0.8, x is
  // 0.195 but the unlimited product is 0.24: testing the latter gives 0.647, testing x gives about
  // 0.639 from the curve.
  const double tested_heat = test_unlimited_wwr ? p.vlt[o] * pass.pf_mult_heat * wwr : x_heat;
  const double tested_cool = test_unlimited_wwr ? p.vlt[o] * pass.pf_mult_cool * wwr : x_cool;
  pass.daylight_heat = daylight_fraction(x_heat, tested_heat);
  pass.daylight_cool = daylight_fraction(x_cool, tested_cool);
  // Daylight reduces the lighting part only. With dlcf 1, fraction 0.5, lights 1.5 and equipment
  // 0.5 the gains are 0.5 * 1.5 + 0.5 = 1.25.
  pass.gains_heat = (1 - p.dlcf[o] * pass.daylight_heat) * p.lights[o] + p.equip[o];
  pass.gains_cool = (1 - p.dlcf[o] * pass.daylight_cool) * p.lights[o] + p.equip[o];
}

// exp(-e) with -e kept within +-88.
double limited_exp(double e) { return std::exp(std::clamp(-e, -exponent_limit, exponent_limit)); }

// The common frame of both corrections: limits, and the HC = 1 case that has
// no mass effect (the criteria wall has no insulation position either).
bool start_mass_correction(const project& p, int16_t o, int16_t ins_pos_cur, mass_correction& m) {
  // Clearing everything first makes the correction 0 for a wall that returns false here.
  m = {};
  m.u = std::clamp(p.wall_uo[o], mass_u_min, mass_u_max);
  m.hc = std::min(p.hc[o], mass_hc_max);
  // A true result also guarantees that the position minus one is a valid column, 0 to 2, of the
  // coefficient arrays.
  return m.hc != 1.0 && ins_pos_cur >= 1 && ins_pos_cur <= 3;
}

// (P2 + U P3 - P4 / (1 + X (P5 + U P6))) (1 - exp(-P1 (HC - 1))) / 0.7
void finish_mass_correction(mass_correction& m) {
  const double* p = m.p;
  // The array is 0-based, so p[7] and p[6] are P8 and P7: e = (P8 U^2 + P7) (HC - 1), and X in the
  // formula above is exp(-e). The closing factor of that formula is 0 at HC = 1, which agrees with
  // the 0 left by the early exit.
  const double e = (p[7] * m.u * m.u + p[6]) * (m.hc - 1);
  const double x = limited_exp(e);
  m.value =
      (p[1] + m.u * p[2] - p[3] / (1 + x * (p[4] + m.u * p[5]))) * (1 - std::exp(-p[0] * (m.hc - 1))) * inverse_0_7;
}

// The first row of component c in the component table.
constexpr int first_row(int c) {
  // Adding up the counts of the earlier components works only while the table keeps its rows
  // grouped by component, in the order of the component numbers.
  int row = 0;
  for (int k = 0; k < c; ++k) row += component_row_counts[k];
  return row;
}

// The terms of a pass: the climate terms of its solar group, worked out
// once per calculation, and those of its own inputs.
struct pass_terms {
  // Both members are references, so the arrays must outlive this struct.
  const double (&climate)[term_count];
  const double (&pass)[term_count];
};

// The term of row `Row` of the component table, from the array that holds it.
template <int Row>
double row_term(const pass_terms& terms) {
  // The row is a template argument, so the array is chosen at compile time and the sums carry no
  // branch per term.
  constexpr load_term term = component_table[Row].term;
  if constexpr (is_climate_term(term))
    return terms.climate[term];
  else
    return terms.pass[term];
}

// The sum of component C over its rows in table order, for coefficient
// column col, written out row by row.
template <int C, int... K>
double rows_sum(int col, const pass_terms& terms, std::integer_sequence<int, K...>) {
  constexpr int begin = first_row(C);
  // The comma fold below runs left to right, so the additions round as a plain loop in table order
  // would. Reordering rows can change the last digits of a load.
  double sum = 0;
  ((sum += component_table[begin + K].coefficient[col] * row_term<begin + K>(terms)), ...);
  return sum;
}

// A component whose every term is a climate term: the same in every pass of
// a cardinal direction with the same solar group.
constexpr bool climate_only(int c) {
  // A single pass term is enough to disqualify the component; one without rows would count as
  // climate-only.
  for (int row = first_row(c); row < first_row(c) + component_row_counts[c]; ++row)
    if (!is_climate_term(component_table[row].term)) return false;
  return true;
}

enum class components { climate_only, pass_dependent, every };

constexpr bool selected(components which, int c) {
  // For the two partial choices this compares two truth values: pass_dependent makes the left side
  // false, which matches exactly the components that are not climate-only. Together the two
  // choices cover each component once.
  return which == components::every || (which == components::climate_only) == climate_only(c);
}

// The sums of the components `Which` selects; the others are left as they are.
template <components Which, int C>
void sum_component(int col, const pass_terms& terms, double (&sums)[component_count]) {
  if constexpr (selected(Which, C))
    sums[C] = rows_sum<C>(col, terms, std::make_integer_sequence<int, component_row_counts[C]>{});
}

template <components Which, int... C>
void sum_components(int col, const pass_terms& terms, double (&sums)[component_count],
                    std::integer_sequence<int, C...>) {
  (sum_component<Which, C>(col, terms, sums), ...);
}

template <components Which>
void sum_components(int col, const pass_terms& terms, double (&sums)[component_count]) {
  sum_components<Which>(col, terms, sums, std::make_integer_sequence<int, component_count>{});
}

term_inputs pass_term_inputs(const climate_row& city, double vs, const orientation_pass& pass) {
  // The values are positional and all doubles, so a swapped pair would still compile; keep them in
  // the member order of term_inputs.
  return {city.hdd65, city.hdd50,   city.cdd65,   city.cdd50,      city.cdh80,      city.dr,
          vs,         pass.ea_heat, pass.ea_cool, pass.gains_heat, pass.gains_cool, pass.overall_u};
}

// The climate-only sums of one cardinal direction with its own solar group.
climate_sums climate_sums_of(const double (&climate_values)[term_count], const pass_setting& setting) {
  climate_sums fixed;
  fixed.climate_group = setting.climate_group;
  // Climate-only components read no pass term.
  sum_components<components::climate_only>(setting.cardinal - 1, {climate_values, climate_values}, fixed.sums);
  return fixed;
}

double slot_heat(const project& p, int16_t slot) { return p.results.heat_load[slot - 1]; }
double slot_cool(const project& p, int16_t slot) { return p.results.cool_load[slot - 1]; }

struct slot_copy {
  double heat, cool;
};

// Slots are 1-based here as in the pass settings; the accessors subtract the one.
slot_copy save_slot(const project& p, int16_t slot) { return {slot_heat(p, slot), slot_cool(p, slot)}; }

void restore_slot(project& p, int16_t slot, const slot_copy& copy) {
  p.results.heat_load[slot - 1] = copy.heat;
  p.results.cool_load[slot - 1] = copy.cool;
}

// Runs one pass and returns its clamped loads as left in the slot.
slot_copy run_pass(project& p, const climate_terms& terms, int16_t criteria, int16_t o, const pass_setting& setting,
                   orientation_pass& pass, const wall_mass& mass, std::FILE* dump) {
  // These three fields come before the daylight step, which reads result_slot to choose the
  // overhang formulas, and before component_pass, which indexes with all of them.
  pass.cardinal = setting.cardinal;
  pass.climate_group = setting.climate_group;
  pass.result_slot = setting.slot;
  // NE and NW pair a north pass with an east or west one, and the two use different overhang
  // formulas, so each pass needs its own apertures and gains. SE and SW have no north pass and
  // keep the values prepared beforehand, as does the criteria wall.
  if (criteria == 0 && (o == 1 || o == 7)) daylight_and_shading(p, o, pass);
  component_pass(p, terms, o, pass, mass, dump);
  return save_slot(p, setting.slot);
}

}  // namespace

void prepare_design_daylight(const project& p, int16_t o, bool north, orientation_pass& pass) {
  set_daylight_and_gains(p, o, north, true, pass);
}

void daylight_and_shading(const project& p, int16_t o, orientation_pass& pass) {
  set_daylight_and_gains(p, o, pass.result_slot == 1, false, pass);
}

climate_terms climate_terms_of(const project& p) {
  const climate_row& city = climate(p.city_index);
  climate_terms terms;
  // For climate values of 0 or more, a and h are at least 2 and b at least 1, so the divisions,
  // roots and logarithms below are well defined. CDH80 10,000 gives a = 3, a daily range of 20
  // gives b = 3, and HDD65 5,000 gives h = 52.
  const double a = 0.0001 * city.cdh80 + 2.0;
  const double b = 0.1 * city.dr + 1.0;
  terms.cool_a = a;
  terms.cool_b = b;
  const double b2a2 = b * b * a * a;
  const double sqrt_b = std::sqrt(b);
  const double log_a = std::log(a);
  const double h = 0.01 * city.hdd65 + 2.0;
  terms.heat_a = h;
  const double sqrt_h = std::sqrt(h);
  const double log_h = std::log(h);
  for (int col = 0; col < 3; ++col) {
    // Column col belongs to insulation position col + 1. Rows 0 to 21 of the table feed the
    // cooling coefficients and rows 22 to 39 the heating ones; entry k of each result is
    // coefficient k + 1.
    auto M = [col](int k) { return mass_table[k][col]; };
    double* cp = terms.cool_p[col];
    cp[0] = M(4);
    cp[1] = M(15) / b2a2 + M(14) / (b * b * b) + M(16);
    cp[2] = M(2) / (sqrt_b * a * a) + M(1) * (b * b * b) + M(0) / (a * a * a) + M(3);
    cp[3] = M(11) / b2a2 + M(12) / (b * b * b) + M(13);
    cp[4] = M(17);
    cp[5] = M(5) * log_a * sqrt_b + M(6);
    cp[6] = M(18) / b2a2 + M(20) * a * a / sqrt_b + M(19) / (b * a) + M(21);
    cp[7] = M(7) / b2a2 + M(9) * a * a / sqrt_b + M(8) / (b * a) + M(10);
    double* hp = terms.heat_p[col];
    hp[0] = M(27);
    hp[1] = M(35) * log_h + M(36);
    hp[2] = (M(22) * h + M(23)) * h * h + M(25) * sqrt_h + M(24) / sqrt_h + M(26);
    hp[3] = M(33) / (h * h) + M(32) * h * h + M(34);
    hp[4] = M(37);
    hp[5] = M(28) * h + M(29);
    hp[6] = M(38) / (h * h * h) + M(39);
    hp[7] = M(30) / (h * h * h) + M(31);
  }
  // A zeroed pass will do because climate_term_values reads only the climate members; its overall
  // U of 0 would be a divisor in pass_term_values, which is not called here.
  const orientation_pass neutral;
  for (int group = 0; group < 3; ++group)
    climate_term_values(pass_term_inputs(city, city.vs[group], neutral), terms.by_group[group]);
  const pass_setting cardinals[] = {north_pass, east_pass, south_pass, west_pass};
  // Must follow the loop above, since each cardinal sums over the finished terms of its group.
  for (const pass_setting& setting : cardinals)
    terms.by_cardinal[setting.cardinal - 1] = climate_sums_of(terms.by_group[setting.climate_group - 1], setting);
  return terms;
}

wall_mass wall_mass_of(const climate_terms& terms, const project& p, int16_t o, const orientation_pass& pass) {
  wall_mass mass;
  const bool has_mass = start_mass_correction(p, o, pass.ins_pos_cur, mass.cooling);
  // Heating starts as a copy to share the limited U and HC; its b stays 0.
  mass.heating = mass.cooling;
  // The climate factors are stored before the early return, so the dump shows them even for a wall
  // without mass effect.
  mass.cooling.a = terms.cool_a;
  mass.cooling.b = terms.cool_b;
  mass.heating.a = terms.heat_a;
  if (!has_mass) return mass;
  const int col = pass.ins_pos_cur - 1;
  std::copy(std::begin(terms.cool_p[col]), std::end(terms.cool_p[col]), mass.cooling.p);
  std::copy(std::begin(terms.heat_p[col]), std::end(terms.heat_p[col]), mass.heating.p);
  finish_mass_correction(mass.cooling);
  finish_mass_correction(mass.heating);
  return mass;
}

// Remembers one wall only, and the key leaves out the climate terms, so an object must not be
// carried over to another city. The returned reference points at the member that the next
// differing wall overwrites.
const wall_mass& wall_masses::of(const climate_terms& terms, const project& p, int16_t o,
                                 const orientation_pass& pass) {
  // Comparing bits makes a NaN match itself and 0 differ from -0; the latter merely costs a
  // recalculation.
  const auto u = std::bit_cast<uint64_t>(p.wall_uo[o]);
  const auto hc = std::bit_cast<uint64_t>(p.hc[o]);
  if (!known_ || u != u_ || hc != hc_ || pass.ins_pos_cur != ins_pos_) {
    mass_ = wall_mass_of(terms, p, o, pass);
    known_ = true;
    u_ = u;
    hc_ = hc;
    ins_pos_ = pass.ins_pos_cur;
  }
  return mass_;
}

void component_pass(project& p, const climate_terms& climate_terms, int16_t o, const orientation_pass& pass,
                    const wall_mass& mass, std::FILE* dump) {
  const climate_row& city = climate(p.city_index);
  const double vs = city.vs[pass.climate_group - 1];
  double own_terms[term_count];
  // Some pass terms divide by the overall U, as does a factor further down, so it must not be 0.
  pass_term_values(pass_term_inputs(city, vs, pass), own_terms);
  const pass_terms terms{climate_terms.by_group[pass.climate_group - 1], own_terms};
  const int col = pass.cardinal - 1;
  // Each sum runs over the rows of its component in table order; the
  // climate-only ones were summed so once for the cardinal's own group.
  const climate_sums& fixed = climate_terms.by_cardinal[col];
  double sums[component_count];
  // The passes listed in passes_of take this branch, as each pairs a cardinal with its own group.
  // The other branch serves a direct caller with a different pairing, for which the stored sums
  // would carry the wrong solar value.
  if (fixed.climate_group == pass.climate_group) {
    std::copy(std::begin(fixed.sums), std::end(fixed.sums), sums);
    // Overwrites the entries that the copy brought in as 0.
    sum_components<components::pass_dependent>(col, terms, sums);
  } else {
    sum_components<components::every>(col, terms, sums);
  }

  const mass_correction& cmc = mass.cooling;
  const mass_correction& hmc = mass.heating;
  const double opaque_factor = pass.opaque_u * pass.opaque_fraction;
  const double overall_factor = pass.overall_u * pass.area_fraction;
  // Starts uninitialised, so the assignments below must reach all fourteen components; a new
  // component needs a factor here too.
  double outer[component_count];
  outer[CLU] = outer[HLU] = opaque_factor;
  outer[CLUO] = outer[HLUO] = overall_factor;
  outer[CLXUO] = pass.area_fraction / pass.overall_u;
  outer[HLXUO] = pass.area_fraction;
  outer[CLM] = cmc.value * pass.opaque_fraction;
  outer[HLM] = hmc.value * pass.opaque_fraction;
  for (load_component c : {CLG, CLS, CLC, HLG, HLS, HLC}) outer[c] = pass.area_fraction;

  double components[component_count];
  for (int c = 0; c < component_count; ++c) components[c] = outer[c] * sums[c];
  double cooling = 0, heating = 0;
  // Both totals rely on the enumeration keeping the cooling components together from CLU to CLC
  // and the heating ones from HLU to HLC.
  for (int c = CLU; c <= CLC; ++c) cooling += components[c];
  for (int c = HLU; c <= HLC; ++c) heating += components[c];
  const int slot = pass.result_slot - 1;
  // Only the total is raised to 0, so a negative component can still offset the others.
  p.results.heat_load[slot] = std::max(heating, 0.0);
  p.results.cool_load[slot] = std::max(cooling, 0.0);

  if (dump == nullptr) return;
  pass_record record{};
  record.orientation = o;
  record.cmc = cmc;
  record.opaque_fraction = pass.opaque_fraction;
  record.ea_cool = pass.ea_cool;
  record.vs = vs;
  record.gains_cool = pass.gains_cool;
  record.cdd50 = city.cdd50;
  record.cdd65 = city.cdd65;
  // Collects the CLM coefficients of this column in table order; the bound on k keeps the writes
  // inside the seven-entry array.
  int k = 0;
  for (const component_row& row : component_table)
    if (row.component == CLM && k < 7) record.clm_coefficients[k++] = &row.coefficient[col];
  std::copy(std::begin(components), std::end(components), record.components);
  // Read back from the slot, so the dump shows the loads after clamping.
  record.heating = p.results.heat_load[slot];
  record.cooling = p.results.cool_load[slot];
  dump_pass(dump, record);
}

void orientation_loads(project& p, const climate_terms& terms, int16_t criteria, int16_t o, orientation_pass& pass,
                       const wall_mass& mass, std::FILE* dump) {
  dump_loads_heading(dump, criteria);
  const orientation_passes& passes = passes_of[o];
  if (passes.diagonal) {
    // Both slots hold results of neighbouring orientations: NE passes write where N and E keep
    // theirs. Without saving and restoring, a diagonal would overwrite them.
    const slot_copy first_saved = save_slot(p, passes.first.slot);
    const slot_copy second_saved = save_slot(p, passes.second.slot);
    const slot_copy first = run_pass(p, terms, criteria, o, passes.first, pass, mass, dump);
    const slot_copy second = run_pass(p, terms, criteria, o, passes.second, pass, mass, dump);
    restore_slot(p, passes.first.slot, first_saved);
    restore_slot(p, passes.second.slot, second_saved);
    // The pass loads are already clamped when averaged: raw values of -4 and 10 give (0 + 10) / 2
    // = 5, not 3.
    const double heat = (first.heat + second.heat) / 2;
    const double cool = (first.cool + second.cool) / 2;
    if (criteria != 0) {
      // Adds to what is there and is not reset here, so the caller must clear the criteria totals
      // before the first orientation.
      p.results.crit_heat += heat;
      p.results.crit_cool += cool;
    } else {
      p.results.heat_load[o] = heat;
      p.results.cool_load[o] = cool;
    }
  } else if (criteria != 0) {
    const slot_copy saved = save_slot(p, passes.first.slot);
    const slot_copy loads = run_pass(p, terms, criteria, o, passes.first, pass, mass, dump);
    restore_slot(p, passes.first.slot, saved);
    p.results.crit_heat += loads.heat;
    p.results.crit_cool += loads.cool;
  } else {
    // The pass slot is o + 1 here, so the loads already lie in this orientation's entries and need
    // no copy.
    run_pass(p, terms, criteria, o, passes.first, pass, mass, dump);
  }
  // In a criteria run the slots have been restored by now, so this adds up the design loads again
  // and not the criteria ones.
  p.results.total_load[o] = p.results.heat_load[o] + p.results.cool_load[o];
}

}  // namespace envelope
