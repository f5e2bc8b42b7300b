#pragma once
// The control credit popup of the CONTROLS SCREEN: the watts each control
// strategy controls in one space, edited on a private copy.
#include <cstdint>
#include <memory>

#include "lighting/engine/project.h"
#include "lighting/screens/workspace.h"

namespace lighting {

// Runs the popup for the current space line. F10 stores the copy into
// `credit_watts` (creating the record) when the watts stay within the
// space's LPB and returns 1; Esc leaves the record as it was and returns 0.
int16_t control_credit_menu(workspace& ws, std::unique_ptr<control_watts_record>& credit_watts);

}  // namespace lighting
