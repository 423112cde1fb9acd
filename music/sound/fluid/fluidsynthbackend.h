#pragma once

#include "music/sound/synthbackend.h"

#include <fluidsynth.h>

/// The piano on FluidSynth: a General MIDI soundfont's program 0 on channel 0, no reverb or
/// chorus (a dry piano ends when its release ends), output through FluidSynth's own drivers.
class FluidSynthBackend : public SynthBackend
{
public:
    FluidSynthBackend();
    ~FluidSynthBackend() override;
    FluidSynthBackend(const FluidSynthBackend &) = delete;
    FluidSynthBackend &operator=(const FluidSynthBackend &) = delete;

    bool loadSoundfont(const std::string &path, std::string &error) override;
    void noteOn(int note, int velocity) override;
    void noteOff(int note) override;
    void allNotesOff() override;
    bool startOutput(const std::string &drivers, std::string &description,
                     std::string &error) override;
    void stopOutput() override;
    bool outputRunning() const override { return m_driver != nullptr; }
    void render(float *left, float *right, int frames) override;
    int sampleRate() const override;

private:
    fluid_settings_t *m_settings;
    fluid_synth_t *m_synth;
    fluid_audio_driver_t *m_driver = nullptr;
};
