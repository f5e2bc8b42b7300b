#pragma once
// Lighting power control credits: the credit of one space from the watts its
// control strategies control, and the test that those watts stay within the
// space's lighting power budget.
#include <cstdint>

#include "lighting/engine/project.h"

namespace lighting {

// Largest wattage a strategy can hold: eight typed digits.
inline constexpr int32_t max_strategy_watts = 99999999;

// Sets watts.total_credit to the sum over the strategies in force of
// watts x factor, accumulated in single precision from 0 in row order.
// `recpointer` (the 0-based line) does not enter the result.
void calculate_credit(const project& prj, control_watts_record& watts, int recpointer);

// Sum of the wattages of the strategies in force (64 bits: no overflow).
int64_t watts_in_force(const project& prj, const control_watts_record& watts);

// The lighting power budget of one space in whole watts, halves going up.
int64_t lpb_whole_watts(const space_record& rec);

// True when the line owns a control-watts record whose strategies in force
// control more watts than the line's LPB of one space.
bool credit_exceeds_lpb(const project& prj, const space_record& rec);

// 1 when the current space line (record_pointer) fails credit_exceeds_lpb,
// otherwise 0. When the line is left the screen shows message 18.
int16_t space_credit_check(const project& prj);

// Runs space_credit_check over lines 1..record_counter and sets
// main_credit_error from it; returns the new value.
int16_t update_main_credit_error(project& prj);

// The control-watts record of a line, created all zero when it has none.
control_watts_record& ensure_control_watts(space_record& rec);

}  // namespace lighting
