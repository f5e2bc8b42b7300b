#pragma once
// The commands of the MAIN SCREEN that concern the whole project file: Load
// (F1), Save (F2), Clear (F3) and Directory (F4), and the save offered when
// the user quits with unsaved changes.
#include <cstdint>

namespace lighting {

// Runs the file command of F1-F4 for the scan code `chval`; false for any
// other key.
bool file_command(uint8_t chval);

// The end of the run's question whether to save first. True when the
// program may stop: the answer was N, or Y and the project was saved. False
// on Esc, or when the save was abandoned or failed; the screen in front is
// then drawn again.
bool may_stop();

}  // namespace lighting
