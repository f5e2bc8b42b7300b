// The defaults and required cells of the wall grid checked before a
// calculation, and the limits of the climate checks. The ranges of the grid
// values are the rules of their fields (field_rules.h).
#pragma once

#include "envelope/engine/project.h"

namespace envelope {

// Defaults written into blank cells of an orientation with a wall area,
// right-justified in the five characters of the cell.
struct grid_default {
  grid_row row;
  bool needs_glass;  // only when the orientation has glass
  const char* text;
  double value;
};

inline constexpr grid_default grid_defaults[] = {
    {row_vlt, true, "  1.0", 1.0},
    {row_hc, false, "  1.0", 1.0},
    {row_ins_pos, false, "    3", 3},
    {row_dlcf, true, "    0", 0},
};

// Cells that must be entered for an orientation with a wall area.
struct grid_requirement {
  grid_row row;
  bool needs_glass;  // only when the orientation has glass
};

inline constexpr grid_requirement grid_requirements[] = {
    {row_scx, true}, {row_pf, true}, {row_uof, true}, {row_wall_uo, false}, {row_equip, false}, {row_lights, false},
};

// Limits of the climate checks outside the extreme climates: a light wall
// (heat capacity below 7) has its own wall U limit up to HDD65 15000, and
// above HDD65 3000 a building glazed above the window-to-wall ratio 0.1
// limits the fenestration U of every orientation ("85 Fund." and "89 Fund."
// values of the standard's section on fenestration in heating climates).
inline constexpr double light_wall_hc = 7.0;
inline constexpr double glazed_heating_hdd65 = 3000;
inline constexpr double glazed_heating_wwr = 0.1;
inline constexpr double glazed_uof_limit_85 = 0.81;
inline constexpr double glazed_uof_limit_89 = 0.72;

}  // namespace envelope
