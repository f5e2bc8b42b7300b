// The grid numbers of one cell, by orientation and grid row: the per-row
// arrays of the project behind one accessor (INS POS is a whole number).
#pragma once
#include "envelope/engine/project.h"

namespace envelope {

double grid_value(const project& p, int orientation, int row);
void set_grid_value(project& p, int orientation, int row, double value);
// Reads the cell text, once, into the cell's number (a blank text gives 0);
// true when the text is a number (is_number_text).
bool set_grid_value_from_text(project& p, int orientation, int row);

// Area-weighted aggregates of the converted grid over the orientations with
// a wall area.
struct wall_aggregates {
  double wwr;     // glass / wall area, 0 without wall area
  double uof;     // glass-weighted fenestration U, 0 without glass
  double wall_u;  // opaque-area-weighted wall U, 0 without opaque area
};
wall_aggregates design_wall_aggregates(const project& p);

}  // namespace envelope
