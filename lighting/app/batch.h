#pragma once
// The batch report mode: lighting project files loaded and reported without
// the screen.
#include <string>

#include "console/text/cli.h"

namespace lighting {

// Loads the file (its name already looked up as Load looks it up) as Load
// does (into a freshly cleared project), evaluates it as Save does and gives,
// by the mode, the report Save would write, the summary columns or the JSON
// figures, with the verdict: passes only when the interior lighting, the
// controls and the exterior lighting all pass.
con::FileReport report_file(const std::string& path, con::BatchMode mode = con::BatchMode::report);

}  // namespace lighting
