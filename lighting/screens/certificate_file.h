#pragma once
// The printed compliance certificate of a lighting project, for --pdf and
// Alt+p.
#include <string>

#include "console/text/certificate.h"
#include "lighting/engine/project.h"
#include "lighting/screens/workspace.h"

namespace lighting {

// The version line of this edition, as --version prints it and as the
// certificate names its program.
const char* program_version();

// Evaluates the project as Save does and writes its certificate, drawn
// from the report Save would write, to `pdf_path` as Save writes a file;
// `file_name` is the project file the header names. Returns why it could
// not be written, empty when it was.
std::string write_certificate(project& prj, const std::string& file_name, const std::string& pdf_path,
                              con::Paper paper);

// Alt+P: writes the certificate of the project on screen beside its file
// (PROJ.VRL gives PROJ.pdf), on Letter paper, and says on row 25 where it
// went; a project without a file is saved first, its name asked for as
// Save asks. Nothing else on the screen changes.
void certificate_key(workspace& ws);

}  // namespace lighting
