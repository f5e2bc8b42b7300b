// An engine source that reaches up into the screens: the check must refuse it.
#include "lighting/screens/screen_templates.h"
