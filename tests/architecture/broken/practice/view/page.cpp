// Allowed: the view uses the drill and the history.
#include "practice/drill/drillsession.h"
#include "practice/history/practicehistory.h"
