#pragma once
// The project the user has not saved, kept when the program is ended from
// outside its quit (a signal, the terminal gone, Ctrl-C at the size notice).
#include <string>

#include "lighting/screens/workspace.h"

namespace lighting {

// Commits the entry being typed, then, when the project changed since it
// was loaded, saved or cleared (the quit's save question would be asked),
// writes it as Save does to a new project
// file of the current folder, named after the current file
// ("PROJ-RESCUE.VRL", or "RESCUE.VRL" without one). Returns the line for
// standard error that names the file or says why it could not be written;
// empty when nothing changed.
std::string keep_unsaved_project(workspace& ws);

}  // namespace lighting
