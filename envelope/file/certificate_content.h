#pragma once
// What the printed compliance certificate says of an envelope project: the
// edition's standard, the building, and every verdict of the report with
// the figures it compares.
#include "console/text/certificate.h"
#include "envelope/engine/checks.h"
#include "envelope/engine/project.h"

namespace envelope {

// The certificate of a project whose report was just written after
// prepare_report gave `checks`: the exterior walls against the criteria the
// CODE names (or the input check that failed, as a failure), each other
// requirement against its criterion, and their verdict. The program is left
// for the caller to name.
con::Certificate certificate_of(project& p, const check_result& checks);

}  // namespace envelope
