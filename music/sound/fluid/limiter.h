// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Keeps the output below full scale, so that a loud chord is not clipped by the sound server.
/// Below its ceiling it leaves the sound untouched. Above it, the gain falls at once for the
/// block being rendered (the block is the look-ahead: it is all rendered before any of it is
/// heard) and comes back slowly; a sample that the falling gain has not yet caught is held at
/// the ceiling. Plain arithmetic, no allocation: safe on the audio thread.
class Limiter
{
public:
    /// ceiling: the largest magnitude let out (below 1); release: the time for the gain to
    /// come back most of the way, in samples.
    Limiter(float ceiling, float releaseSamples);

    /// Limits one block of stereo sound in place. Samples of each channel are step floats
    /// apart: 1 for separate channels, 2 for interleaved ones.
    void process(float *left, float *right, int frames, int step);

    float ceiling() const { return m_ceiling; }
    /// The gain now: 1 when nothing is being held down.
    float gain() const { return 1.0f - m_reduction; }

private:
    float m_ceiling;
    float m_keep;             // the share of the reduction kept from one sample to the next
    float m_reduction = 0.0f; // how far below full gain: kept this way, it fades out exactly
};
