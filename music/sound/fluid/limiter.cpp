// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/fluid/limiter.h"

#include <algorithm>
#include <cmath>

namespace {

// How many samples the gain takes to fall to what a block needs: short enough that the block's
// peak is caught within a millisecond, long enough not to click.
constexpr int Attack = 32;
// A reduction this small is none (-0.0001 dB).
constexpr float Negligible = 1e-5f;

} // namespace

Limiter::Limiter(float ceiling, float releaseSamples)
    : m_ceiling(ceiling), m_keep(std::exp(-1.0f / releaseSamples))
{
}

void Limiter::process(float *left, float *right, int frames, int step)
{
    float peak = 0.0f;
    for (int i = 0; i < frames; ++i)
        peak = std::max({peak, std::abs(left[i * step]), std::abs(right[i * step])});
    // How far below full gain this block must be, at least.
    const float needed = peak > m_ceiling ? 1.0f - m_ceiling / peak : 0.0f;
    if (needed == 0.0f && m_reduction == 0.0f)
        return; // the usual case: nothing to do

    // One buffer for both channels is one channel: its samples are scaled once.
    const bool mono = left == right;
    const float from = m_reduction;
    for (int i = 0; i < frames; ++i) {
        if (needed > from)
            m_reduction = i < Attack ? from + (needed - from) * float(i + 1) / Attack : needed;
        else
            m_reduction = std::max(needed, m_reduction * m_keep);
        const float gain = 1.0f - m_reduction;
        float &l = left[i * step];
        l = std::clamp(l * gain, -m_ceiling, m_ceiling);
        if (!mono) {
            float &r = right[i * step];
            r = std::clamp(r * gain, -m_ceiling, m_ceiling);
        }
    }
    if (m_reduction < Negligible)
        m_reduction = 0.0f;
}
