// Checks of the Other Requirements screen: the unfinished-input hints, the
// range check of the numeric fields and the order of an Other Requirements
// calculation. They report hint numbers, flagged rows and texts; the screen
// shows them.
#pragma once

#include <cstdint>

#include "envelope/engine/other_reqs.h"
#include "envelope/engine/project.h"

namespace envelope {

// The unfinished-input hints, in the order they are tested.
enum class other_hint : int16_t {
  none = 0,
  vlt_without_pct,  // skylights
  footcandles_without_pct,
  pct_without_vlt,
  pct_without_footcandles,
  no_lights,  // skylights against the LIGHTS of the wall grid
  wall_without_lights,
  lights_without_wall,
  roof_without_code,  // roof
  roof_blank,
  heated_without_slab_r,  // slab
  position_without_slab_r,
  depth_without_slab_r,
  slab_r_without_heated,
  slab_r_without_position,
  slab_r_without_depth,
  slab_depth_not_48,
};

// How the LIGHTS cells of the wall grid fit the wall areas: the first of the
// three lighting hints that applies, or none.
other_hint lights_hint(const project& p);

// The first hint that applies to the current inputs, or none.
other_hint find_other_hint(const project& p);

// The two lines of a hint (rows 24 and 25); an empty first line means row 24
// is only cleared.
struct hint_lines {
  const char* row_24;
  const char* row_25;
};
hint_lines other_hint_text(other_hint hint);

// Range check of the numeric fields (blank reads 0): 1 when all are within
// range, else 0. Bit r of `rows_out_of_range` is set for every field on
// screen row r that is out of range.
int16_t check_other_ranges(project& p, uint32_t& rows_out_of_range);
int16_t check_other_ranges(project& p);

inline constexpr char other_range_message[] = "Blinking data out of range";
inline constexpr char other_no_city_message[] =
    "Enter a valid city in the main screen before calculations can be made.";

// F9 on the Other Requirements screen, after the field under the cursor was
// checked: the city, the hints, the ranges, then the verdict.
struct other_calculation {
  enum stage_t : int16_t { no_city, hint, out_of_range, verdict } stage;
  other_hint hint_found;       // stage hint
  uint32_t rows_out_of_range;  // stage out_of_range
  other_outcome outcome;       // stage verdict
};
other_calculation run_other_calculation(project& p);

}  // namespace envelope
