#pragma once
// The project the user has not saved, kept when the program is ended from
// outside its quit (a signal, the terminal gone, Ctrl-C at the size notice).
#include <string>

#include "envelope/screens/workspace.h"

namespace envelope {

// Notes the project as it now stands as the one last loaded or saved: its
// file text, as Save writes it.
void note_project_stored(workspace& ws);

// True when data was typed or loaded since start-up or Clear and the file
// Save would write now differs from the one last loaded or saved.
bool project_unsaved(const workspace& ws);

// When project_unsaved, writes the project as Save does to a new project
// file of the current folder, named after the current file
// ("PROJ-RESCUE.KST", or "RESCUE.KST" without one); an extreme-climate
// project, which Save refuses, is not written. Returns the line for standard
// error that names the file or says why it was not written; empty when
// nothing changed.
std::string keep_unsaved_project(workspace& ws);

}  // namespace envelope
