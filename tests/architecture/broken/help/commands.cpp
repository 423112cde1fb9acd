// The Help commands reaching beside them into the settings.
#include "settings/windowplacement.h"
