// The gross floor area class of the extreme-climate check: the first
// character of the floor-area text, "<" below 12,000 ft2 or the CP437 sign
// "\xF2" (greater-or-equal) at 12,000 ft2 or more.
#pragma once

#include "envelope/engine/project.h"
#include "envelope/tables/extreme_limits.h"

namespace envelope {

inline constexpr char small_floor_class = '<';
inline constexpr char large_floor_class = '\xF2';

inline bool small_floor_area(const project& p) { return p.floor_area_class[0] == small_floor_class; }
inline bool large_floor_area(const project& p) { return p.floor_area_class[0] == large_floor_class; }

// The limits of the class in force; a text with neither class counts as the
// large class (its combined transmittance test is handled by the caller).
inline const floor_class_limits& floor_limits(const project& p) {
  return small_floor_area(p) ? small_floor_limits : large_floor_limits;
}

// Whether the combined wall transmittance is within the limit of the class
// in force (less than or equal); never with neither class.
inline bool within_combined_limit(const project& p, double combined_u) {
  if (small_floor_area(p)) return combined_u <= small_floor_limits.combined_u;
  if (large_floor_area(p)) return combined_u <= large_floor_limits.combined_u;
  return false;
}

}  // namespace envelope
