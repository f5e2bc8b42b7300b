#pragma once
// Opening a blank line at the cursor and removing the line under it, on the
// SPACE SCREEN and the EXTERIOR LIGHTING SCREEN.
#include "lighting/screens/workspace.h"

namespace lighting {

void insert_a_record(workspace& ws);
void delete_a_record(workspace& ws);

}  // namespace lighting
