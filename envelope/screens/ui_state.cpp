#include "envelope/screens/ui_state.h"

namespace envelope {

ui_state ui;

}  // namespace envelope
