// A text helper that draws: the check must refuse it.
#include "console/screen/platform.h"
