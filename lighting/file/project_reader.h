#pragma once
// Loading a lighting project file: the current layout (versions 2.4.2 and
// 2.4.1), the same layout with the older space-type numbering (versions 2.4
// and 2.2) and the token-separated layout of version 2.1.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/text/file_defect.h"
#include "console/text/file_error.h"
#include "lighting/engine/project.h"

namespace lighting {

// What the version text of a file's date line names: the code set, and
// the edition whose Save writes that text ("VERSION: ORVECA VORLAN V2.4.2
// 1997" is the ORVECA edition's; "ZAN 1989", "ZAN 1993" and the short
// "ORVECA" are the ZAN edition's, and so are the years of version 2.1).
struct named_version {
  uint16_t code_set = 0;
  int16_t orveca_edition = 0;
};

// Outcome of a load for the screens.
struct load_report {
  // 1 when the project now holds the file, which the screens then count as
  // typed and saved (clear and VRLENT 0); 0 when it is unchanged.
  int16_t taken_in = 0;
  // The file has the program's title line but is not a project file the
  // program can read: the screen shows the file name followed by
  // " is not a Version 2.2 program file".
  bool not_program_file = false;
  // Numbered messages to show in this order; 0 ends the list. Message 1 when
  // the file cannot be read; after a load 5 (more lines than the lists
  // take), 6 (space types out of range were dropped) and 10 (exterior area
  // codes out of range were dropped).
  std::array<uint16_t, 3> messages{};
  // Why the file could not be read, with message 1.
  con::FileError error;
  // What is wrong with the file's content (defect.notice() is the one-line
  // message for the message row):
  // - incomplete: the file ends before the last part Save always writes.
  //   The file is taken in as far as it goes (taken_in 1) when its header
  //   and the start of its SPACE DATA section were read; refused otherwise
  //   (with not_program_file).
  // - damaged: a number field holds what Save could not have written; the
  //   file is refused (taken_in 0) and the project is unchanged.
  con::FileDefect defect;
  // What the file's version text names, when it names a code set: the
  // file may have been read with another one (see Load), which the batch
  // mode notes.
  std::optional<named_version> named;
};

// Load: reads the file at `path` (or the one file of its folder whose name
// differs from it only in case) and, when it is a project file, replaces
// the whole project with it (the previous project is never mixed in), then
// recalculates every line.
load_report get_a_file(project& prj, const std::string& path);

// The same for the file at `path` exactly, whatever other files its folder has.
load_report load_project_path(project& prj, const std::string& path);

// The same from the bytes of a file already read.
load_report load_project_text(project& prj, std::string_view bytes);

// Row 0..21 of controls_text whose text, trailing blanks ignored, equals
// `instring` with its trailing blanks ignored; -1 when there is none. The
// row `first_try` is compared first (a hint; any value will do).
int lookup(std::string_view instring, int first_try = 0);

// Version number of line 2 as the loader classifies it: the number after
// the first "2.", times 10, limited to 41 and truncated (41 for 2.4.2 and
// 2.4.1, 40 for 2.4, 20 for 2.2, 10 for 2.1); 0 without "2.".
int file_version(std::string_view line2);

}  // namespace lighting
