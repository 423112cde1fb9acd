// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/item.h"

#include "practice/drill/intervals.h"

Item Item::of(const Question &question)
{
    if (const std::optional<Intervals::Kind> interval = Intervals::kindOf(question))
        return {Kind::Interval,
                {interval->semitones, int(interval->melodic), int(interval->down), 0}};
    return {Kind::Note, {question.midi, int(question.accidental), int(question.clef), 0}};
}

std::optional<Question> Item::note() const
{
    if (kind != Kind::Note)
        return std::nullopt;
    return Question{parts[0], Question::Accidental(parts[1]), StaffLayout::Clef(parts[2])};
}

namespace ItemText {

QString kind(Item::Kind kind)
{
    switch (kind) {
    case Item::Kind::Note:
        break;
    case Item::Kind::Interval:
        return QStringLiteral("interval");
    }
    return QStringLiteral("note");
}

bool kindFrom(const QString &text, Item::Kind &kind)
{
    for (const auto candidate : {Item::Kind::Note, Item::Kind::Interval}) {
        if (text == ItemText::kind(candidate)) {
            kind = candidate;
            return true;
        }
    }
    return false;
}

} // namespace ItemText
