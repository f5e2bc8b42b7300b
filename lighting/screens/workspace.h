#pragma once
// The workspace of one run of the lighting program: the project it works on,
// the state of the user interface, the names of the file dialogues and the
// debug file. Each run of the program has a fresh one, which the screens are
// given.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "lighting/engine/project.h"
#include "lighting/screens/ui_state.h"

namespace lighting {

// The file dialogues' names. filename: the file to read or write, the typed
// name with its first 25 letters upper-cased and ".VRL" appended. CurName:
// the last name accepted at the prompt, without extension, put back when the
// attempt that accepted it fails. CurFile: the project file in use, without
// extension; empty until a project was loaded or saved, and after Clear.
struct dialogue_names {
  std::string filename;
  std::string CurName;
  std::string CurFile;
};

// Closes the file "debug" when the workspace holding it goes.
struct close_file {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

struct workspace {
  project prj;
  ui_state ui;
  dialogue_names names;
  int16_t set_debug = 0;                          // option d was given
  std::unique_ptr<std::FILE, close_file> debug1;  // the file "debug" while set_debug is 1
};

}  // namespace lighting
