// The climate-dependent limits of the input checks (failure code 11): the
// extreme-climate limits on fenestration U, opaque wall U and window-to-wall
// ratio, the wall U limit of light walls and the fenestration U limit of
// glazed walls in heating climates. Every rule that fires flags its cells;
// the last rule that fired chooses the message.
#pragma once

#include <cstdint>

#include "envelope/engine/project.h"

namespace envelope {

// Sub-codes of the rules, in the order they fire.
enum climate_rule : int16_t {
  rule_extreme_uof_85 = 1,
  rule_extreme_uof_89 = 2,
  rule_extreme_wall_u_large = 3,
  rule_extreme_wall_u_small = 4,
  rule_extreme_wwr_large = 5,
  rule_extreme_wwr_small = 6,
  rule_uof_85 = 7,
  rule_uof_89 = 8,
  rule_light_wall_u = 9,
};

struct climate_rule_outcome {
  int16_t sub_code;     // the last rule that fired, 0 when none did
  uint16_t blink_rows;  // bit r: grid row r holds cells flagged by a rule
};

// Applies the rules to the converted grid of a project with a valid city.
climate_rule_outcome apply_climate_rules(project& p);

}  // namespace envelope
