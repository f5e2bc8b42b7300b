// The terms of the load regressions: those of the climate alone, evaluated
// once for each solar value, and those of the pass inputs, evaluated for
// each pass. Inline, so that a pass keeps its terms at hand for its sums.
#pragma once

#include "envelope/tables/load_coefficients.h"

namespace envelope {

// The inputs the terms are built from.
struct term_inputs {
  double hdd65, hdd50, cdd65, cdd50, cdh80, dr, vs;
  double ea_heat, ea_cool, gains_heat, gains_cool, overall_u;
};

// Evaluates the climate terms (is_climate_term) from the climate values of
// `in`; the other entries of `values` are left as they are.
inline void climate_term_values(const term_inputs& in, double (&values)[term_count]) {
  const double hdd65 = in.hdd65, hdd50 = in.hdd50, cdd65 = in.cdd65, cdd50 = in.cdd50;
  const double cdh80 = in.cdh80, dr = in.dr, vs = in.vs;
  values[term_cdh80] = cdh80;
  values[term_cdh802] = cdh80 * cdh80;
  values[term_sq_vs_cdh80] = (vs * cdh80) * (vs * cdh80);
  values[term_dr] = dr;
  values[term_one] = 1.0;
  values[term_cdd50] = cdd50;
  values[term_cdd502] = cdd50 * cdd50;
  values[term_cdd65] = cdd65;
  values[term_sq_vs_cdd65] = (vs * cdd65) * (vs * cdd65);
  values[term_vs_cdd50] = vs * cdd50;
  values[term_sq_vs_cdd50] = (vs * cdd50) * (vs * cdd50);
  values[term_vs] = vs;
  values[term_dr2] = dr * dr;
  values[term_hdd50] = hdd50;
  values[term_sq_vs_hdd65] = (vs * hdd65) * (vs * hdd65);
  values[term_hdd65] = hdd65;
  values[term_hdd652] = hdd65 * hdd65;
  values[term_vs2] = vs * vs;
  values[term_vs_hdd50] = vs * hdd50;
  values[term_vs_hdd65] = vs * hdd65;
  values[term_sq_vs_hdd50] = (vs * hdd50) * (vs * hdd50);
}

// Evaluates the other terms, those of the pass inputs, for one pass; the
// climate entries are left as they are.
inline void pass_term_values(const term_inputs& in, double (&values)[term_count]) {
  const double hdd65 = in.hdd65, hdd50 = in.hdd50, cdd65 = in.cdd65, cdd50 = in.cdd50, vs = in.vs;
  const double eah = in.ea_heat, eac = in.ea_cool, gh = in.gains_heat, gc = in.gains_cool;
  const double uo = in.overall_u;
  values[term_eac_vs_cdd50] = eac * vs * cdd50;
  values[term_gc] = gc;
  values[term_gc2_eac2_vs_cdd50] = gc * gc * eac * eac * vs * cdd50;
  values[term_gc2_eac2_vs_cdd65] = gc * gc * eac * eac * vs * cdd65;
  values[term_eac_sq_vs_cdd50] = eac * (vs * cdd50) * (vs * cdd50);
  values[term_gc_cdd50] = gc * cdd50;
  values[term_gc2_cdd65] = gc * gc * cdd65;
  values[term_eac_vs_cdd65] = eac * vs * cdd65;
  values[term_eac2_vs_cdd50] = eac * eac * vs * cdd50;
  values[term_gc_cdd65] = gc * cdd65;
  values[term_gc_eac_vs_cdd50] = gc * eac * vs * cdd50;
  values[term_gc_eac_sq_vs_cdd50] = gc * eac * (vs * cdd50) * (vs * cdd50);
  values[term_gc_eac2_vs_cdd50] = gc * eac * eac * vs * cdd50;
  values[term_gc_cdd503] = gc * cdd50 * cdd50 * cdd50;
  values[term_gc_cdd653] = gc * cdd65 * cdd65 * cdd65;
  values[term_gc2_eac_vs_cdd50] = gc * gc * eac * vs * cdd50;
  values[term_eac] = eac;
  values[term_eac_sq_vs_cdd65] = eac * (vs * cdd65) * (vs * cdd65);
  values[term_eac2] = eac * eac;
  values[term_eac2_sq_vs_cdd65] = eac * eac * (vs * cdd65) * (vs * cdd65);
  values[term_eah_vs_hdd65] = eah * vs * hdd65;
  values[term_eah_sq_vs_hdd50_per_uo] = eah * (vs * hdd50) * (vs * hdd50) / uo;
  values[term_eah_sq_vs_hdd65_per_uo] = eah * (vs * hdd65) * (vs * hdd65) / uo;
  values[term_eah2_vs_hdd65_per_uo2] = eah * eah * vs * hdd65 / (uo * uo);
  values[term_uo_gh_hdd65] = uo * gh * hdd65;
  values[term_gh2_eah2_vs_hdd50] = gh * gh * eah * eah * vs * hdd50;
  values[term_uo_eah_vs_hdd65] = uo * eah * vs * hdd65;
  values[term_uo_hdd50] = uo * hdd50;
  values[term_eah_sq_vs_hdd65] = eah * (vs * hdd65) * (vs * hdd65);
  values[term_eah2_vs_hdd65_per_uo] = eah * eah * vs * hdd65 / uo;
  values[term_gh_hdd65] = gh * hdd65;
  values[term_gh_uo_hdd65] = gh * uo * hdd65;
  values[term_gh_eah_vs_hdd65] = gh * eah * vs * hdd65;
  values[term_gh_eah2_vs_hdd50] = gh * eah * eah * vs * hdd50;
  values[term_gh2_hdd65] = gh * gh * hdd65;
  values[term_gh2_eah2_vs_hdd65] = gh * gh * eah * eah * vs * hdd65;
  values[term_eah_sq_vs_hdd50] = eah * (vs * hdd50) * (vs * hdd50);
  values[term_eah2_vs_hdd50] = eah * eah * vs * hdd50;
  values[term_eah2_vs_hdd65] = eah * eah * vs * hdd65;
}

}  // namespace envelope
