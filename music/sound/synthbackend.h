#pragma once

#include <string>

/// Where the sound goes, and what the desktop calls it.
struct OutputSetup
{
    /// Audio drivers to try in turn, comma-separated.
    std::string drivers = "pulseaudio,alsa";
    /// The program's name and icon name, for the desktop's volume mixer.
    std::string name;
    std::string iconName;
};

/// What the sound module offers the program. Plain C++ so that the program needs no
/// FluidSynth header; the module is built by the same compiler from the same tree.
class SynthBackend
{
public:
    /// Something the output has to say while it plays, such as a period grown after an
    /// underrun; called on the output's own thread.
    using Notifier = void (*)(void *context, const std::string &text);

    virtual ~SynthBackend() = default;

    /// Loads a soundfont and selects its acoustic grand piano. False, with the reason in
    /// error, when the file cannot be read as a soundfont.
    virtual bool loadSoundfont(const std::string &path, std::string &error) = 0;

    /// A key goes down: velocity 1 (softest) to 127 (hardest).
    virtual void noteOn(int note, int velocity) = 0;
    virtual void noteOff(int note) = 0;
    virtual void allNotesOff() = 0;
    /// A MIDI controller, as a synthesizer knows it: the sustain pedal (64), modulation (1),
    /// All Sound Off (120) and the others.
    virtual void controlChange(int controller, int value) = 0;
    /// The pitch-bend wheel: 0 to 16383, 8192 at rest.
    virtual void pitchBend(int value) = 0;

    /// Whom the output tells what it has to say; nobody until this is called.
    virtual void setNotifier(Notifier notifier, void *context) = 0;
    /// Opens the first audio driver of the setup's list that works. On success, description
    /// says which and with what period; on failure, error says why.
    virtual bool startOutput(const OutputSetup &setup, std::string &description,
                             std::string &error) = 0;
    /// Closes the audio driver, so that no thread renders silence.
    virtual void stopOutput() = 0;
    /// Whether the output is open and working: false once its server has gone away.
    virtual bool outputRunning() const = 0;

    /// Renders frames of stereo sound without any driver, as the driver would hear them (for
    /// tests and measurements).
    virtual void render(float *left, float *right, int frames) = 0;
    virtual int sampleRate() const = 0;
};

/// The symbol the sound module exports: a new back end, owned by the caller.
extern "C" using CreateSynthBackend = SynthBackend * ();
inline constexpr const char *CreateSynthBackendSymbol = "solvario_create_synth";
