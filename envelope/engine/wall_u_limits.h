// Opaque wall U limits that follow one formula of the heating degree-days,
// 510.9 / HDD65 + 0.0528, with fixed values at both ends: the limit for light
// walls (heat capacity below 7) of the input checks, and the maximum U of a
// wall adjacent to unconditioned space.
#pragma once
#include "envelope/engine/project.h"

namespace envelope {

// Wall U limit for walls with HC below 7: 1.0 up to HDD65 540, the formula
// up to 15000, above that 0.053 in the floor-area class of 12,000 ft2 or
// more and 0.04 otherwise.
double hc_wall_u_limit(const project& p, double hdd65);

// Maximum U of a wall adjacent to unconditioned space: 1.0 below HDD65 540,
// the formula below 15000, from 15000 on 0.04 in the class below
// 12,000 ft2 and 0.053 otherwise.
double wall_adjacent_u_max(const project& p, double hdd65);

}  // namespace envelope
