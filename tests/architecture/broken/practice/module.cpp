// Allowed: the module's entry point wires its parts.
#include "practice/history/practicehistory.h"
#include "practice/view/practicewidget.h"
