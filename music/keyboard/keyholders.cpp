// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/keyholders.h"

// Keeps two records in step: which note each holder has, and how many holders each note has. The
// count lets take() and release() tell a note's first press and last release without searching the
// map. Queries about a holder read the map, and heldNotes() reads the counts.
bool KeyHolders::take(KeyHolder holder, int note)
{
    Q_ASSERT(!m_notes.contains(holder));
    if (!Pitch::isMidi(note))
        return false;
    m_notes.insert(holder, note);
    return ++m_count[note] == 1;
}

KeyHolders::Released KeyHolders::release(KeyHolder holder)
{
    const auto found = m_notes.constFind(holder);
    if (found == m_notes.cend())
        return {};
    const int note = found.value();
    // The note is copied out above because erasing ends the iterator's life.
    m_notes.erase(found);
    return {note, --m_count[note] == 0};
}

std::optional<int> KeyHolders::noteOf(KeyHolder holder) const
{
    const auto found = m_notes.constFind(holder);
    return found == m_notes.cend() ? std::nullopt : std::optional<int>(found.value());
}

QList<KeyHolder> KeyHolders::holdersOf(int note) const
{
    QList<KeyHolder> holders;
    for (auto it = m_notes.cbegin(); it != m_notes.cend(); ++it) {
        if (it.value() == note)
            holders << it.key();
    }
    return holders;
}

std::bitset<Pitch::NoteCount> KeyHolders::heldNotes() const
{
    std::bitset<Pitch::NoteCount> held;
    for (int note = Pitch::Lowest; note <= Pitch::Highest; ++note)
        held.set(static_cast<size_t>(note), m_count[note] > 0);
    return held;
}
