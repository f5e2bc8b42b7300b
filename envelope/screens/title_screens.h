#pragma once
#include "envelope/screens/workspace.h"

// The three title screens shown at start-up, in the texts of the edition.

namespace envelope {

// Title, notice and acknowledgment screens, each ended by a key; the
// screen is cleared after each.
void show_title_screens(workspace& ws);

}  // namespace envelope
