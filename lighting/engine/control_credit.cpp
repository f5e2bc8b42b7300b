// Control credit arithmetic of the lighting program.
#include "lighting/engine/control_credit.h"

#include <cmath>

#include "lighting/engine/code_set.h"
#include "lighting/tables/tables.h"

namespace lighting {

void calculate_credit(const project& prj, control_watts_record& watts, int /*recpointer*/) {
  const int in_force = strategies_in_force(prj);
  float total = 0.0f;
  // The running total is rounded to float after each strategy, so a different order or a double
  // sum could change the last digits.
  for (int k = 0; k < in_force; ++k) total += static_cast<float>(watts.cntrl_arr[k]) * control_factor[k];
  watts.total_credit = total;
}

int64_t watts_in_force(const project& prj, const control_watts_record& watts) {
  const int in_force = strategies_in_force(prj);
  int64_t sum = 0;
  for (int k = 0; k < in_force; ++k) sum += watts.cntrl_arr[k];
  return sum;
}

int64_t lpb_whole_watts(const space_record& rec) {
  // An LPB of 99.5 gives 100 and 99.4 gives 99; a negative half also goes up, -2.5 to -2.
  const double whole = std::floor(rec.lpb + 0.5);
  // An LPB beyond any typed wattage sum stays beyond it when limited.
  constexpr double limit = 1e15;
  // The negated test also catches NaN, which fails every comparison and has no defined conversion
  // to an integer.
  if (!(whole > -limit)) return static_cast<int64_t>(-limit);
  return whole < limit ? static_cast<int64_t>(whole) : static_cast<int64_t>(limit);
}

bool credit_exceeds_lpb(const project& prj, const space_record& rec) {
  // A line without a record never exceeds. The comparison is strict: 100 watts against an LPB of
  // 99.5 pass, since that counts as 100.
  return rec.control_watts && watts_in_force(prj, *rec.control_watts) > lpb_whole_watts(rec);
}

int16_t space_credit_check(const project& prj) { return credit_exceeds_lpb(prj, prj.current_space()) ? 1 : 0; }

int16_t update_main_credit_error(project& prj) {
  const int last = prj.last_space_line();
  prj.main_credit_error = 0;
  for (int line = 1; line <= last; ++line)
    if (credit_exceeds_lpb(prj, prj.data_record[static_cast<size_t>(line - 1)])) prj.main_credit_error = 1;
  return prj.main_credit_error;
}

control_watts_record& ensure_control_watts(space_record& rec) {
  // An existing record is kept with its watts. The line stays the owner, so the reference is good
  // only while the line holds that record.
  if (!rec.control_watts) rec.control_watts = std::make_unique<control_watts_record>();
  return *rec.control_watts;
}

}  // namespace lighting
