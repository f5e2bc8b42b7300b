// An engine source that uses the other program: the check must refuse it.
#include "lighting/engine/project.h"
