// The envelope program run on a workspace the test keeps, so that what the
// program left in its project and user-interface state can be checked during
// and after the run. Each run starts from a fresh workspace, as a run of
// kestro_main does.
#pragma once

#include "envelope/app/kestro.h"
#include "envelope/screens/workspace.h"

namespace envelope_test {

inline envelope::workspace kept_workspace;

inline int kestro_kept(int argc, char** argv) {
  kept_workspace = envelope::workspace{};
  return envelope::kestro_run(kept_workspace, argc, argv);
}

}  // namespace envelope_test
