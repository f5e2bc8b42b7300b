#pragma once
// The Load, Save and Directory dialogues of the lighting program: the
// project files of the current directory listed, then the name typed under
// the list.
#include <string>

#include <cstdint>

namespace lighting {

// The file to read or write: the typed name, its first 25 letters
// upper-cased, with ".VRL" appended.
extern std::string filename;
// The last name accepted at the prompt, without extension; put back when
// the attempt that accepted it fails.
extern std::string CurName;
// The project file in use, without extension; empty until a project was
// loaded or saved, and after Clear.
extern std::string CurFile;

// The name prompt: `inval` 1 asks for a file to read, any other value for a
// file to save. 0 when a name was accepted (`filename` and `CurName` set),
// 1 on Esc, 2 when nothing was typed.
int16_t get_filnam(int16_t inval);

// `chkval` 0 lists the project files (and draws the MAIN SCREEN again), 1
// is the Load dialogue, 2 the Save dialogue. 0 when done, 1 when abandoned.
int16_t get_dir(int16_t chkval);

}  // namespace lighting
