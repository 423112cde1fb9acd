// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/fluid/fluidsynthbackend.h"

#include "music/sound/fluid/pianoloader.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

constexpr int Channel = 0;
constexpr int AcousticGrandPiano = 0;
constexpr double SampleRate = 48000.0;
// 256 frames at 48 kHz is 5.3 ms a period; the server may grant more, and an underrun makes it
// grow.
constexpr int PeriodFrames = 256;
constexpr int Periods = 2;
// The limiter gives the gain back over some 150 ms: slow enough not to be heard pumping.
constexpr float ReleaseSamples = 0.15f * float(SampleRate);

// FluidSynth and ALSA write their complaints to stderr; keep FluidSynth's last error to say
// it once, our way. FluidSynth may complain on the audio thread too, where nothing may allocate:
// the message is kept in a buffer of the thread's own, with no constructor to register.
thread_local char lastError[256];

void keepError(int level, const char *message, void *)
{
    if (level > FLUID_ERR || !message)
        return;
    std::size_t i = 0;
    for (; message[i] && i + 1 < sizeof lastError; ++i)
        lastError[i] = message[i];
    lastError[i] = '\0';
}

void ignoreAlsa(const char *, int, const char *, int, const char *, ...) {}

void routeFluidLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        snd_lib_error_set_handler(ignoreAlsa); // its reason reaches us through FluidSynth
        fluid_set_log_function(FLUID_PANIC, keepError, nullptr);
        fluid_set_log_function(FLUID_ERR, keepError, nullptr);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    });
}

std::string takeError(const std::string &otherwise)
{
    std::string error = lastError[0] ? std::string(lastError) : otherwise;
    lastError[0] = '\0';
    while (!error.empty() && (error.back() == '\n' || error.back() == '.'))
        error.pop_back();
    return error;
}

} // namespace

FluidSynthBackend::FluidSynthBackend()
    : m_limiter(Ceiling, ReleaseSamples),
      m_pulse(&FluidSynthBackend::renderInterleaved, &FluidSynthBackend::wake, this),
      m_period(PeriodFrames)
{
    routeFluidLog();
    m_settings = new_fluid_settings();
    fluid_settings_setnum(m_settings, "synth.sample-rate", SampleRate);
    fluid_settings_setnum(m_settings, "synth.gain", Gain);
    fluid_settings_setint(m_settings, "synth.reverb.active", 0);
    fluid_settings_setint(m_settings, "synth.chorus.active", 0);
    // As many voices as a common digital piano: a key here sounds one voice, and a released
    // key's voice fades within two seconds. Each voice costs some 10 KB held all the time.
    fluid_settings_setint(m_settings, "synth.polyphony", 64);
    fluid_settings_setint(m_settings, "audio.period-size", PeriodFrames);
    fluid_settings_setint(m_settings, "audio.periods", Periods);
    // Only the piano is ever played: its samples are read when it is selected, and the rest of
    // the General MIDI set stays on disk rather than in memory.
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    // Never two threads at once (see play()): the output's thread takes no lock of FluidSynth's.
    fluid_settings_setint(m_settings, "synth.threadsafe-api", 0);
    m_synth = new_fluid_synth(m_settings);
    addPianoOnlyLoader(m_settings, m_synth);
}

FluidSynthBackend::~FluidSynthBackend()
{
    stopOutput();
    delete_fluid_synth(m_synth);
    delete_fluid_settings(m_settings);
}

bool FluidSynthBackend::loadSoundfont(const std::string &path, std::string &error)
{
    // No reset of every channel's program: that would load the drum kit on channel 10 as well.
    const int id = fluid_synth_sfload(m_synth, path.c_str(), 0);
    if (id == FLUID_FAILED) {
        error = takeError("not a soundfont");
        return false;
    }
    if (fluid_synth_program_select(m_synth, Channel, id, 0, AcousticGrandPiano) != FLUID_OK) {
        error = takeError("it has no acoustic grand piano");
        return false;
    }
    // Reading the file leaves freed blocks scattered through this thread's heap; give their
    // pages back.
    malloc_trim(0);
    return true;
}

void FluidSynthBackend::noteOn(int note, int velocity)
{
    noteOns(std::span<const int>(&note, 1), velocity);
}

void FluidSynthBackend::noteOns(std::span<const int> notes, int velocity)
{
    Played played{Played::On, 0, std::uint8_t(std::clamp(velocity, 0, 127))};
    for (const int note : notes) {
        if (note < 0 || note > 127)
            continue;
        played.keys[played.count++] = std::uint8_t(note);
        if (played.count == MostTogether) {
            play(played);
            played.count = 0;
        }
    }
    if (played.count > 0)
        play(played);
}

void FluidSynthBackend::noteOff(int note)
{
    if (note >= 0 && note <= 127)
        play({Played::Off, 0, std::uint8_t(note)});
}

void FluidSynthBackend::allNotesOff()
{
    play({Played::AllNotesOff});
}

void FluidSynthBackend::controlChange(int controller, int value)
{
    if (controller >= 0 && controller <= 127)
        play({Played::Control, 0, std::uint8_t(controller),
              std::int16_t(std::clamp(value, 0, 127))});
}

void FluidSynthBackend::pitchBend(int value)
{
    play({Played::Bend, 0, 0, std::int16_t(std::clamp(value, 0, 16383))});
}

