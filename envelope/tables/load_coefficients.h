// Coefficient tables of the orientation load regressions: the component
// table (one row per component and term, one coefficient per cardinal
// direction N, E, S, W) and the mass table of the mass corrections (one
// value per insulation position 1, 2, 3).
#pragma once

#include <cstdint>

namespace envelope {

// The fourteen load components, cooling first.
enum load_component : int16_t {
  CLU,
  CLUO,
  CLXUO,
  CLM,
  CLG,
  CLS,
  CLC,
  HLU,
  HLUO,
  HLXUO,
  HLM,
  HLG,
  HLS,
  HLC,
  component_count,
};

// The terms the coefficients multiply; each is a product of climate values
// and pass inputs (see term_values).
enum load_term : int16_t {
  term_cdh80,                   // CDH80
  term_cdh802,                  // CDH80^2
  term_sq_vs_cdh80,             // (VS*CDH80)^2
  term_dr,                      // DR
  term_eac_vs_cdd50,            // EAc*VS*CDD50
  term_gc,                      // Gc
  term_gc2_eac2_vs_cdd50,       // Gc^2*EAc^2*VS*CDD50
  term_gc2_eac2_vs_cdd65,       // Gc^2*EAc^2*VS*CDD65
  term_eac_sq_vs_cdd50,         // EAc*(VS*CDD50)^2
  term_gc_cdd50,                // Gc*CDD50
  term_gc2_cdd65,               // Gc^2*CDD65
  term_one,                     // 1
  term_eac_vs_cdd65,            // EAc*VS*CDD65
  term_eac2_vs_cdd50,           // EAc^2*VS*CDD50
  term_gc_cdd65,                // Gc*CDD65
  term_gc_eac_vs_cdd50,         // Gc*EAc*VS*CDD50
  term_gc_eac_sq_vs_cdd50,      // Gc*EAc*(VS*CDD50)^2
  term_gc_eac2_vs_cdd50,        // Gc*EAc^2*VS*CDD50
  term_gc_cdd503,               // Gc*CDD50^3
  term_gc_cdd653,               // Gc*CDD65^3
  term_gc2_eac_vs_cdd50,        // Gc^2*EAc*VS*CDD50
  term_eac,                     // EAc
  term_eac_sq_vs_cdd65,         // EAc*(VS*CDD65)^2
  term_eac2,                    // EAc^2
  term_eac2_sq_vs_cdd65,        // EAc^2*(VS*CDD65)^2
  term_cdd50,                   // CDD50
  term_cdd502,                  // CDD50^2
  term_cdd65,                   // CDD65
  term_sq_vs_cdd65,             // (VS*CDD65)^2
  term_vs_cdd50,                // VS*CDD50
  term_sq_vs_cdd50,             // (VS*CDD50)^2
  term_vs,                      // VS
  term_dr2,                     // DR^2
  term_hdd50,                   // HDD50
  term_sq_vs_hdd65,             // (VS*HDD65)^2
  term_hdd65,                   // HDD65
  term_eah_vs_hdd65,            // EAh*VS*HDD65
  term_eah_sq_vs_hdd50_per_uo,  // EAh*(VS*HDD50)^2/UO
  term_eah_sq_vs_hdd65_per_uo,  // EAh*(VS*HDD65)^2/UO
  term_eah2_vs_hdd65_per_uo2,   // EAh^2*VS*HDD65/UO^2
  term_uo_gh_hdd65,             // UO*Gh*HDD65
  term_gh2_eah2_vs_hdd50,       // Gh^2*EAh^2*VS*HDD50
  term_uo_eah_vs_hdd65,         // UO*EAh*VS*HDD65
  term_uo_hdd50,                // UO*HDD50
  term_eah_sq_vs_hdd65,         // EAh*(VS*HDD65)^2
  term_eah2_vs_hdd65_per_uo,    // EAh^2*VS*HDD65/UO
  term_gh_hdd65,                // Gh*HDD65
  term_gh_uo_hdd65,             // Gh*UO*HDD65
  term_gh_eah_vs_hdd65,         // Gh*EAh*VS*HDD65
  term_gh_eah2_vs_hdd50,        // Gh*EAh^2*VS*HDD50
  term_gh2_hdd65,               // Gh^2*HDD65
  term_gh2_eah2_vs_hdd65,       // Gh^2*EAh^2*VS*HDD65
  term_eah_sq_vs_hdd50,         // EAh*(VS*HDD50)^2
  term_eah2_vs_hdd50,           // EAh^2*VS*HDD50
  term_eah2_vs_hdd65,           // EAh^2*VS*HDD65
  term_hdd652,                  // HDD65^2
  term_vs2,                     // VS^2
  term_vs_hdd50,                // VS*HDD50
  term_vs_hdd65,                // VS*HDD65
  term_sq_vs_hdd50,             // (VS*HDD50)^2
  term_count,
};

struct component_row {
  load_component component;
  load_term term;
  double coefficient[4];  // N, E, S, W
};

constexpr int component_row_count = 82;
// The component table holds the rows of each component adjacent, the
// components in their order; these are their numbers of rows.
constexpr int component_row_counts[component_count] = {4, 4, 5, 8, 9, 7, 13, 2, 3, 3, 7, 6, 4, 7};
constexpr int mass_row_count = 40;

extern const component_row component_table[component_row_count];
extern const double mass_table[mass_row_count][3];  // M0..M39 by insulation position 1..3
// The names are held as characters, not pointers, so that the tables are
// read-only data.
constexpr int component_name_size = 6;  // "CLXUO" and its end
constexpr int term_label_size = 20;     // the longest label and its end
extern const char component_names[component_count][component_name_size];
extern const char term_labels[term_count][term_label_size];  // ASCII: "^2" squared, "*" product

// The inputs the terms are built from.
struct term_inputs {
  double hdd65, hdd50, cdd65, cdd50, cdh80, dr, vs;
  double ea_heat, ea_cool, gains_heat, gains_cool, overall_u;
};

// Evaluates every term for one pass.
void term_values(const term_inputs& in, double (&values)[term_count]);

}  // namespace envelope
