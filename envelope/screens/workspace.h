#pragma once
// The workspace of one run of the envelope program: the project being
// edited, the user-interface state beside it and the diagnostic dump file.
// The app makes one at start-up and every screen routine is given it.
#include <cstdint>
#include <cstdio>

#include "envelope/engine/project.h"
#include "envelope/screens/ui_state.h"

namespace envelope {

struct workspace {
  project proj;
  ui_state ui;
  int16_t debug_on = 0;             // option -d
  std::FILE* debug_file = nullptr;  // the "debug" file, open while debug_on
};

}  // namespace envelope
