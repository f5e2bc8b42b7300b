#pragma once
// What the printed compliance certificate says of a lighting project: the
// code set, the building, and every verdict of the report with the figures
// it compares.
#include "console/text/certificate.h"
#include "lighting/engine/project.h"

namespace lighting {

// The certificate of a project as the report Save writes (save_text) left
// it, evaluated: the prescriptive and system performance criteria (CLP and
// ALP against their allowances), the interior verdict, the controls and the
// exterior lighting. The program is left for the caller to name.
con::Certificate certificate_of(const project& prj);

}  // namespace lighting
