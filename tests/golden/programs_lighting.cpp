// The lighting program of the edition this binary is built for.
#include "lighting/app/vorlan.h"
#include "lighting/engine/edition.h"
#include "tests/golden/programs.h"

const std::map<std::string, golden::Main>& golden::programs() {
  static const std::map<std::string, Main> all = {{lighting::orveca ? "vorlan" : "vorlan_zan", lighting::vorlan_main}};
  return all;
}
