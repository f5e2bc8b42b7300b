// A complete project typed as texts, as the screens leave it before Save.
#pragma once

#include <cstdio>

#include "envelope/engine/project.h"

namespace envelope_test {

// Pads the text on the right to five characters, so "6" becomes "6" and four blanks, and an empty
// text becomes five blanks. A text too long for the cell is cut by snprintf.
inline void type_cell(envelope::project& p, int o, int row, const char* text) {
  std::snprintf(p.wall_text[o][row], sizeof p.wall_text[o][row], "%-5s", text);
}

// Chicago, both heated and cooled; glass on N, E, S and W, the NE diagonal
// opaque, SE to NW without walls; every Other Requirements field entered.
inline void type_complete_project(envelope::project& p) {
  using namespace envelope;
  // Has to come first: columns 3, 5 and 7 are not typed below and keep what init_project gives
  // them. Tests that want other values change them after this function returns.
  init_project(p);
  std::snprintf(p.city_text, sizeof p.city_text, "47");
  std::snprintf(p.building_text, sizeof p.building_text, "Office block A");
  std::snprintf(p.date_text, sizeof p.date_text, "22 Dec 2026");
  p.code_char = 'B';
  // One text per grid row, in row order. The list has twelve entries; if grid_rows grew, the added
  // ones would be null pointers, which "%s" cannot take.
  const char* const glazed[grid_rows] = {"1200", "360", "0.55", "0.3",  "0.6", "0.55",
                                         "0.08", "6",   "1",    "0.75", "1.6", "0.4"};
  for (int o : {0, 2, 4, 6})
    for (int row = 0; row < grid_rows; ++row) type_cell(p, o, row, glazed[row]);
  // A wall without glass leaves the glass rows and the last row, DLCF, empty, and type_cell turns
  // those into blanks.
  const char* const opaque[grid_rows] = {"800", "", "", "", "", "", "0.12", "25", "3", "1.2", "2.4", ""};
  for (int row = 0; row < grid_rows; ++row) type_cell(p, 1, row, opaque[row]);
  std::snprintf(p.other_reqs.skylight_pct_text, sizeof p.other_reqs.skylight_pct_text, "2.0  ");
  std::snprintf(p.other_reqs.skylight_vlt_text, sizeof p.other_reqs.skylight_vlt_text, "0.6  ");
  std::snprintf(p.other_reqs.footcandles_text, sizeof p.other_reqs.footcandles_text, "50");
  std::snprintf(p.other_reqs.roof_uo_text, sizeof p.other_reqs.roof_uo_text, "0.05 ");
  std::snprintf(p.other_reqs.wall_adj_uo_text, sizeof p.other_reqs.wall_adj_uo_text, "0.2  ");
  std::snprintf(p.other_reqs.floor_uo_text, sizeof p.other_reqs.floor_uo_text, "0.08 ");
  std::snprintf(p.other_reqs.below_grade_r_text, sizeof p.other_reqs.below_grade_r_text, "10.0 ");
  std::snprintf(p.other_reqs.slab_r_text, sizeof p.other_reqs.slab_r_text, "12.0 ");
  // The blanks around the word belong to the choice's spelling, which reading a report restores
  // through fix_choice_text.
  std::snprintf(p.other_reqs.slab_heated_text, sizeof p.other_reqs.slab_heated_text, " Heated ");
  std::snprintf(p.other_reqs.slab_position_text, sizeof p.other_reqs.slab_position_text, "Horizontal");
  std::snprintf(p.other_reqs.slab_depth_text, sizeof p.other_reqs.slab_depth_text, "48 in.");
}

}  // namespace envelope_test
