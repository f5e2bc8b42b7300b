// A full envelope project typed as texts, shared by the benchmarks.
#pragma once

#include <cstdio>

#include "envelope/engine/model.h"

namespace envelope_bench {

// Glass in all eight orientations and every Other Requirements field entered.
inline void fill_full_project() {
  using namespace envelope;
  init_project();
  std::snprintf(city_text, sizeof city_text, "47");
  std::snprintf(building_text, sizeof building_text, "Benchmark building");
  std::snprintf(date_text, sizeof date_text, "22 Dec 2026");
  code_char = 'B';
  // One text for each grid row, in row order, the same for every orientation. They must pass
  // run_checks, or BM_F9Calculation reports an error. If grid_rows grew beyond these twelve, the
  // missing entries would be null pointers handed to %s.
  const char* const column[grid_rows] = {"1000", "300", "0.6", "0.2", "0.7", "0.6",
                                         "0.1",  "5",   "2",   "0.5", "1.5", "0.5"};
  // The format pads each text with spaces to five characters, so "1000" gains one space and "5"
  // gains four; snprintf cuts at the size of the cell.
  for (int o = 0; o < orientation_count; ++o)
    for (int r = 0; r < grid_rows; ++r) std::snprintf(wall_text[o][r], sizeof wall_text[o][r], "%-5s", column[r]);
  // Here the padding to five characters is written out in the text itself, "2.0" plus two spaces,
  // where the grid loop gets it from the format.
  std::snprintf(other_reqs.skylight_pct_text, sizeof other_reqs.skylight_pct_text, "2.0  ");
  std::snprintf(other_reqs.skylight_vlt_text, sizeof other_reqs.skylight_vlt_text, "0.6  ");
  std::snprintf(other_reqs.footcandles_text, sizeof other_reqs.footcandles_text, "50");
  std::snprintf(other_reqs.roof_uo_text, sizeof other_reqs.roof_uo_text, "0.05 ");
  std::snprintf(other_reqs.wall_adj_uo_text, sizeof other_reqs.wall_adj_uo_text, "0.1  ");
  std::snprintf(other_reqs.floor_uo_text, sizeof other_reqs.floor_uo_text, "0.05 ");
  std::snprintf(other_reqs.below_grade_r_text, sizeof other_reqs.below_grade_r_text, "10.0 ");
  std::snprintf(other_reqs.slab_r_text, sizeof other_reqs.slab_r_text, "13.0 ");
  std::snprintf(other_reqs.slab_heated_text, sizeof other_reqs.slab_heated_text, " Heated ");
  std::snprintf(other_reqs.slab_position_text, sizeof other_reqs.slab_position_text, "Horizontal");
  std::snprintf(other_reqs.slab_depth_text, sizeof other_reqs.slab_depth_text, "48 in.");
}

}  // namespace envelope_bench
