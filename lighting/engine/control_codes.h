#pragma once
// The control type codes a space line names (code1, code2).
#include <cstdint>

#include "lighting/tables/tables.h"

namespace lighting {

// The control type of a code, letters in either case; nullptr for a code
// that is not in the list.
const control_type* find_control_type(char code);

// Control-point credit of a code: 0..3; 0 for any code not in the list.
uint16_t set_credit(char code);

}  // namespace lighting
