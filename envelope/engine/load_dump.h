// The diagnostic dump of the load calculation, written to the "debug" file
// while option -d is in force (debug_on and debug_file open).
#pragma once

#include <cstdint>

#include "envelope/engine/loads.h"
#include "envelope/tables/load_coefficients.h"

namespace envelope {

bool dump_active();

// "CRITERIA LOAD TOTALS:" or "BUILDING LOAD TOTALS:".
void dump_loads_heading(int16_t criteria);

// What a pass computed: the cooling mass correction, the CLM inputs and
// coefficients, the fourteen components and the clamped pass loads.
struct pass_record {
  int16_t orientation;  // 0-based
  mass_correction cmc;
  double opaque_fraction, ea_cool, vs, gains_cool, cdd50, cdd65;
  const double* clm_coefficients[7];
  double components[component_count];
  double heating, cooling;
};
void dump_pass(const pass_record& pass);

}  // namespace envelope
