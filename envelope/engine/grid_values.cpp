/*
 * Gives access to the grid numbers by orientation and row, with INS POS kept apart as a whole
 * number, and condenses them into area-weighted wall averages.
 */
#include "envelope/engine/grid_values.h"

#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/model.h"

namespace envelope {

namespace {

// The array of each grid row; INS POS is held apart as a whole number.
double* const row_values[grid_rows] = {wl_area, gl_area, scx, pf, vlt, uof, wall_uo, hc, nullptr, equip, lights, dlcf};

}  // namespace

// INS POS has to be handled first, because its entry in row_values is null.
double grid_value(int orientation, int row) {
  if (row == row_ins_pos) return ins_pos[orientation];
  return row_values[row][orientation];
}

// An INS POS value loses its fraction: 2.9 is stored as 2.
void set_grid_value(int orientation, int row, double value) {
  if (row == row_ins_pos)
    ins_pos[orientation] = static_cast<int16_t>(value);
  else
    row_values[row][orientation] = value;
}

void set_grid_value_from_text(int orientation, int row) {
  const char* text = wall_text[orientation][row];
  if (row == row_ins_pos)
    ins_pos[orientation] = text_integer(text);
  else
    row_values[row][orientation] = text_value(text);
}

// Two walls of 100, one with 20 of glass at U 0.5, give WWR 20 / 200 = 0.1 and a fenestration U of
// 0.5.
wall_aggregates design_wall_aggregates() {
  double wall = 0, glass = 0, opaque = 0, glass_u = 0, opaque_u_sum = 0;
  for (int o = 0; o < orientation_count; ++o) {
    if (!(wl_area[o] > 0)) continue;
    wall += wl_area[o];
    glass += gl_area[o];
    opaque += wl_area[o] - gl_area[o];
    glass_u += gl_area[o] * uof[o];
    opaque_u_sum += (wl_area[o] - gl_area[o]) * wall_uo[o];
  }
  return {wall > 0 ? glass / wall : 0, glass > 0 ? glass_u / glass : 0, opaque > 0 ? opaque_u_sum / opaque : 0};
}

}  // namespace envelope