// While an output's thread renders, it alone plays the synthesizer, from the ring, before each
// period; a ring full for longer than the longest period means the output has stopped asking,
// and what does not fit is dropped. While none renders, straight to the synthesizer, after what
// the last output left.
void FluidSynthBackend::play(const Played &played)
{
    if (!m_rendering.load(std::memory_order_acquire)) {
        applyWaiting();
        apply(played);
        return;
    }
    for (int waited = 0; !m_played.push(played) && waited < 25; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void FluidSynthBackend::apply(const Played &played)
{
    switch (played.kind) {
    case Played::On:
        for (int i = 0; i < played.count; ++i)
            fluid_synth_noteon(m_synth, Channel, played.keys[std::size_t(i)], played.number);
        return;
    case Played::Off:
        fluid_synth_noteoff(m_synth, Channel, played.number);
        return;
    case Played::AllNotesOff:
        fluid_synth_all_notes_off(m_synth, Channel);
        return;
    case Played::Control:
        fluid_synth_cc(m_synth, Channel, played.number, played.value);
        return;
    case Played::Bend:
        fluid_synth_pitch_bend(m_synth, Channel, played.value);
        return;
    }
}

void FluidSynthBackend::applyWaiting()
{
    for (Played played; m_played.pop(played);)
        apply(played);
}

void FluidSynthBackend::setWaker(Waker waker, void *context)
{
    m_wakeContext = context;
    m_waker = waker;
}

std::vector<OutputNews> FluidSynthBackend::tend()
{
    return m_pulse.tend();
}

bool FluidSynthBackend::startOutput(const OutputSetup &setup, std::string &description,
                                    std::string &error)
{
    if (outputRunning())
        return true;
    stopOutput(); // what is left of an output whose server went away
    // Its thread may render before open() returns.
    m_rendering = true;
    std::istringstream names(setup.drivers);
    std::string name, reasons;
    while (std::getline(names, name, ',')) {
        std::string reason;
        if (name == "pulseaudio") {
            int priority = 0;
            fluid_settings_getint(m_settings, "audio.realtime-prio", &priority);
            PulseOutput::Setup pulse{setup.name, setup.iconName, int(SampleRate), m_period,
                                     priority};
            std::string how;
            if (m_pulse.open(pulse, how, reason)) {
                std::ostringstream text;
                text << "Sound through pulseaudio, " << SampleRate / 1000 << " kHz, " << how;
                description = text.str();
                return true;
            }
        } else if (startDriver(name, description)) {
            return true;
        } else {
            reason = takeError("unavailable");
        }
        reasons += (reasons.empty() ? "" : "; ") + name + ": " + reason;
    }
    m_rendering = false;
    applyWaiting();
    error = reasons.empty() ? "no audio driver named" : reasons;
    return false;
}

bool FluidSynthBackend::startDriver(const std::string &name, std::string &description)
{
    fluid_settings_setstr(m_settings, "audio.driver", name.c_str());
    m_driver = new_fluid_audio_driver2(m_settings, &FluidSynthBackend::renderForDriver, this);
    if (!m_driver)
        return false;
    int frames = 0, periods = 0;
    fluid_settings_getint(m_settings, "audio.period-size", &frames);
    fluid_settings_getint(m_settings, "audio.periods", &periods);
    std::ostringstream text;
    text.precision(3);
    text << "Sound through " << name << ", " << SampleRate / 1000 << " kHz, " << periods
         << " periods of " << frames << " frames (" << frames * 1000.0 / SampleRate << " ms each)";
    description = text.str();
    return true;
}

void FluidSynthBackend::stopOutput()
{
    // An underrun's lesson is kept for the next time.
    m_period = std::max(m_period, m_pulse.periodFrames());
    m_pulse.close();
    if (m_driver) {
        delete_fluid_audio_driver(m_driver);
        m_driver = nullptr;
    }
    // No thread renders now: what it had not played yet is played here.
    m_rendering = false;
    applyWaiting();
}

bool FluidSynthBackend::outputRunning() const
{
    return m_driver != nullptr || m_pulse.isOpen();
}

OutputThread FluidSynthBackend::outputThread() const
{
    // FluidSynth's own drivers keep their threads to themselves.
    if (!m_pulse.isOpen())
        return {};
    int priority = 0;
    fluid_settings_getint(m_settings, "audio.realtime-prio", &priority);
    return {m_pulse.threadId(), priority, m_pulse.realtime(), m_pulse.realtimeRefusal()};
}

void FluidSynthBackend::render(float *left, float *right, int frames)
{
    // From now on the caller's thread renders: what is played waits for its next call.
    m_rendering.store(true, std::memory_order_release);
    applyWaiting();
    fluid_synth_write_float(m_synth, frames, left, 0, 1, right, 0, 1);
    m_limiter.process(left, right, frames, 1);
}

int FluidSynthBackend::sampleRate() const
{
    return static_cast<int>(SampleRate);
}

void FluidSynthBackend::renderInterleaved(void *self, float *frames, int count)
{
    auto *backend = static_cast<FluidSynthBackend *>(self);
    backend->applyWaiting();
    fluid_synth_write_float(backend->m_synth, count, frames, 0, 2, frames, 1, 2);
    backend->m_limiter.process(frames, frames + 1, count, 2);
}

int FluidSynthBackend::renderForDriver(void *self, int len, int, float *[], int nout, float *out[])
{
    if (nout < 2)
        return FLUID_FAILED;
    static_cast<FluidSynthBackend *>(self)->render(out[0], out[1], len);
    return FLUID_OK;
}

void FluidSynthBackend::wake(void *self)
{
    const auto *backend = static_cast<FluidSynthBackend *>(self);
    if (const Waker waker = backend->m_waker.load())
        waker(backend->m_wakeContext.load());
}
