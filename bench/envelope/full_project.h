// A full envelope project typed as texts, shared by the benchmarks.
#pragma once

#include <cstdio>

#include "envelope/engine/project.h"

namespace envelope_bench {

// Glass in all eight orientations and every Other Requirements field entered.
inline void fill_full_project(envelope::project& p) {
  using namespace envelope;
  // Must come first: callers such as the batch benchmark refill one object again and again, and
  // the fields not set below keep what this call gives them.
  init_project(p);
  std::snprintf(p.city_text, sizeof p.city_text, "47");
  std::snprintf(p.building_text, sizeof p.building_text, "Benchmark building");
  std::snprintf(p.date_text, sizeof p.date_text, "22 Dec 2026");
  p.code_char = 'B';
  // One text for each grid row, in row order, the same for each orientation. If grid_rows grew
  // without a new text here, the last entries would be null pointers handed to %s below.
  const char* const column[grid_rows] = {"1000", "300", "0.6", "0.2", "0.7", "0.6",
                                         "0.1",  "5",   "2",   "0.5", "1.5", "0.5"};
  // Pads on the right to five characters, so "5" is stored as "5" and four spaces, and "1000" with
  // one space. With eight orientations of twelve rows this fills 96 cells.
  for (int o = 0; o < orientation_count; ++o)
    for (int r = 0; r < grid_rows; ++r) std::snprintf(p.wall_text[o][r], sizeof p.wall_text[o][r], "%-5s", column[r]);
  // These number texts carry their padding to five characters in the literal, as "2.0" with two
  // spaces; sizeof bounds each write to its own field.
  std::snprintf(p.other_reqs.skylight_pct_text, sizeof p.other_reqs.skylight_pct_text, "2.0  ");
  std::snprintf(p.other_reqs.skylight_vlt_text, sizeof p.other_reqs.skylight_vlt_text, "0.6  ");
  std::snprintf(p.other_reqs.footcandles_text, sizeof p.other_reqs.footcandles_text, "50");
  std::snprintf(p.other_reqs.roof_uo_text, sizeof p.other_reqs.roof_uo_text, "0.05 ");
  std::snprintf(p.other_reqs.wall_adj_uo_text, sizeof p.other_reqs.wall_adj_uo_text, "0.1  ");
  std::snprintf(p.other_reqs.floor_uo_text, sizeof p.other_reqs.floor_uo_text, "0.05 ");
  std::snprintf(p.other_reqs.below_grade_r_text, sizeof p.other_reqs.below_grade_r_text, "10.0 ");
  std::snprintf(p.other_reqs.slab_r_text, sizeof p.other_reqs.slab_r_text, "13.0 ");
  std::snprintf(p.other_reqs.slab_heated_text, sizeof p.other_reqs.slab_heated_text, " Heated ");
  std::snprintf(p.other_reqs.slab_position_text, sizeof p.other_reqs.slab_position_text, "Horizontal");
  std::snprintf(p.other_reqs.slab_depth_text, sizeof p.other_reqs.slab_depth_text, "48 in.");
}

}  // namespace envelope_bench
