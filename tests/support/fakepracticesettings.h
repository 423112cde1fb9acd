// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/practicemodule.h"

#include <QHash>
#include <QStringList>

/// The practice choices in memory, starting from the program's defaults, with a log of each
/// one stored ("Staves=1", "TrebleKeys=60 67").
class FakePracticeSettings : public PracticeSettings
{
public:
    // The settings kept as a single number. TrebleKeys and BassKeys are absent because they are
    // lists, kept in `lists`.
    static inline const QHash<PracticeSetting, int> Defaults{
        {PracticeSetting::Staves, 2},       {PracticeSetting::LedgerLines, 2},
        {PracticeSetting::Accidentals, 0},  {PracticeSetting::RoundLength, 20},
        {PracticeSetting::Notes, 0},        {PracticeSetting::Level, 1},
        {PracticeSetting::LevelReached, 1}, {PracticeSetting::TrebleFrom, 0},
        {PracticeSetting::TrebleTo, 0},     {PracticeSetting::BassFrom, 0},
        {PracticeSetting::BassTo, 0},       {PracticeSetting::Goal, 0},
        {PracticeSetting::Mode, 0},         {PracticeSetting::KeySignature, 0},
        {PracticeSetting::NotesAtOnce, 1},  {PracticeSetting::Subject, 0},
        {PracticeSetting::Intervals, 3}};
    QHash<PracticeSetting, int> numbers = Defaults;
    QHash<PracticeSetting, QList<int>> lists;
    // Both setters append here in the order they are called, even when the value stored is the one
    // already there.
    QStringList stored;

    // A setting without an entry reads as 0, which is what QHash gives for a missing key.
    int value(PracticeSetting which) const override { return numbers.value(which); }
    void setValue(PracticeSetting which, int value) override
    {
        numbers[which] = value;
        stored << QStringLiteral("%1=%2").arg(name(which)).arg(value);
    }
    // Empty until setValues() has stored something: no list is filled in beforehand.
    QList<int> values(PracticeSetting which) const override { return lists.value(which); }
    void setValues(PracticeSetting which, const QList<int> &values) override
    {
        lists[which] = values;
        QStringList words;
        for (const int each : values)
            words << QString::number(each);
        // An empty list is logged too, with nothing after the equals sign: "BassKeys=".
        stored << QStringLiteral("%1=%2").arg(name(which), words.join(u' '));
    }

private:
    static QString name(PracticeSetting which)
    {
        // Indexed by the enumerator's number, so the order must follow PracticeSetting exactly. A
        // setting added there needs its name at the same place here, or those after it are logged
        // under the wrong name.
        static const char *const names[] = {
            "Staves",       "LedgerLines",  "Accidentals", "RoundLength", "Notes",
            "Level",        "LevelReached", "TrebleFrom",  "TrebleTo",    "BassFrom",
            "BassTo",       "TrebleKeys",   "BassKeys",    "Goal",        "Mode",
            "KeySignature", "NotesAtOnce",  "Subject",     "Intervals"};
        return QString::fromLatin1(names[int(which)]);
    }
};
