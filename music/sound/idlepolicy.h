// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/pitch.h"

#include <bitset>
#include <chrono>
#include <optional>

/// When the audio output may stop: once no note is held, none is kept ringing by the sustain
/// pedal, and the last release has had time to ring out and a little more, so that a pause in
/// playing does not keep a stream rendering silence. Pure: the caller supplies the time.
class IdlePolicy
{
public:
    using Clock = std::chrono::steady_clock;

    /// How long the output keeps running after the last release.
    static constexpr std::chrono::milliseconds DefaultQuiet = std::chrono::seconds(4);

    explicit IdlePolicy(std::chrono::milliseconds quiet = DefaultQuiet) : m_quiet(quiet) {}

    void noteOn(int note);
    void noteOff(int note, Clock::time_point now);
    void allNotesOff(Clock::time_point now);
    /// The sustain pedal: while it is down, released notes ring on; when it comes up, they end.
    void sustain(bool down, Clock::time_point now);
    /// Everything is silenced at once (All Sound Off); keys still held stay held.
    void soundOff(Clock::time_point now);
    /// The output opened with nothing to play yet: the quiet time counts from now.
    void outputOpened(Clock::time_point now);

    bool anyHeld() const { return m_held.any() || m_ringing.any(); }
    /// When the output may stop, or nothing while a note is held or kept ringing.
    std::optional<Clock::time_point> stopAt() const;
    bool mayStop(Clock::time_point now) const;

private:
    void released(Clock::time_point now);

    std::bitset<Pitch::NoteCount> m_held;
    std::bitset<Pitch::NoteCount> m_ringing; // released while the pedal was down
    bool m_sustained = false;
    Clock::time_point m_lastRelease{};
    std::chrono::milliseconds m_quiet;
};
