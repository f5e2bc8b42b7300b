// libFuzzer target: the whole batch path of KESTRO on any bytes.
#include <cstddef>
#include <cstdint>

#include "envelope/app/batch.h"
#include "tests/harness/fuzz_batch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  testing_support::fuzz_batch_path(std::string_view(reinterpret_cast<const char*>(data), size), envelope::report_file);
  return 0;
}
