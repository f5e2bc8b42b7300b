#pragma once
// The three title screens shown at start-up, in the texts of the edition.
#include "envelope/engine/project.h"

namespace envelope {

// Title, notice and acknowledgment screens, each ended by a key; the
// screen is cleared after each.
void show_title_screens(const project& p);

}  // namespace envelope
