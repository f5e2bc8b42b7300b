#pragma once
// The workspace of one run of the envelope program: the project being
// edited, the user-interface state beside it and the diagnostic dump file.
// The app makes one at start-up and every screen routine is given it.
#include <cstdio>

#include "envelope/engine/project.h"
#include "envelope/screens/ui_state.h"

namespace envelope {

struct workspace {
  project proj;
  ui_state ui;
  std::FILE* debug_file = nullptr;  // option -d: the "debug" file the load components are dumped to
};

}  // namespace envelope
