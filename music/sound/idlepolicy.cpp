// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/idlepolicy.h"

// Tracks held keys and those the pedal keeps ringing in two bitsets, and the time of the last
// release. stopAt() gives a time only when both sets are empty, so a release noted while other
// keys sound does no harm.
void IdlePolicy::noteOn(int note)
{
    if (Pitch::isMidi(note))
        m_held.set(note);
}

void IdlePolicy::noteOff(int note, Clock::time_point now)
{
    // A stray note-off must not restart the quiet time.
    if (!Pitch::isMidi(note) || !m_held.test(note))
        return;
    m_held.reset(note);
    if (m_sustained)
        m_ringing.set(note);
    else
        released(now);
}

void IdlePolicy::allNotesOff(Clock::time_point now)
{
    if (m_held.none())
        return;
    if (m_sustained)
        m_ringing |= m_held;
    else
        released(now);
    m_held.reset();
}

void IdlePolicy::sustain(bool down, Clock::time_point now)
{
    m_sustained = down;
    if (down || m_ringing.none())
        return;
    m_ringing.reset();
    released(now);
}

void IdlePolicy::soundOff(Clock::time_point now)
{
    m_ringing.reset();
    released(now);
}

void IdlePolicy::outputOpened(Clock::time_point now)
{
    if (!anyHeld())
        m_lastRelease = now;
}

void IdlePolicy::released(Clock::time_point now)
{
    m_lastRelease = now;
}

std::optional<IdlePolicy::Clock::time_point> IdlePolicy::stopAt() const
{
    if (anyHeld())
        return std::nullopt;
    // With the default quiet time, a release at 10 s allows stopping from 14 s.
    return m_lastRelease + m_quiet;
}

bool IdlePolicy::mayStop(Clock::time_point now) const
{
    const auto at = stopAt();
    return at && now >= *at;
}
