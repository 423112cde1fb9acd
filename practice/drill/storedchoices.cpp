// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/storedchoices.h"

#include "practice/drill/path.h"

namespace StoredChoices {

// Reads the same keys that write() stores, one for each field, so a field added to one must be
// added to the other. Enumerations come back by cast from whole numbers: reordering their values
// would change what settings already saved mean.
PracticeChoices read(const PracticeSettings &settings)
{
    using S = PracticeSetting;
    PracticeChoices choices;
    choices.notes = PracticeChoices::Notes(settings.value(S::Notes));
    // Held to 1 … Path::Levels: a stored 0 reads as 1, and a level past the last reads as the
    // last.
    choices.level = std::clamp(settings.value(S::Level), 1, Path::Levels);
    choices.staves = PracticeChoices::Staves(settings.value(S::Staves));
    choices.ledgerLines = settings.value(S::LedgerLines);
    choices.accidentals = PracticeChoices::Accidentals(settings.value(S::Accidentals));
    choices.trebleFrom = settings.value(S::TrebleFrom);
    choices.trebleTo = settings.value(S::TrebleTo);
    choices.bassFrom = settings.value(S::BassFrom);
    choices.bassTo = settings.value(S::BassTo);
    choices.trebleKeys = settings.values(S::TrebleKeys);
    choices.bassKeys = settings.values(S::BassKeys);
    choices.roundLength = settings.value(S::RoundLength);
    choices.mode = PracticeChoices::Mode(settings.value(S::Mode));
    choices.keySignature = settings.value(S::KeySignature);
    choices.notesAtOnce = settings.value(S::NotesAtOnce);
    choices.subject = PracticeChoices::Subject(settings.value(S::Subject));
    choices.intervals = Intervals::Ways(settings.value(S::Intervals));
    return choices;
}

void write(const PracticeChoices &choices, PracticeSettings &settings)
{
    using S = PracticeSetting;
    settings.setValue(S::Notes, int(choices.notes));
    // Stored as it is; read() brings it into range.
    settings.setValue(S::Level, choices.level);
    settings.setValue(S::Staves, int(choices.staves));
    settings.setValue(S::LedgerLines, choices.ledgerLines);
    settings.setValue(S::Accidentals, int(choices.accidentals));
    settings.setValue(S::TrebleFrom, choices.trebleFrom);
    settings.setValue(S::TrebleTo, choices.trebleTo);
    settings.setValue(S::BassFrom, choices.bassFrom);
    settings.setValue(S::BassTo, choices.bassTo);
    settings.setValues(S::TrebleKeys, choices.trebleKeys);
    settings.setValues(S::BassKeys, choices.bassKeys);
    settings.setValue(S::RoundLength, choices.roundLength);
    settings.setValue(S::Mode, int(choices.mode));
    settings.setValue(S::KeySignature, choices.keySignature);
    settings.setValue(S::NotesAtOnce, choices.notesAtOnce);
    settings.setValue(S::Subject, int(choices.subject));
    settings.setValue(S::Intervals, int(choices.intervals));
}

// Has a key of its own, apart from the level chosen, so read() and write() leave it alone.
int reached(const PracticeSettings &settings)
{
    return std::clamp(settings.value(PracticeSetting::LevelReached), 1, Path::Levels);
}

void writeReached(int level, PracticeSettings &settings)
{
    // Replaces what was stored, even a higher level.
    settings.setValue(PracticeSetting::LevelReached, level);
}

// The setting is a place in Goal::offered(), not the goal itself, so the order of that list is
// part of what is saved.
Goal goal(const PracticeSettings &settings)
{
    const int index = settings.value(PracticeSetting::Goal);
    const QList<Goal> &offered = Goal::offered();
    // With three goals offered, 0 to 2 pick one; -1 or 3 gives a default Goal.
    return index >= 0 && index < offered.size() ? offered.at(index) : Goal();
}

void writeGoal(const Goal &goal, PracticeSettings &settings)
{
    // indexOf() gives -1 for a goal not offered, which the maximum turns into 0, the first place
    // in the list. The type is spelled out because std::max needs both arguments alike, and
    // indexOf() returns qsizetype.
    settings.setValue(PracticeSetting::Goal,
                      int(std::max<qsizetype>(0, Goal::offered().indexOf(goal))));
}

} // namespace StoredChoices
