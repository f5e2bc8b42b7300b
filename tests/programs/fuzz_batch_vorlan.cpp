// libFuzzer target: the whole batch path of VORLAN on any bytes.
#include <cstddef>
#include <cstdint>

#include "lighting/app/batch.h"
#include "tests/harness/fuzz_batch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  testing_support::fuzz_batch_path(std::string_view(reinterpret_cast<const char*>(data), size), lighting::report_file);
  return 0;
}
