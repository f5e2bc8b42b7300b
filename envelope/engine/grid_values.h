// The grid numbers of one cell, by orientation and grid row: the per-row
// arrays of the project behind one accessor (INS POS is a whole number).
#pragma once
#include "envelope/engine/project.h"

namespace envelope {

// The array of each grid row; INS POS is held apart as a whole number.
using grid_row_array = double (project::*)[orientation_count];
inline constexpr grid_row_array grid_row_arrays[grid_rows] = {
    &project::wl_area, &project::gl_area, &project::scx, &project::pf,    &project::vlt,    &project::uof,
    &project::wall_uo, &project::hc,      nullptr,       &project::equip, &project::lights, &project::dlcf};

// Inline, so that a check running over a row finds its array once.
inline double grid_value(const project& p, int orientation, int row) {
  if (row == row_ins_pos) return p.ins_pos[orientation];
  return (p.*grid_row_arrays[row])[orientation];
}
void set_grid_value(project& p, int orientation, int row, double value);
// The numbers of the twelve cells of orientation o, by grid row, as
// set_grid_value takes them.
void set_grid_values(project& p, int orientation, const double (&values)[grid_rows]);

// Area-weighted aggregates of the converted grid over the orientations with
// a wall area.
struct wall_aggregates {
  double wwr;     // glass / wall area, 0 without wall area
  double uof;     // glass-weighted fenestration U, 0 without glass
  double wall_u;  // opaque-area-weighted wall U, 0 without opaque area
};
wall_aggregates design_wall_aggregates(const project& p);

}  // namespace envelope
