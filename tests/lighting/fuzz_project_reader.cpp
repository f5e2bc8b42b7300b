// libFuzzer target: any bytes given to the project file reader either load
// or are refused, never crash, overrun or hang; a loaded project saves.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "lighting/engine/project.h"
#include "lighting/engine/project_reset.h"
#include "lighting/file/project_reader.h"
#include "lighting/file/project_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lighting;
  const auto loaded = std::make_unique<project>();
  project& prj = *loaded;
  const load_report report = load_project_text(prj, std::string_view(reinterpret_cast<const char*>(data), size));
  if (report.taken_in == 1) {
    const std::string text = save_text(prj);
    load_project_text(prj, text);
  }
  return 0;
}
