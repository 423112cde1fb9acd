#pragma once

#include "practice/practicemodule.h"

#include <QHash>
#include <QStringList>

/// The practice choices in memory, starting from the program's defaults, with a log of each
/// one stored ("Staves=1").
class FakePracticeSettings : public PracticeSettings
{
public:
    static inline const QHash<PracticeSetting, int> Defaults{{PracticeSetting::Staves, 2},
                                                             {PracticeSetting::LedgerLines, 2},
                                                             {PracticeSetting::Accidentals, 0},
                                                             {PracticeSetting::RoundLength, 20}};
    QHash<PracticeSetting, int> values = Defaults;
    QStringList stored;

    int value(PracticeSetting which) const override { return values.value(which); }
    void setValue(PracticeSetting which, int value) override
    {
        values[which] = value;
        static const char *const names[] = {"Staves", "LedgerLines", "Accidentals", "RoundLength"};
        stored << QStringLiteral("%1=%2").arg(QLatin1String(names[int(which)])).arg(value);
    }
};
