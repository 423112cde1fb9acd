// Allowed: every folder may use the leaf with the program's facts.
#include "appinfo/applicationinfo.h"
