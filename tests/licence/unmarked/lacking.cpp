/*
 * Defines one function, which takes nothing and returns 1.
 */
#include "lacking.h"

int lacking() { return 1; }
