// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/practicechoices.h"

/// The sets of notes teachers drill apart, on the staves chosen, in the spellings the
/// accidentals give: the landmarks (the Cs from C2 to C6, the treble's G, the bass's F),
/// middle C and its neighbours (A3 to E4 on both staves), each staff's lines, its spaces, and
/// its ledger lines (those chosen, at least one).
namespace TeacherSets {

/// The set the choices name (Notes::Landmarks … Notes::LedgerLines), each staff's low to high,
/// treble first; none for any other.
QList<Question> questions(const PracticeChoices &choices);

} // namespace TeacherSets
