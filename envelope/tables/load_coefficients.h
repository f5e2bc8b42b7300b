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

// In the header, so that the load sums see each row's term when they are
// compiled.
inline constexpr component_row component_table[component_row_count] = {
    {CLU, term_cdh80, {0.001539, 0.003315, 0.003153, 0.00321}},
    {CLU, term_cdh802, {-3.08548e-08, -8.96618e-08, -7.12993e-08, -8.1053e-08}},
    {CLU, term_sq_vs_cdh80, {7.99493e-14, 3.7928e-14, 1.83083e-14, 3.3981e-14}},
    {CLU, term_dr, {-0.079647, 0.163114, 0.286458, 0.11178}},
    {CLUO, term_eac_vs_cdd50, {-6.51094e-06, -8.38669e-06, -8.88996e-06, -7.56465e-06}},
    {CLUO, term_gc, {-1.040207, -1.507235, -1.512625, -1.238545}},
    {CLUO, term_gc2_eac2_vs_cdd50, {-4.38254e-06, -2.78828e-06, -2.31352e-06, -4.12567e-06}},
    {CLUO, term_gc2_eac2_vs_cdd65, {1.2658e-05, 8.09874e-06, 7.36219e-06, 1.06712e-05}},
    {CLXUO, term_eac_vs_cdd50, {1.03744e-06, 1.19338e-06, 1.18588e-06, 1.23251e-06}},
    {CLXUO, term_eac_sq_vs_cdd50, {-1.3218e-13, -1.34656e-13, -1.16252e-13, -1.30002e-13}},
    {CLXUO, term_gc_cdd50, {2.75554e-05, 2.02621e-05, 2.02365e-05, 2.36964e-05}},
    {CLXUO, term_gc2_eac2_vs_cdd50, {9.7409e-08, 1.17514e-07, 9.39207e-08, 1.36276e-07}},
    {CLXUO, term_gc2_cdd65, {-1.18247e-05, -9.09694e-06, -9.09192e-06, -1.11077e-05}},
    {CLM, term_one, {0.32314, 0.515262, 0.71477, 0.752643}},
    {CLM, term_eac_vs_cdd50, {1.5306e-06, 1.38197e-06, 1.6163e-06, 1.42228e-06}},
    {CLM, term_eac_vs_cdd65, {-2.04322e-06, -1.6024e-06, -2.11063e-06, -1.97938e-06}},
    {CLM, term_eac2_vs_cdd50, {-7.53665e-07, -7.67849e-07, -6.6443e-07, -7.40067e-07}},
    {CLM, term_gc2_cdd65, {-1.00472e-06, 0.0, 8.01057e-06, 3.15193e-06}},
    {CLM, term_gc_cdd50, {3.66708e-05, 3.56503e-05, 4.48106e-05, 2.96012e-05}},
    {CLM, term_gc_cdd65, {-6.73045e-05, -6.40938e-05, -0.000119, -7.66719e-05}},
    {CLM, term_gc_eac_vs_cdd50, {-2.38335e-08, -4.72534e-08, -4.97469e-08, 0.0}},
    {CLG, term_gc, {0.891286, 0.583388, 0.393756, 0.948654}},
    {CLG, term_gc_cdd50, {0.001479, 0.001931, 0.002081, 0.001662}},
    {CLG, term_gc_eac_sq_vs_cdd50, {-5.52042e-13, -2.82139e-13, -2.84766e-13, -4.5572e-13}},
    {CLG, term_gc_eac2_vs_cdd50, {2.52311e-06, 3.70821e-06, 4.30536e-06, 5.91511e-06}},
    {CLG, term_gc_cdd65, {-0.001151, -0.001745, -0.001864, -0.00153}},
    {CLG, term_gc_cdd503, {1.95243e-12, 0.0, -2.96055e-12, 3.16358e-12}},
    {CLG, term_gc_cdd653, {-8.35805e-12, 1.01089e-11, 3.30027e-11, 0.0}},
    {CLG, term_gc2_eac_vs_cdd50, {1.41022e-06, 7.53875e-07, 7.133e-07, 9.70752e-07}},
    {CLG, term_gc2_eac2_vs_cdd50, {-2.38887e-06, -1.64961e-06, -1.63927e-06, -1.97363e-06}},
    {CLS, term_eac, {46.9871, 33.9683, 18.32016, 29.3089}},
    {CLS, term_eac_vs_cdd50, {3.48091e-05, 3.74118e-05, 3.4049e-05, 5.02498e-05}},
    {CLS, term_eac_sq_vs_cdd50, {0.0, 0.0, 2.71313e-12, 0.0}},
    {CLS, term_eac_vs_cdd65, {-1.66409e-05, 6.94779e-06, -2.82181e-05, -2.77158e-05}},
    {CLS, term_eac_sq_vs_cdd65, {8.42765e-12, 0.0, -3.04677e-12, 2.91137e-12}},
    {CLS, term_eac2, {-56.5446, 0.0, 26.9954, 14.9771}},
    {CLS, term_eac2_sq_vs_cdd65, {-1.34764e-11, -5.88097e-12, -6.50089e-12, -7.89218e-12}},
    {CLC, term_cdd50, {0.002747, 0.0, 0.010349, 0.001865}},
    {CLC, term_cdd502, {0.0, 3.18928e-07, -3.04413e-07, 0.0}},
    {CLC, term_cdh80, {-0.000348, 0.000319, 0.00024, 0.000565}},
    {CLC, term_cdh802, {1.22123e-08, -7.75318e-08, -2.71443e-08, -5.4438e-08}},
    {CLC, term_cdd65, {0.012112, 0.011894, 0.013248, 0.009236}},
    {CLC, term_sq_vs_cdd65, {1.04027e-12, -6.22661e-13, -2.05178e-12, 0.0}},
    {CLC, term_vs_cdd50, {-1.24013e-05, -7.0628e-06, -1.65377e-05, -6.02685e-06}},
    {CLC, term_sq_vs_cdd50, {0.0, 0.0, 8.20869e-13, 0.0}},
    {CLC, term_sq_vs_cdh80, {-3.75797e-14, 6.06235e-14, 1.97598e-14, 3.89425e-14}},
    {CLC, term_vs, {0.030056, 0.023121, 0.0265, 0.01704}},
    {CLC, term_dr, {0.0, 0.0, -0.271026, -0.244274}},
    {CLC, term_dr2, {0.002138, 0.001103, 0.006368, 0.007323}},
    {CLC, term_one, {-12.8674, -13.16522, -18.271, -10.1285}},
    {HLU, term_hdd50, {0.006203, 0.007691, 0.006044, 0.006672}},
    {HLU, term_sq_vs_hdd65, {-1.35868e-12, -5.71616e-13, -2.68998e-13, -4.35663e-13}},
    {HLUO, term_hdd50, {0.004943, 0.008683, 0.009028, 0.008566}},
    {HLUO, term_hdd65, {0.013686, 0.011055, 0.010156, 0.01146}},
    {HLUO, term_eah_vs_hdd65, {-1.10178e-05, -8.68956e-06, -7.32317e-06, -8.98665e-06}},
    {HLXUO, term_eah_sq_vs_hdd50_per_uo, {1.2694e-12, 7.85644e-14, -2.82023e-13, 3.04904e-14}},
    {HLXUO, term_eah_sq_vs_hdd65_per_uo, {-7.30582e-13, -8.109e-14, 7.45599e-14, -7.47184e-14}},
    {HLXUO, term_eah2_vs_hdd65_per_uo2, {1.9709e-07, 1.94026e-07, 9.87587e-08, 1.95776e-07}},
    {HLM, term_one, {0.531005, 0.545732, 0.837901, 0.616936}},
    {HLM, term_uo_gh_hdd65, {0.000152, 0.000107, 0.000208, 0.00015}},
    {HLM, term_gh2_eah2_vs_hdd50, {-5.31826e-07, -1.06191e-07, -6.82531e-07, -2.64566e-07}},
    {HLM, term_uo_eah_vs_hdd65, {-7.73813e-07, -1.4787e-06, 2.11938e-06, -4.57827e-07}},
    {HLM, term_uo_hdd50, {-0.000712, -0.000484, -0.001042, -0.000625}},
    {HLM, term_eah_sq_vs_hdd65, {3.34859e-13, 4.95762e-14, 7.7019e-14, 7.37105e-14}},
    {HLM, term_eah2_vs_hdd65_per_uo, {2.39071e-07, 2.75045e-07, -3.89887e-07, 0.0}},
    {HLG, term_gh_hdd65, {-0.001051, -0.000983, -0.000981, -0.000948}},
    {HLG, term_gh_uo_hdd65, {-0.001063, -0.00093, -0.000815, -0.000975}},
    {HLG, term_gh_eah_vs_hdd65, {2.99013e-06, 2.62269e-06, 2.4188e-06, 2.49976e-06}},
    {HLG, term_gh_eah2_vs_hdd50, {7.49049e-07, -1.11056e-06, -2.16687e-06, -8.56049e-07}},
    {HLG, term_gh2_hdd65, {0.000109, 9.3431e-05, 9.75523e-05, 8.62389e-05}},
    {HLG, term_gh2_eah2_vs_hdd65, {-5.55914e-07, -3.15801e-07, -2.60999e-07, -2.91334e-07}},
    {HLS, term_eah_vs_hdd65, {-2.18248e-05, -2.09216e-05, -2.10885e-05, -2.02049e-05}},
    {HLS, term_eah_sq_vs_hdd50, {3.39179e-12, 1.905e-12, 1.48388e-12, 2.18215e-12}},
    {HLS, term_eah2_vs_hdd50, {-6.53253e-06, -2.23413e-05, -1.84726e-05, -2.40488e-05}},
    {HLS, term_eah2_vs_hdd65, {2.23087e-05, 2.41331e-05, 2.45412e-05, 2.30538e-05}},
    {HLC, term_one, {-0.106468, -5.19297, -3.66743, -5.29681}},
    {HLC, term_hdd65, {0.00729, 0.007684, 0.007175, 0.007672}},
    {HLC, term_hdd652, {-2.976e-07, -3.07837e-07, -2.64192e-07, -3.07127e-07}},
    {HLC, term_vs2, {2.01569e-06, 6.3035e-06, 3.32112e-06, 6.43491e-06}},
    {HLC, term_vs_hdd50, {1.29061e-05, 4.77552e-06, 3.25089e-06, 4.83233e-06}},
    {HLC, term_vs_hdd65, {-1.28594e-05, -6.18539e-06, -4.63086e-06, -6.25101e-06}},
    {HLC, term_sq_vs_hdd50, {2.75861e-12, 8.20051e-13, 4.38148e-13, 8.09106e-13}},
};

