#pragma once
// The project file dialogues: the listing, Load, Save and the question
// whether to save first.
#include <cstdint>

#include "envelope/screens/workspace.h"

namespace envelope {

// What the save-first question is asked for.
enum save_first_kind : int16_t { before_clearing = 0, before_exiting = 1, before_loading = 2 };

// Clears the screen and lists the project files of the current folder.
void list_project_files();
// F1: 0 loaded, 1 abandoned; a file that cannot be opened is told and the
// name asked again.
int16_t load_project(workspace& ws);
// F2 and the save of the save-first question: 0 saved, 1 abandoned or failed.
int16_t save_project(workspace& ws, int16_t redraw);
// 0 to go on (saved or not), 27 to cancel the command.
int16_t ask_save_first(workspace& ws, save_first_kind kind);

}  // namespace envelope
