/*
 * Writes cells of the per-orientation grid arrays through the row-to-member table, and folds wall,
 * glass and U values into area-weighted averages over the whole wall.
 */
#include "envelope/engine/grid_values.h"

#include <cstdint>

#include "envelope/engine/project.h"

namespace envelope {

void set_grid_value(project& p, int orientation, int row, double value) {
  // The table holds a null member pointer for this row, so it must branch off first; the cast
  // drops any fraction.
  if (row == row_ins_pos)
    p.ins_pos[orientation] = static_cast<int16_t>(value);
  else
    (p.*grid_row_arrays[row])[orientation] = value;
}

void set_grid_values(project& p, int orientation, const double (&values)[grid_rows]) {
  for (int r = 0; r < grid_rows; ++r) set_grid_value(p, orientation, r, values[r]);
}

wall_aggregates design_wall_aggregates(const project& p) {
  double wall = 0, glass = 0, opaque = 0, glass_u = 0, opaque_u_sum = 0;
  for (int o = 0; o < orientation_count; ++o) {
    // The negated comparison also skips a NaN area.
    if (!(p.wl_area[o] > 0)) continue;
    wall += p.wl_area[o];
    glass += p.gl_area[o];
    opaque += p.wl_area[o] - p.gl_area[o];
    glass_u += p.gl_area[o] * p.uof[o];
    opaque_u_sum += (p.wl_area[o] - p.gl_area[o]) * p.wall_uo[o];
  }
  return {wall > 0 ? glass / wall : 0, glass > 0 ? glass_u / glass : 0, opaque > 0 ? opaque_u_sum / opaque : 0};
}

}  // namespace envelope
