// The leaf that knows a layer above it.
#include "runtime/settingsstore/settingsstore.h"
