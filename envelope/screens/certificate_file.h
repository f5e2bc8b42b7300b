#pragma once
// The printed compliance certificate of an envelope project, for --pdf and
// Alt+p.
#include <string>

#include "console/text/certificate.h"
#include "envelope/engine/project.h"
#include "envelope/screens/workspace.h"

namespace envelope {

// Checks and calculates the project as Save does and writes its
// certificate, drawn from the report Save would write, to `pdf_path` as
// Save writes a file; `file_name` is the project file the header names.
// Returns why it could not be written, empty when it was.
std::string write_certificate(project& p, const std::string& file_name, const std::string& pdf_path, con::Paper paper);

// Alt+P: writes the certificate of the project on screen beside its file
// (PROJ.KST gives PROJ.pdf), on Letter paper, from a copy of the project so
// that nothing else on the screen changes, and says on row 25 where it
// went; a project without a file is saved first, its name asked for as
// Save asks. Refused, as Save is, in the extreme-climate mode.
void certificate_key(workspace& ws);

}  // namespace envelope
