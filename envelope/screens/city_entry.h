#pragma once
// The CITY field on screen: a typed city number accepted and shown with its
// site, and the F6 list of the sites of one state or province.
#include <cstdint>

#include "envelope/screens/workspace.h"

namespace envelope {

// Accepts the CITY text: shows the number and "name state", switches the
// extreme-climate mode to follow the site (its confirmation included), or
// reports an incorrect number, empties the field and puts the cursor on it.
// 0 accepted, 1 refused.
int16_t accept_city_on_screen(workspace& ws);

// F6 with the cursor on CITY. 27 when left with Esc, else 1.
int16_t city_list(workspace& ws);

}  // namespace envelope
