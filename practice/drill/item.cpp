// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/item.h"

#include "practice/drill/chords.h"
#include "practice/drill/intervals.h"

// Reduces a question to the value its progress is kept under, and back where that can be done.
// of() tries the interval reading, then the chord, and falls back on the written note; note()
// reverses just that last case, since the other kinds do not keep the pitch. In ItemText,
// kindFrom() searches through the words kind() gives, so the two directions agree.
Item Item::of(const Question &question)
{
    if (const std::optional<Intervals::Kind> interval = Intervals::kindOf(question))
        return {Kind::Interval,
                {interval->semitones, int(interval->melodic), int(interval->down), 0}};
    if (const std::optional<Chords::Kind> chord = Chords::kindOf(question))
        return {Kind::Chord, {int(chord->quality), chord->inversion, 0, 0}};
    // The unused part is set to 0 because equality and the hash take in all four.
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
        // A note leaves the switch for the final return, which also serves a value outside the
        // enum.
        break;
    case Item::Kind::Interval:
        return QStringLiteral("interval");
    case Item::Kind::Chord:
        return QStringLiteral("chord");
    }
    return QStringLiteral("note");
}

bool kindFrom(const QString &text, Item::Kind &kind)
{
    for (const auto candidate : {Item::Kind::Note, Item::Kind::Interval, Item::Kind::Chord}) {
        if (text == ItemText::kind(candidate)) {
            // Written on a match alone, so a failed lookup leaves the caller's value as it was.
            kind = candidate;
            return true;
        }
    }
    return false;
}

} // namespace ItemText
