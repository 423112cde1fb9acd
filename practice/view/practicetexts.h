// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"
#include "practice/drill/goal.h"
#include "practice/drill/path.h"
#include "practice/drill/practicechoices.h"

#include <QString>

/// The words the practice window puts together: levels, the notes chosen, goals, times, and
/// note names in the naming the program uses.
namespace PracticeTexts {

/// A key as a speech synthesizer reads it: "C4", "C sharp 4 or D flat 4"; where the
/// accidental is a syllable of the name, written as the staff names it: "Cis4 oder Des4".
QString key(int midi, const NoteNames::Naming &naming);
/// Notes as written, each naming its staff where the same name is written on the other staff
/// too: "C4 (treble)", "C4 (bass)", "G5"; an interval as interval() names it.
QStringList names(const QList<Question> &notes, const NoteNames::Naming &naming);
/// An interval or chord by its name alone: "Major third", "C major, first inversion"; a note by
/// its name.
QString itemName(const Question &question, const NoteNames::Naming &naming);
/// An interval or chord asked, by its name and notes: "Major third (E4 to G#4)", "C major, first
/// inversion (E4, G4, C5)"; a note by its name.
QString interval(const Question &question, const NoteNames::Naming &naming);
/// A list of those names: "C4 (treble), Db4 and C4 (bass)".
QString list(const QList<Question> &notes, const NoteNames::Naming &naming);


/// What a level of the path asks: "middle C, the treble's G4 and the bass's F3".
QString level(int level, const NoteNames::Naming &naming);
/// Where the learner is on the path: the level, how much of it is mastered, what comes next.
QString levelProgress(int level, Path::Mastery mastery, const NoteNames::Naming &naming);

/// The notes the choices ask, named: "Treble, up to 2 ledger lines", "Level 3: …".
QString scope(const PracticeChoices &choices, const NoteNames::Naming &naming);
/// The items of the choice of notes, in PracticeChoices::Notes' order.
QStringList notesItems();

/// A goal, as the choice of goals lists it: "20 notes a minute", "90% right".
QString goal(const Goal &goal);
/// The round's clock and pace against the goal: "0:42, 14.3 notes a minute (goal: 20)".
QString pace(const Pace &pace, const Goal &goal);
/// Minutes and seconds: "1:05".
QString clock(qint64 ms);

} // namespace PracticeTexts
