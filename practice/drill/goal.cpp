// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/goal.h"

// Measures a round against the goal chosen for it. meets() passes a goal of no kind outright;
// otherwise against() picks the figure by the goal's kind, and that figure is compared with the
// goal's value. A figure that cannot be taken yet travels as an empty optional.
const QList<Goal> &Goal::offered()
{
    static const QList<Goal> goals{
        {Kind::None, 0},
        {Kind::NotesPerMinute, 10},
        {Kind::NotesPerMinute, 20},
        {Kind::NotesPerMinute, 30},
        {Kind::NotesPerMinute, 40},
        {Kind::Accuracy, 80},
        {Kind::Accuracy, 90},
        {Kind::Accuracy, 100},
    };
    return goals;
}

std::optional<double> Pace::perMinute() const
{
    // 15 notes found in 45000 ms make 20 a minute. The floor of a second also keeps the divisor
    // above zero.
    return ms >= 1000 ? std::optional(found * 60000.0 / ms) : std::nullopt;
}

std::optional<double> Pace::accuracy() const
{
    return found > 0 ? std::optional(100.0 * right / found) : std::nullopt;
}

std::optional<double> Pace::against(const Goal &goal) const
{
    switch (goal.kind) {
    case Goal::Kind::NotesPerMinute:
        return perMinute();
    case Goal::Kind::Accuracy:
        return accuracy();
    case Goal::Kind::None:
        break;
    }
    return std::nullopt;
}

bool Pace::meets(const Goal &goal) const
{
    if (goal.kind == Goal::Kind::None)
        return true;
    const std::optional<double> figure = against(goal);
    // No figure yet means not met; reaching the value exactly is enough.
    return figure && *figure >= goal.value;
}
