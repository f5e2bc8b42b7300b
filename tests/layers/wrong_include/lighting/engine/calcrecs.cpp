// An engine source that reaches up into the screens: the check must refuse it.
#include "lighting/screens/vrlscrns.h"
