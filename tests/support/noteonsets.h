// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/sound/synthbackend.h"

#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

/// Where each of two notes struck together starts in what the synthesizer rendered: each note is
/// first rendered alone, then taken away from the recording where it would have started, until
/// what is left is the other note alone. Exact, not a guess: the synthesizer renders the same
/// note the same way whatever block it starts in, and two notes are the sum of each.
namespace NoteOnsets {

/// FluidSynth's block: a note starts at the beginning of one.
inline constexpr int Block = 64;
/// Louder than the synthesizer's silence.
inline constexpr float Audible = 1e-4f;

/// A note rendered alone on a silent synthesizer (left channel), from the beginning of the
/// block it started in; it is first heard `lead` frames later.
struct Solo
{
    std::vector<float> sound;
    int lead = 0;
};

inline int firstHeard(std::span<const float> samples)
{
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > Audible)
            return int(i);
    }
    return -1;
}

/// Silences the synthesizer at once and renders until it is quiet.
inline void silence(SynthBackend &synth)
{
    synth.controlChange(120, 0); // All Sound Off
    std::vector<float> left(Block), right(Block);
    for (int i = 0; i < 16; ++i)
        synth.render(left.data(), right.data(), Block);
}

inline Solo solo(SynthBackend &synth, int note, int velocity, int frames)
{
    Solo solo;
    solo.sound.resize(std::size_t(frames));
    std::vector<float> right(static_cast<std::size_t>(frames));
    silence(synth);
    const int played[] = {note};
    synth.noteOns(played, velocity);
    for (int at = 0; at + Block <= frames; at += Block)
        synth.render(solo.sound.data() + at, right.data() + at, Block);
    solo.lead = firstHeard(solo.sound);
    silence(synth);
    return solo;
}

namespace detail {

inline float soloAt(const Solo &solo, long at)
{
    return at >= 0 && at < long(solo.sound.size()) ? solo.sound[std::size_t(at)] : 0.0f;
}

} // namespace detail

/// The frames of `recording` (rendered a block at a time from a block's beginning) where `a`
/// and then `b` started, at most `apart` blocks after it; none when the recording, over
/// `window` frames once both have begun, is not those two notes. A voice's first blocks are
/// left out of the comparison: they are not quite the same from one voice to the next.
inline std::optional<std::pair<int, int>> onsets(std::span<const float> recording, const Solo &a,
                                                 const Solo &b, int window, int apart = 256,
                                                 float tolerance = 1e-4f)
{
    const int heard = firstHeard(recording);
    if (heard < 0)
        return std::nullopt;
    std::optional<std::pair<int, int>> best;
    float bestError = tolerance;
    const int last = heard / Block * Block;
    for (int at = std::max(0, last - 4 * Block); at <= last; at += Block) {
        for (int bAt = at; bAt <= at + apart * Block; bAt += Block) {
            const int from = bAt + 2 * Block, to = from + window;
            if (to > int(recording.size()))
                break;
            float worst = 0.0f;
            for (int i = from; i < to && worst < bestError; ++i)
                worst =
                    std::max(worst, std::abs(recording[std::size_t(i)] - detail::soloAt(a, i - at) -
                                             detail::soloAt(b, i - bAt)));
            if (worst < bestError) {
                bestError = worst;
                best = std::pair{at, bAt};
            }
        }
    }
    return best;
}

} // namespace NoteOnsets
