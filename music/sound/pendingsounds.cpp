// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/pendingsounds.h"

// Queues calls until take() hands them out, controls first and then notes. Per key, it counts
// starts kept and starts refused, so that each note-off is queued or dropped along with its start.
// The limit counts starts, not sounding notes: a note-off frees no place, only Silence or take()
// does.
void PendingSounds::add(Kind kind, int key, Call call)
{
    const bool note = kind == Kind::NoteOn || kind == Kind::NoteOff;
    if (note && (key < 0 || key >= Keys))
        return; // no such key: the synthesizer would ignore it too
    switch (kind) {
    case Kind::Control:
        if (key >= 0 && key < Controls)
            m_controls[std::size_t(key)] = std::move(call);
        return;
    case Kind::Silence:
        m_notes.clear();
        m_started = 0;
        m_kept.fill(0);
        m_refused.fill(0);
        return;
    case Kind::NoteOn:
        if (m_started == MostNotes) {
            ++m_refused[std::size_t(key)];
            ++m_unheard;
            return;
        }
        ++m_started;
        ++m_kept[std::size_t(key)];
        m_notes.push_back(std::move(call));
        return;
    case Kind::NoteOff:
        // Kept starts are matched first: with one start kept and one refused for a key, the first
        // note-off is queued and the second dropped.
        if (m_kept[std::size_t(key)] > 0) {
            --m_kept[std::size_t(key)];
            m_notes.push_back(std::move(call));
        } else if (m_refused[std::size_t(key)] > 0) {
            --m_refused[std::size_t(key)];
        }
        return;
    }
}

std::vector<PendingSounds::Call> PendingSounds::take()
{
    std::vector<Call> calls;
    for (Call &control : m_controls) {
        if (control)
            calls.push_back(std::exchange(control, {}));
    }
    for (Call &note : m_notes)
        calls.push_back(std::move(note));
    m_notes.clear();
    m_started = 0;
    m_kept.fill(0);
    m_refused.fill(0);
    return calls;
}

void PendingSounds::clear()
{
    // The count of unheard notes survives, so takeUnheard() can still report it.
    take();
}

bool PendingSounds::isEmpty() const
{
    for (const Call &control : m_controls) {
        if (control)
            return false;
    }
    return m_notes.empty();
}
