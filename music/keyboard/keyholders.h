// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/pitch.h"

#include <QHash>
#include <QList>
#include <bitset>
#include <optional>

/// Something that holds a key (or the sustain pedal) down: the mouse, one touch point, one
/// computer key or one key (or pedal) of a MIDI keyboard.
struct KeyHolder
{
    enum Kind : quint8 { Mouse, Touch, ComputerKey, Midi };

    Kind kind = Mouse;
    quint32 id = 0;     ///< which touch point, computer key or MIDI key; 0 for the mouse
    quint32 source = 0; ///< which MIDI source, for MIDI; 0 for the others

    bool operator==(const KeyHolder &) const = default;
};

inline size_t qHash(const KeyHolder &holder, size_t seed = 0)
{
    return qHashMulti(seed, holder.kind, holder.id, holder.source);
}

/// Which holder holds which note. A note sounds from its first holder's press to its last
/// holder's release, so the mouse and a computer key on one note end it only when both let go.
/// Each holder holds at most one note; notes are MIDI numbers (Pitch::isMidi).
class KeyHolders
{
public:
    /// The holder takes hold of a note it does not hold yet (let go of anything else first).
    /// Returns whether nobody held the note before: the note starts.
    bool take(KeyHolder holder, int note);

    struct Released
    {
        int note = -1;     ///< what the holder held; -1 if it held nothing
        bool last = false; ///< whether nobody holds the note any more: the note ends
    };
    /// The holder lets go of what it holds.
    Released release(KeyHolder holder);

    std::optional<int> noteOf(KeyHolder holder) const;
    /// Who holds the note, in no particular order.
    QList<KeyHolder> holdersOf(int note) const;
    bool isHeld(int note) const { return Pitch::isMidi(note) && m_count[note] > 0; }
    std::bitset<Pitch::NoteCount> heldNotes() const;
    QList<KeyHolder> holders() const { return m_notes.keys(); }
    bool isEmpty() const { return m_notes.isEmpty(); }

private:
    QHash<KeyHolder, int> m_notes;
    int m_count[Pitch::NoteCount] = {};
};
