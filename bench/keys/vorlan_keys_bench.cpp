// Bytes sent to the terminal and time per key of the lighting program.
// To add a case, append it to the list: a name, the arguments, the setup
// script typed first and the key measured (see key_bytes.h), e.g.
//   {"TypedDigit", {"-c"}, "<F2>", "7"}
#include "bench/keys/key_bytes.h"
#include "lighting/app/vorlan.h"

namespace {

const bool registered = [] {
  std::vector<key_bench::KeyCase> cases = key_bench::common_cases({"-c"});
  key_bench::register_cases("vorlan", lighting::vorlan_main, cases);
  return true;
}();

}  // namespace
