#pragma once
// The code set in force (`temp_yr_flag`) and the tables and rules it picks.
#include <cstdint>

#include "lighting/engine/project.h"
#include "lighting/tables/tables.h"

namespace lighting {

// Unit power densities of a code set, indexed by space type; nullptr for a
// code set that does not exist.
const double* upd_table(uint16_t code_set);

// Unit lighting power allowances of a code set (row = building type - 1);
// nullptr for a code set that does not exist.
using ulpa_rows = const double (*)[size_brackets];
ulpa_rows ulpa_table(uint16_t code_set);

// Number of control strategies that earn credit in the code set in force:
// 21 under "ORVECA", 6 under "ZAN 1989" and "ZAN 1993".
int strategies_in_force(const project& prj);

// Advances the code set: 0 -> 1 -> 2 -> 0 while `incl_orveca` is set,
// 0 <-> 1 otherwise. The caller recalculates the project (Calc_All).
void set_temp_yr_flag(project& prj);

}  // namespace lighting
