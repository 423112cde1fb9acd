// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <vector>

/// Where the sound goes, and what the desktop calls it.
struct OutputSetup
{
    /// Audio drivers to try in turn, comma-separated.
    std::string drivers = "pulseaudio,alsa";
    /// The program's name and icon name, for the desktop's volume mixer.
    std::string name;
    std::string iconName;
};

/// What the audio output has to tell as it plays.
struct OutputNews
{
    enum Kind {
        LatencyGrew, ///< an underrun, and the longer period that follows
        Gone,        ///< the audio server went away
    } kind;
    std::string text;
};

/// The audio output's thread and its priority.
struct OutputThread
{
    long id = 0;           ///< its kernel id; 0 while there is none of ours
    int wanted = 0;        ///< the real-time priority it asks for; 0 for none
    bool realtime = false; ///< the kernel granted it
    std::string refusal;   ///< why the kernel did not
};

/// What the sound module offers the program. Plain C++ so that the program needs no
/// FluidSynth header; the module is built by the same compiler from the same tree.
class SynthBackend
{
public:
    /// Wakes the owner's thread to call tend(): the output's real-time thread has news (an
    /// underrun, the server gone). Called on that thread: it must not lock, allocate or wait.
    using Waker = void (*)(void *context);

    virtual ~SynthBackend() = default;

    /// Loads a soundfont and selects its acoustic grand piano. False, with the reason in
    /// error, when the file cannot be read as a soundfont.
    virtual bool loadSoundfont(const std::string &path, std::string &error) = 0;

    /// A key goes down: velocity 1 (softest) to 127 (hardest).
    virtual void noteOn(int note, int velocity) = 0;
    /// Keys struck together, as a chord: they start in the same period of the output. A back
    /// end whose output cannot render between two calls may play them one by one.
    virtual void noteOns(std::span<const int> notes, int velocity)
    {
        for (const int note : notes)
            noteOn(note, velocity);
    }
    virtual void noteOff(int note) = 0;
    virtual void allNotesOff() = 0;
    /// A MIDI controller, as a synthesizer knows it: the sustain pedal (64), modulation (1),
    /// All Sound Off (120) and the others.
    virtual void controlChange(int controller, int value) = 0;
    /// The pitch-bend wheel: 0 to 16383, 8192 at rest.
    virtual void pitchBend(int value) = 0;

    /// Whom the output wakes when it has news; nobody until this is called.
    virtual void setWaker(Waker waker, void *context) = 0;
    /// On the owner's thread, once woken: acts on what the output's thread handed over (after
    /// an underrun it asks for a longer period) and returns what is worth telling.
    virtual std::vector<OutputNews> tend() = 0;
    /// Opens the first audio driver of the setup's list that works. On success, description
    /// says which and with what period; on failure, error says why.
    virtual bool startOutput(const OutputSetup &setup, std::string &description,
                             std::string &error) = 0;
    /// Closes the audio driver, so that no thread renders silence.
    virtual void stopOutput() = 0;
    /// Whether the output is open and working: false once its server has gone away.
    virtual bool outputRunning() const = 0;
    /// The output's own thread while it is open, as far as real-time priority goes.
    virtual OutputThread outputThread() const = 0;

    /// Renders frames of stereo sound without any driver, as the driver would hear them (for
    /// tests and measurements).
    virtual void render(float *left, float *right, int frames) = 0;
    virtual int sampleRate() const = 0;
};

/// The symbol the sound module exports: a new back end, owned by the caller.
extern "C" using CreateSynthBackend = SynthBackend * ();
inline constexpr const char *CreateSynthBackendSymbol = "solvario_create_synth";
