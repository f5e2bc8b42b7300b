// Annual heating and cooling loads of one orientation of the exterior wall,
// from the climate of the city, the wall and glazing of the orientation and
// the internal gains behind it. Loads are per unit of total wall area, so
// the loads of the orientations add up to the building's.
#pragma once

#include <cstdint>
#include <cstdio>

#include "envelope/engine/project.h"
#include "envelope/tables/load_coefficients.h"

namespace envelope {

// The working values of one orientation while it is calculated: prepared for
// the design wall (prepare_design_wall), then for the criteria wall
// (criteria_wall), and read by the load components of each pass. Every
// calculation starts each orientation from a fresh value.
struct orientation_pass {
  double wwr = 0;              // window-to-wall ratio (criteria: criteria WWR)
  double area_fraction = 0;    // FA: WL of the orientation / total wall area
  double opaque_fraction = 0;  // FO: (1 - wwr) * FA
  double overall_u = 0;        // UO: (1 - wwr) * opaque U + wwr * fenestration U
  double opaque_u = 0;         // UW: opaque wall U in use
  double pf_eff = 0;           // projection factor used
  double pf_mult_heat = 0;     // overhang multipliers of the shading coefficient
  double pf_mult_cool = 0;
  double ea_heat = 0;        // EAh: effective aperture for heating
  double ea_cool = 0;        // EAc: effective aperture for cooling
  double daylight_heat = 0;  // daylight savings fractions
  double daylight_cool = 0;
  double gains_heat = 0;      // Gh: internal gains density for heating, W/ft2
  double gains_cool = 0;      // Gc: internal gains density for cooling, W/ft2
  int16_t ins_pos_cur = 0;    // insulation position of the pass (criteria: 0)
  int16_t climate_group = 0;  // 1 = N, 2 = S, 3 = E or W: selects VS
  int16_t cardinal = 0;       // 1 = N, 2 = E, 3 = S, 4 = W: coefficient column
  int16_t result_slot = 0;    // 1-based slot receiving the pass result (1, 3, 5, 7)
};

// Result of a wall mass correction with the intermediate values the
// diagnostic dump shows.
struct mass_correction {
  double p[8];   // CP1..CP8 (cooling) or HP1..HP8 (heating); 0 when HC is 1
  double hc;     // heat capacity used, at most 20
  double u;      // wall U used, limited to 0.05 .. 0.4
  double a;      // climate factor A
  double b;      // daily-range factor B (cooling only)
  double value;  // the correction
};

// The parts of the mass corrections that depend only on the city and the
// insulation position, worked out once per calculation: the climate factors
// and the coefficients CP1..CP8 and HP1..HP8 of each insulation position.
// Beside them, the climate terms of each solar group, and the sums of the
// load components whose terms are all climate terms, for each cardinal
// direction with its own solar group (N with N, E and W with E or W, S with
// S).
struct climate_sums {
  int16_t climate_group = 0;
  double sums[component_count] = {};  // 0 for the components that need the pass
};
struct climate_terms {
  double cool_a = 0, cool_b = 0, heat_a = 0;
  double cool_p[3][8] = {};  // by insulation position 1..3
  double heat_p[3][8] = {};
  double by_group[3][term_count] = {};  // climate terms by solar group 1..3; the others 0
  climate_sums by_cardinal[4];          // N, E, S, W
};
climate_terms climate_terms_of(const project& p);

// Both mass corrections of one pass; the passes of an orientation share them.
struct wall_mass {
  mass_correction cooling, heating;
};
wall_mass wall_mass_of(const climate_terms& terms, const project& p, int16_t o, const orientation_pass& pass);

// The corrections rest on the climate, the wall U, the HC and the insulation
// position of the pass alone: an orientation whose wall has those of the
// wall met last takes its corrections instead of working them out again.
class wall_masses {
 public:
  const wall_mass& of(const climate_terms& terms, const project& p, int16_t o, const orientation_pass& pass);

 private:
  bool known_ = false;
  uint64_t u_ = 0, hc_ = 0;  // the bits of the wall U and HC met last
  int16_t ins_pos_ = 0;
  wall_mass mass_{};
};

// Loads of orientation o (0..7) from the working values prepared for it and
// its mass corrections:
// criteria 0 leaves the design loads in heat_load, cool_load and total_load;
// criteria 1 adds the criteria loads to crit_heat and crit_cool and leaves the
// design results as they were. Each pass sets the cardinal, climate_group and
// result_slot of `pass`; a pass writes its components to `dump` when given
// one (nullptr: no dump). The NE and NW design passes also recompute its
// daylight and shading.
void orientation_loads(project& p, const climate_terms& terms, int16_t criteria, int16_t o, orientation_pass& pass,
                       const wall_mass& mass, std::FILE* dump);

// The fourteen components of one pass for the cardinal, climate_group and
// result_slot of `pass`, with the mass corrections of its orientation;
// heating and cooling go into the slot, raised to 0 when negative.
void component_pass(project& p, const climate_terms& terms, int16_t o, const orientation_pass& pass,
                    const wall_mass& mass, std::FILE* dump);

// Overhang multipliers, effective apertures, daylight fractions and gains of
// orientation o for the pass: north formulas in the N pass (result_slot 1).
void daylight_and_shading(const project& p, int16_t o, orientation_pass& pass);

// The same preparation for the design wall before its passes: north formulas
// when `north`; the 0.647 daylight limit is tested on the WWR not limited to
// 0.65 (the passes themselves test it on the limited WWR).
void prepare_design_daylight(const project& p, int16_t o, bool north, orientation_pass& pass);

}  // namespace envelope
