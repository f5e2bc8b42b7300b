#include "lighting/screens/ui_state.h"

namespace lighting {

ui_state ui;

}  // namespace lighting
