// Fuzz target: any bytes given to the project reader load or are refused,
// never crash or overrun; a loaded project can be reported again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "envelope/engine/project.h"
#include "envelope/file/project_file.h"
#include "envelope/file/report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  envelope::project p;
  envelope::init_project(p);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (envelope::read_project(p, bytes) == envelope::read_ok) {
    const std::string text = envelope::report_text(p);
    envelope::read_project(p, text);
  }
  return 0;
}
