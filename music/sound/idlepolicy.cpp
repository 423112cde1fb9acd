#include "music/sound/idlepolicy.h"

void IdlePolicy::noteOn(int note)
{
    if (Pitch::isMidi(note))
        m_held.set(note);
}

void IdlePolicy::noteOff(int note, Clock::time_point now)
{
    if (!Pitch::isMidi(note) || !m_held.test(note))
        return;
    m_held.reset(note);
    m_lastRelease = now;
}

void IdlePolicy::allNotesOff(Clock::time_point now)
{
    if (m_held.none())
        return;
    m_held.reset();
    m_lastRelease = now;
}

void IdlePolicy::outputOpened(Clock::time_point now)
{
    if (m_held.none())
        m_lastRelease = now;
}

std::optional<IdlePolicy::Clock::time_point> IdlePolicy::stopAt() const
{
    if (anyHeld())
        return std::nullopt;
    return m_lastRelease + m_quiet;
}

bool IdlePolicy::mayStop(Clock::time_point now) const
{
    const auto at = stopAt();
    return at && now >= *at;
}
