#pragma once
// The project file dialogues: the listing, the name prompt, Load, Save and
// the question whether to save first.
#include <cstdint>

#include "envelope/screens/workspace.h"

namespace envelope {

// What the save-first question is asked for.
enum save_first_kind : int16_t { before_clearing = 0, before_exiting = 1, before_loading = 2 };

// Clears the screen and lists the project files of the current folder.
void list_project_files();
// The name prompt: kind 1 saving, 0 reading. 0 with the name and path set,
// 1 on Esc.
int16_t ask_file_name(workspace& ws, int16_t kind);
// F1: 0 loaded, 1 abandoned, -1 the file could not be opened.
int16_t load_project(workspace& ws);
// F2 and the save of the save-first question: 0 saved, 1 abandoned or failed.
int16_t save_project(workspace& ws, int16_t redraw);
// 0 to go on (saved or not), 27 to cancel the command.
int16_t ask_save_first(workspace& ws, save_first_kind kind);

}  // namespace envelope
