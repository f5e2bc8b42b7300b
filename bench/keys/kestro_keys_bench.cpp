// Bytes sent to the terminal and time per key of the envelope program.
// To add a case, append it to the list: a name, the arguments, the setup
// script typed first and the key measured (see key_bytes.h), e.g.
//   {"TypedDigit", {"-c"}, "<F2>", "7"}
#include "bench/keys/key_bytes.h"
#include "envelope/app/kestro.h"

namespace {

const bool registered = [] {
  std::vector<key_bench::KeyCase> cases = key_bench::common_cases({"-c"});
  key_bench::register_cases("kestro", envelope::kestro_main, cases);
  return true;
}();

}  // namespace
