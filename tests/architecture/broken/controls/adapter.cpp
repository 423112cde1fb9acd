// Allowed: the one place that knows both sides.
#include "music/keyboard/keyboardcontrol.h"
#include "runtime/forms/runtimeerror.h"
