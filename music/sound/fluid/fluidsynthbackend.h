// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/realtime/spscring.h"
#include "music/sound/fluid/limiter.h"
#include "music/sound/fluid/pulseoutput.h"
#include "music/sound/synthbackend.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <fluidsynth.h>

/// The piano on FluidSynth: a General MIDI soundfont's program 0 on channel 0, no reverb or
/// chorus (a dry piano ends when its release ends). Velocity, the pedal, the wheels and the
/// channel mode messages are FluidSynth's own. Its level is set so that one key played firmly
/// is well heard, and a limiter keeps the loudest chords below full scale. Output through a
/// PulseAudio stream of its own, or FluidSynth's drivers (ALSA).
///
/// While an output renders, only its thread plays the synthesizer: what is played reaches it
/// through a lock-free ring and is applied before the next period is rendered, so that the
/// notes of a chord, one record, start in the same period (each call of FluidSynth's would hand
/// its note to the renderer at once, and a period could be rendered between two of them).
/// While none renders, what is played goes to the synthesizer at once.
class FluidSynthBackend : public SynthBackend
{
public:
    /// The most keys struck together in one record: two hands.
    static constexpr int MostTogether = 10;

    /// The synthesizer's gain: middle C at velocity 100 peaks near -8 dBFS.
    static constexpr double Gain = 3.1;
    /// The limiter's ceiling: about -1 dBFS.
    static constexpr float Ceiling = 0.89f;

    FluidSynthBackend();
    ~FluidSynthBackend() override;
    FluidSynthBackend(const FluidSynthBackend &) = delete;
    FluidSynthBackend &operator=(const FluidSynthBackend &) = delete;

    bool loadSoundfont(const std::string &path, std::string &error) override;
    void noteOn(int note, int velocity) override;
    void noteOns(std::span<const int> notes, int velocity) override;
    void noteOff(int note) override;
    void allNotesOff() override;
    void controlChange(int controller, int value) override;
    void pitchBend(int value) override;
    void setWaker(Waker waker, void *context) override;
    std::vector<OutputNews> tend() override;
    bool startOutput(const OutputSetup &setup, std::string &description,
                     std::string &error) override;
    void stopOutput() override;
    bool outputRunning() const override;
    OutputThread outputThread() const override;
    void render(float *left, float *right, int frames) override;
    int sampleRate() const override;

private:
    /// One thing played, as the output's thread applies it.
    struct Played
    {
        enum Kind : std::uint8_t { On, Off, AllNotesOff, Control, Bend } kind = On;
        std::uint8_t count = 0;  ///< keys struck (On)
        std::uint8_t number = 0; ///< the velocity (On), the key (Off), the controller (Control)
        std::int16_t value = 0;  ///< the controller's value, the bend
        std::array<std::uint8_t, MostTogether> keys{};
    };
    void play(const Played &played);
    void apply(const Played &played);
    void applyWaiting();
    bool startDriver(const std::string &name, std::string &description);
    static void renderInterleaved(void *self, float *frames, int count);
    static int renderForDriver(void *self, int len, int nfx, float *fx[], int nout, float *out[]);
    static void wake(void *self);

    fluid_settings_t *m_settings;
    fluid_synth_t *m_synth;
    Limiter m_limiter;
    PulseOutput m_pulse;
    fluid_audio_driver_t *m_driver = nullptr; // FluidSynth's own, when PulseAudio is not there
    int m_period;                             // grows after underruns, for good
    SpscRing<Played, 256> m_played;           // to the output's thread, while it renders
    std::atomic<bool> m_rendering = false;    // a thread may be rendering
    std::atomic<Waker> m_waker = nullptr;
    std::atomic<void *> m_wakeContext = nullptr;
};
