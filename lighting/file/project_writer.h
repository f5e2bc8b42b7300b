#pragma once
// The lighting project file, which is also the printed compliance report:
// header, building block, results with the three verdicts, and the SPACE,
// CONTROL, EXTERIOR LIGHTING and CONTROL WATTS sections. The layout is read
// back by fixed lines and column windows, so it is binding to the byte.
#include <cstdint>
#include <string>

#include "console/text/columns.h"
#include "console/text/file_error.h"
#include "lighting/engine/project.h"

namespace lighting {

// Version text of line 7 for the code set in force and the edition.
const char* file_version_text(const project& prj);

// The interior verdict as the report writes it, e.g. "INTERIOR:  PASSES PC      ".
const char* interior_verdict_text(const project& prj);

// The report's line of the three verdicts (controls, interior, exterior).
std::string verdict_line(const project& prj);

// Appends the 10-character file text of a control code; 1 for a code whose
// count is written, 0 (after ten blanks) otherwise.
int16_t prnfile_code(char code, con::Columns& line);

// True when a line gets a block in the CONTROL WATTS section: it is written
// in the CONTROL DATA section and its printed credit is not 0, so that the
// reader gives the line a record and the block to that same line.
bool has_wattage_block(const space_record& rec);

// The text of the file from the project as it stands (no evaluation).
std::string project_file_text(const project& prj);

// The exact text Save writes: the evaluation runs first (calcnow, comply,
// and FAILS for a building that cannot be evaluated), then the file text.
std::string save_text(project& prj);

// Save: writes save_text() to `path` safely. 0 on success, after which the
// current line is line 1; 1 when the file cannot be written (message 3), the
// old file then being left untouched; `why` (when given) receives the reason.
int16_t write_a_file(project& prj, const std::string& path, con::FileError* why = nullptr);

}  // namespace lighting
