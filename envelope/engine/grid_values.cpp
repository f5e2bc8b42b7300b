#include "envelope/engine/grid_values.h"

#include <algorithm>
#include <cstdint>

#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/project.h"

namespace envelope {

namespace {

// The array of each grid row; INS POS is held apart as a whole number.
using row_array = double (project::*)[orientation_count];
constexpr row_array row_values[grid_rows] = {&project::wl_area, &project::gl_area, &project::scx,     &project::pf,
                                             &project::vlt,     &project::uof,     &project::wall_uo, &project::hc,
                                             nullptr,           &project::equip,   &project::lights,  &project::dlcf};

}  // namespace

double grid_value(const project& p, int orientation, int row) {
  if (row == row_ins_pos) return p.ins_pos[orientation];
  return (p.*row_values[row])[orientation];
}

void set_grid_value(project& p, int orientation, int row, double value) {
  if (row == row_ins_pos)
    p.ins_pos[orientation] = static_cast<int16_t>(value);
  else
    (p.*row_values[row])[orientation] = value;
}

bool set_grid_value_from_text(project& p, int orientation, int row) {
  const cell_number cell = read_cell(p.wall_text[orientation][row]);
  if (row == row_ins_pos)
    p.ins_pos[orientation] = static_cast<int16_t>(std::min(cell.whole, static_cast<double>(INT16_MAX)));
  else
    (p.*row_values[row])[orientation] = cell.value;
  return cell.is_number;
}

wall_aggregates design_wall_aggregates(const project& p) {
  double wall = 0, glass = 0, opaque = 0, glass_u = 0, opaque_u_sum = 0;
  for (int o = 0; o < orientation_count; ++o) {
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
