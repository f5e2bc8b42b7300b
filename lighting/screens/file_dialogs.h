#pragma once
// The Load, Save and Directory dialogues of the lighting program: the
// project files of the current directory listed, then the name typed under
// the list.
#include <cstdint>

#include "lighting/screens/workspace.h"

namespace lighting {

// `chkval` 0 lists the project files (and draws the MAIN SCREEN again), 1
// is the Load dialogue, 2 the Save dialogue. 0 when done, 1 when abandoned.
int16_t get_dir(workspace& ws, int16_t chkval);

// The question on row 25 whether to save before a command that would lose
// the project: Y runs the Save dialogue and then `after_save`, if given.
// True to go on with the command (N, or a project saved), false on Esc or
// an abandoned save.
bool ask_save_first(workspace& ws, const char* question, void (*after_save)() = nullptr);

}  // namespace lighting
