// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/question.h"

#include <QHashFunctions>
#include <QString>
#include <array>
#include <optional>

/// One thing the learner comes to know, and the Leitner boxes keep a box for: a note as
/// written (its key, its spelling, its staff), an interval by its kind (its size, melodic or
/// harmonic, up or down) or a chord by its quality and inversion, wherever it is written. Its
/// kind says how its parts read, each kind kept in the history under its own words.
struct Item
{
    enum class Kind : quint8 {
        Note,     ///< parts: the key (MIDI), its accidental, its clef, as in Question
        Interval, ///< parts: its semitones, 1 if melodic, 1 if it goes down
        Chord,    ///< parts: its quality (Harmony::Quality), its inversion
    };

    Kind kind = Kind::Note;
    std::array<int, 4> parts{};

    /// The item a question is: a written note, or the kind of interval its two notes make.
    static Item of(const Question &question);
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
