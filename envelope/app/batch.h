#pragma once
// The batch report mode: envelope project files loaded and reported without
// the screen.
#include <string>

#include "console/text/cli.h"

namespace envelope {

// Loads the file (its name already looked up as Load looks it up) as Load does and gives the report Save would write,
// with the verdict: passes only when the input checks pass, the wall passes and the other requirements pass.
con::FileReport report_file(const std::string& path);

}  // namespace envelope
