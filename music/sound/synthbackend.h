#pragma once

#include <string>

/// What the sound module offers the program. Plain C++ so that the program needs no
/// FluidSynth header; the module is built by the same compiler from the same tree.
class SynthBackend
{
public:
    virtual ~SynthBackend() = default;

    /// Loads a soundfont and selects its acoustic grand piano. False, with the reason in
    /// error, when the file cannot be read as a soundfont.
    virtual bool loadSoundfont(const std::string &path, std::string &error) = 0;

    virtual void noteOn(int note, int velocity) = 0;
    virtual void noteOff(int note) = 0;
    virtual void allNotesOff() = 0;

    /// Opens the first audio driver of the comma-separated list that works. On success,
    /// description says which and with what period; on failure, error says why.
    virtual bool startOutput(const std::string &drivers, std::string &description,
                             std::string &error) = 0;
    /// Closes the audio driver, so that no thread renders silence.
    virtual void stopOutput() = 0;
    virtual bool outputRunning() const = 0;

    /// Renders frames of stereo sound without any driver (for tests and measurements).
    virtual void render(float *left, float *right, int frames) = 0;
    virtual int sampleRate() const = 0;
};

/// The symbol the sound module exports: a new back end, owned by the caller.
extern "C" using CreateSynthBackend = SynthBackend * ();
inline constexpr const char *CreateSynthBackendSymbol = "solvario_create_synth";
