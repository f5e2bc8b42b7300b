/*
 * Picks a wall's U limit by comparing heating degree-days with two break points, using a constant,
 * a shared curve or a floor-area class value.
 */
#include "envelope/engine/wall_u_limits.h"

#include "envelope/engine/floor_area_class.h"

namespace envelope {

namespace {

// Callers return 1.0 for low degree-days first, which keeps zero out of the division.
double light_wall_u(double hdd65) { return 510.9 / hdd65 + 0.0528; }

}  // namespace

double hc_wall_u_limit(const project& p, double hdd65) {
  if (hdd65 <= 540) return 1.0;
  if (hdd65 <= 15000) return light_wall_u(hdd65);
  return large_floor_area(p) ? large_floor_limits.wall_uo : small_floor_limits.wall_uo;
}

double wall_adjacent_u_max(const project& p, double hdd65) {
  if (hdd65 < 540) return 1.0;
  if (hdd65 < 15000) return light_wall_u(hdd65);
  return small_floor_area(p) ? small_floor_limits.wall_uo : large_floor_limits.wall_uo;
}

}  // namespace envelope
