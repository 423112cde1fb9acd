// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/goal.h"
#include "practice/drill/practicechoices.h"
#include "practice/practicemodule.h"

/// The learner's choices as the program keeps them: whole numbers in the order of the choices'
/// enumerations, read and written through the program's settings.
namespace StoredChoices {

PracticeChoices read(const PracticeSettings &settings);
void write(const PracticeChoices &choices, PracticeSettings &settings);

int reached(const PracticeSettings &settings);
void writeReached(int level, PracticeSettings &settings);

Goal goal(const PracticeSettings &settings);
void writeGoal(const Goal &goal, PracticeSettings &settings);

} // namespace StoredChoices
