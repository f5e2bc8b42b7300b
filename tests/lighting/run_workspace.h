#pragma once
// The workspace of the lighting program a test runs, kept after the run so
// that the test can look at the project and the user interface it left.
#include <memory>

#include "lighting/app/vorlan.h"
#include "lighting/screens/workspace.h"

namespace lighting_test {

inline std::unique_ptr<lighting::workspace>& kept_workspace() {
  static std::unique_ptr<lighting::workspace> kept;
  return kept;
}

// The workspace of the last run; a fresh one before the first.
inline lighting::workspace& ws() {
  std::unique_ptr<lighting::workspace>& kept = kept_workspace();
  if (!kept) kept = std::make_unique<lighting::workspace>();
  return *kept;
}

// The whole program on a fresh workspace, which stays for the test.
inline int vorlan_kept(int argc, char** argv) {
  kept_workspace() = std::make_unique<lighting::workspace>();
  return lighting::run_vorlan(ws(), argc, argv);
}

}  // namespace lighting_test
