// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

/// What is played while the sound loads, kept to be played the moment it is ready, so that a
/// note played in the first instant is heard rather than lost. Everything kept comes out at
/// once, so only the last position of the pedal and of each wheel means anything: those are
/// kept once each and played first, then the notes in the order they were played.
///
/// Bounded: at most MostNotes notes are kept; one more is refused and counted (unheard()). A
/// note's end is never lost while its start is kept, so nothing sticks; the end of a note
/// refused, or of one that never started, is dropped with it. Silencing drops what is kept.
class PendingSounds
{
public:
    using Call = std::function<void()>;
    enum class Kind {
        NoteOn,  ///< `key` is the note
        NoteOff, ///< `key` is the note
        Control, ///< the pedal or a wheel: `key` tells which, the latest of each is kept
        Silence, ///< All Notes Off, All Sound Off
    };
    static constexpr int MostNotes = 64;
    static constexpr int Controls = 8;

    void add(Kind kind, int key, Call call);
    /// Everything kept, in the order to play it; the queue is empty after.
    std::vector<Call> take();
    /// Drops everything kept: the sound will not come.
    void clear();
    /// How many notes were refused since the last call.
    int takeUnheard() { return std::exchange(m_unheard, 0); }
    bool isEmpty() const;

private:
    static constexpr int Keys = 128;
    std::array<Call, Controls> m_controls;
    std::vector<Call> m_notes;
    int m_started = 0;                 // note-ons kept
    std::array<int, Keys> m_kept{};    // per note: starts kept, less their ends
    std::array<int, Keys> m_refused{}; // per note: starts refused, less their ends
    int m_unheard = 0;
};
