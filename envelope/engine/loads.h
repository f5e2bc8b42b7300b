// Annual heating and cooling loads of one orientation of the exterior wall,
// from the climate of the city, the wall and glazing of the orientation and
// the internal gains behind it. Loads are per unit of total wall area, so
// the loads of the orientations add up to the building's.
#pragma once

#include <cstdint>

namespace envelope {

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

// Loads of orientation o (0..7): criteria 0 leaves the design loads in
// heat_load, cool_load and total_load; criteria 1 adds the criteria loads to
// crit_heat and crit_cool and leaves the design results as they were.
void orientation_loads(int16_t criteria, int16_t o);

// The fourteen components of one pass for the current cardinal,
// climate_group and result_slot; heating and cooling go into the slot,
// raised to 0 when negative.
void component_pass(int16_t o);

// Overhang multipliers, effective apertures, daylight fractions and gains of
// orientation o for the current pass: north formulas in the N pass.
void daylight_and_shading(int16_t o);

// The same preparation for the design wall before its passes: north formulas
// when `north`; the 0.647 daylight limit is tested on the WWR not limited to
// 0.65 (the passes themselves test it on the limited WWR).
void prepare_design_daylight(int16_t o, bool north);

mass_correction cooling_mass_correction(int16_t o);
mass_correction heating_mass_correction(int16_t o);

}  // namespace envelope
