#pragma once
// The batch report mode: envelope project files loaded and reported without
// the screen.
#include <string>

#include "console/text/cli.h"

namespace envelope {

// Loads the file (its name already looked up as Load looks it up) as Load
// does, checks and calculates it as Save does and gives, by the mode, the
// report Save would write, the summary columns or the JSON figures, with the
// verdict: passes only when the input checks pass, the wall passes and the
// other requirements pass.
con::FileReport report_file(const std::string& path, con::BatchMode mode = con::BatchMode::report);

}  // namespace envelope