constexpr bool rows_follow_counts() {
  int row = 0;
  for (int c = 0; c < component_count; ++c)
    for (int k = 0; k < component_row_counts[c]; ++k, ++row)
      if (component_table[row].component != c) return false;
  return row == component_row_count;
}
static_assert(rows_follow_counts(), "the component table holds its components in order, as counted");

extern const double mass_table[mass_row_count][3];  // M0..M39 by insulation position 1..3
// The names are held as characters, not pointers, so that the tables are
// read-only data.
constexpr int component_name_size = 6;  // "CLXUO" and its end
constexpr int term_label_size = 20;     // the longest label and its end
extern const char component_names[component_count][component_name_size];
extern const char term_labels[term_count][term_label_size];  // ASCII: "^2" squared, "*" product

// The terms that the city and the solar value alone give: the same in
// every pass with the same solar value.
constexpr bool is_climate_term(load_term term) {
  switch (term) {
    case term_one:
    case term_cdh80:
    case term_cdh802:
    case term_sq_vs_cdh80:
    case term_dr:
    case term_dr2:
    case term_vs:
    case term_vs2:
    case term_cdd50:
    case term_cdd502:
    case term_cdd65:
    case term_vs_cdd50:
    case term_sq_vs_cdd50:
    case term_sq_vs_cdd65:
    case term_hdd50:
    case term_hdd65:
    case term_hdd652:
    case term_vs_hdd50:
    case term_vs_hdd65:
    case term_sq_vs_hdd50:
    case term_sq_vs_hdd65:
      return true;
    default:
      return false;
  }
}

}  // namespace envelope
