// The extreme-climate mode for sites with HDD65 of 15000 or more: the mode
// switch, the confirmation that resets the project data, the prescriptive
// check of the exterior wall against fixed limits and the floor-area class.
// Nothing here draws; the screens show the help, the criteria column and the
// messages. set_extreme_mode itself is declared with the project.
#pragma once

#include <cstdint>

#include "envelope/engine/project.h"

namespace envelope {

// The help was left with a key other than Esc: the project data are reset
// (city, BUILDING, DATE, CODE "H" and the mode stay), then the prescriptive
// check runs. Returns the check's result.
int16_t confirm_extreme_site(project& p);

// The help was left with Esc: the previous city number goes back into
// city_text and the CODE letter from before the switch is restored. The
// caller's redisplay accepts the previous city again, which switches the mode
// off; without a previous city the text is "0", which it refuses.
void cancel_extreme_site(project& p);

// A project read from a file with an extreme site keeps its data: the mode is
// on without the question and the prescriptive check runs. Returns its result.
int16_t keep_loaded_extreme_site(project& p);

// An ordinary site replaced an extreme one: the prescriptive criteria are
// cleared (the screen erases the shown results).
void leave_extreme_mode(project& p);

// The prescriptive check (F9 in the mode). 0 when the criteria were set,
// 1 when cells needing data were flagged ("Data entry required."); the
// criteria then stay as they were.
int16_t prescriptive_check(project& p);

inline constexpr char data_entry_message[] = "Data entry required.";
inline constexpr char extreme_save_refused_message[] = "File I/O is not supported for cities with HDD65 > 15,000.";

// A printable key on the GROSS FLOOR AREA field: a blank toggles the class,
// "<" chooses below 12,000 ft2 and ">" 12,000 ft2 or more; other keys change
// nothing. The prescriptive check runs after every key; its result is
// returned.
int16_t type_floor_area_class(project& p, char ch);

// F5 in the mode: the criteria of roof, wall adjacent, floor and wall below
// grade are recomputed, the slab depth becomes "48 in.", an unchosen slab
// becomes "Unheated" with " Vertical " insulation, and the slab criterion is
// recomputed.
void prepare_extreme_other_requirements(project& p);

}  // namespace envelope
