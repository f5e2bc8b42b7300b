#pragma once
// The Load, Save and Directory dialogues of the lighting program: the
// project files of the current directory listed, then the name typed under
// the list.
#include <cstdint>

#include "lighting/screens/workspace.h"

namespace lighting {

// The name prompt: `inval` 1 asks for a file to read, any other value for a
// file to save. 0 when a name was accepted (ws.names.filename and ws.names.CurName set),
// 1 on Esc, 2 when nothing was typed.
int16_t get_filnam(workspace& ws, int16_t inval);

// `chkval` 0 lists the project files (and draws the MAIN SCREEN again), 1
// is the Load dialogue, 2 the Save dialogue. 0 when done, 1 when abandoned.
int16_t get_dir(workspace& ws, int16_t chkval);

}  // namespace lighting
