// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/question.h"

#include <QHashFunctions>
#include <QString>
#include <array>
#include <optional>

/// One thing the learner comes to know, and the Leitner boxes keep a box for: today a note as
/// written (its key, its spelling, its staff). Its kind says how its parts read, so that an
/// interval (its size, direction, melodic or harmonic) or a chord (its quality, inversion) can
/// be items of their own beside the notes, each kept in the history under its own words.
struct Item
{
    enum class Kind : quint8 {
        Note, ///< parts: the key (MIDI), its accidental, its clef, as in Question
    };

    Kind kind = Kind::Note;
    std::array<int, 4> parts{};

    /// The item a written note is.
    static Item of(const Question &question)
    {
        return {Kind::Note, {question.midi, int(question.accidental), int(question.clef), 0}};
    }
    /// The written note a note item is; none for another kind.
    std::optional<Question> note() const;

    bool operator==(const Item &) const = default;
};

inline size_t qHash(const Item &item, size_t seed = 0)
{
    return qHashMulti(seed, int(item.kind), item.parts[0], item.parts[1], item.parts[2],
                      item.parts[3]);
}

/// The words the history keeps for an item's kind.
namespace ItemText {
QString kind(Item::Kind kind);
/// The reverse; false for a text that names none.
bool kindFrom(const QString &text, Item::Kind &kind);
} // namespace ItemText
