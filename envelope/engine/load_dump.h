// The diagnostic dump of the load calculation, written to the "debug" file
// while option -d is in force. Each routine writes to the file it is given,
// and nothing when it is given none.
#pragma once

#include <cstdint>
#include <cstdio>

#include "envelope/engine/loads.h"
#include "envelope/tables/load_coefficients.h"

namespace envelope {

// "CRITERIA LOAD TOTALS:" or "BUILDING LOAD TOTALS:".
void dump_loads_heading(std::FILE* dump, int16_t criteria);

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
void dump_pass(std::FILE* dump, const pass_record& pass);

}  // namespace envelope
