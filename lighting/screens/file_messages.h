#pragma once
// What the file dialogues tell the user about a load or a save.
#include <string>

#include "console/text/file_error.h"
#include "lighting/file/project_reader.h"
#include "lighting/screens/workspace.h"

namespace lighting {

// The numbered messages of a load, in order, each with its key wait.
void show_load_messages(workspace& ws, const load_report& report);

// A save that failed: why, in the system's words, above the message that
// the file could not be saved, with the key wait. The old file is intact.
void show_save_failure(workspace& ws, const std::string& path, const con::FileError& why);

// "  Save output to file --> " and the file's name on row 25.
void show_saved(const std::string& path);

}  // namespace lighting
