// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the two notes of a harmonic interval, sent as Practice sends one to hear, start in
// the same period of the audio output, on a machine kept busy. The sound thread is the
// program's own (PianoSound, SoundWorker, FluidSynth); the output is a thread that renders a
// period of 256 frames every 5.3 ms, as PulseAudio asks for them, and keeps what it rendered.
// Each note's start is found in that recording by taking away what the note sounds alone
// (tests/support/noteonsets.h). Two ways of sending are measured: the notes one call after the
// other (as Practice sent them before), and struck together (PianoSound::strike, as it does
// now). The counters, in frames: onset_mean and onset_max, the second note's start after the
// first's; split_trials, the trials whose notes started in different periods; unfound, the
// trials whose recording was not the two notes; and in microseconds, reach_mean and reach_max,
// from the first note-on reaching the synthesizer to the last, the time in which a period could
// begin between them (none when they come in one call).
#include "music/sound/fluid/fluidsynthbackend.h"
#include "music/sound/pianosound.h"
#include "tests/support/noteonsets.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>
#include <vector>

namespace {

const char *const Soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int Period = 256;
constexpr int Lower = 60, Upper = 67; // a fifth, as Practice asks it
constexpr int Velocity = 80;
constexpr int TrialPeriods = 24; // 128 ms a trial: the notes ring, then are silenced
constexpr int SilencedAfter = 12;
constexpr int Trials = 200;
constexpr int Window = 2048;
constexpr int Apart = 64; // blocks: the farthest apart the two starts are looked for

// A sound output on a thread of its own: a period rendered at each deadline, 5.3 ms apart,
// kept in a recording made in advance.
class PacedOutput : public SynthBackend
{
public:
    PacedOutput(std::vector<float> &recording, std::atomic<int> &periods)
        : m_recording(recording), m_periods(periods)
    {
    }
    ~PacedOutput() override { stopOutput(); }

    bool loadSoundfont(const std::string &path, std::string &error) override
    {
        return m_synth.loadSoundfont(path, error);
    }
    void noteOn(int note, int velocity) override
    {
        reached();
        m_synth.noteOn(note, velocity);
    }
    void noteOns(std::span<const int> notes, int velocity) override
    {
        reached();
        m_synth.noteOns(notes, velocity);
    }
    /// From the first note-on to reach the synthesizer since the last call to the last, in
    /// nanoseconds.
    std::int64_t takeReach()
    {
        const std::int64_t first = m_firstNs.exchange(0), last = m_lastNs.exchange(0);
        return first ? last - first : 0;
    }
    void noteOff(int note) override { m_synth.noteOff(note); }
    void allNotesOff() override { m_synth.allNotesOff(); }
    void controlChange(int controller, int value) override
    {
        m_synth.controlChange(controller, value);
    }
    void pitchBend(int value) override { m_synth.pitchBend(value); }
    void setWaker(Waker, void *) override {}
    std::vector<OutputNews> tend() override { return {}; }
    bool startOutput(const OutputSetup &, std::string &description, std::string &) override
    {
        if (m_thread.joinable())
            return true;
        float left[Period], right[Period];
        m_synth.render(left, right, Period); // the output's thread renders from now on
        m_stop = false;
        m_thread = std::thread([this] { run(); });
        description = "paced, 256 frames a period";
        return true;
    }
    void stopOutput() override
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    bool outputRunning() const override { return m_thread.joinable(); }
    OutputThread outputThread() const override { return {}; }
    void render(float *left, float *right, int frames) override
    {
        m_synth.render(left, right, frames);
    }
    int sampleRate() const override { return m_synth.sampleRate(); }

private:
    void reached()
    {
        const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
        std::int64_t none = 0;
        m_firstNs.compare_exchange_strong(none, now);
        m_lastNs = now;
    }
    void run()
    {
        using Clock = std::chrono::steady_clock;
        const auto each = std::chrono::nanoseconds(1'000'000'000LL * Period / 48000);
        auto deadline = Clock::now();
        float right[Period];
        while (!m_stop) {
            const int period = m_periods.load();
            float scratch[Period];
            float *left = std::size_t(period + 1) * Period <= m_recording.size()
                              ? m_recording.data() + std::size_t(period) * Period
                              : scratch;
            m_synth.render(left, right, Period);
            m_periods.store(period + 1);
            deadline += each;
            std::this_thread::sleep_until(deadline);
        }
    }

    FluidSynthBackend m_synth;
    std::vector<float> &m_recording;
    std::atomic<int> &m_periods;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
    std::atomic<std::int64_t> m_firstNs = 0, m_lastNs = 0;
};

// Two threads that keep a core busy each, as other programs would.
class Load
{
public:
    Load()
    {
        for (std::thread &thread : m_threads)
            thread = std::thread([this] {
                volatile unsigned spin = 0;
                while (!m_stop)
                    spin = spin + 1;
            });
    }
    ~Load()
    {
        m_stop = true;
        for (std::thread &thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop = false;
    std::thread m_threads[2];
};

void waitMs(int ms)
{
    QEventLoop loop;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until)
        loop.processEvents(QEventLoop::AllEvents, 1);
}

void heardInterval(benchmark::State &state, bool together)
{
    FluidSynthBackend alone;
    std::string error;
    if (!alone.loadSoundfont(Soundfont, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const int soloFrames = Window + (Apart + 4) * NoteOnsets::Block;
    const NoteOnsets::Solo lower = NoteOnsets::solo(alone, Lower, Velocity, soloFrames);
    const NoteOnsets::Solo upper = NoteOnsets::solo(alone, Upper, Velocity, soloFrames);

    // Room for every trial, and for the load's first periods.
    std::vector<float> recording(std::size_t(Trials + 8) * TrialPeriods * Period);
    std::atomic<int> periods = 0;
    SoundSetup setup;
    setup.soundfont = QString::fromLatin1(Soundfont);
    setup.quiet = std::chrono::hours(1);
    std::atomic<PacedOutput *> output = nullptr;
    PianoSound sound(setup, [&](QString &) {
        auto made = std::make_unique<PacedOutput>(recording, periods);
        output = made.get();
        return made;
    });
    sound.start();
    while (sound.state() == LoadState::Loading)
        waitMs(5);
    if (sound.state() != LoadState::Ready) {
        state.SkipWithError(qPrintable(sound.status()));
        return;
    }
    Load load;
    waitMs(100);
    std::vector<int> sentAt;
    double reachTotal = 0, reachMost = 0;
    for (auto _ : state) {
        sentAt.push_back(periods.load());
        if (together) {
            sound.strike({Lower, Upper}, Velocity);
        } else {
            sound.send(&SoundWorker::play, Note::on(Lower, Velocity));
            sound.send(&SoundWorker::play, Note::on(Upper, Velocity));
        }
        waitMs(SilencedAfter * Period * 1000 / 48000);
        const double reach = double(output.load()->takeReach()) / 1e3;
        reachTotal += reach;
        reachMost = std::max(reachMost, reach);
        sound.send(&SoundWorker::allSoundOff);
        waitMs((TrialPeriods - SilencedAfter) * Period * 1000 / 48000);
    }
    const int recorded = std::min<int>(periods.load(), int(recording.size() / Period));
    int split = 0, unfound = 0, found = 0;
    double total = 0, most = 0;
    for (std::size_t i = 0; i < sentAt.size(); ++i) {
        const int from = std::max(0, sentAt[i] - 1) * Period;
        const int to = std::min(recorded, sentAt[i] + TrialPeriods - 1) * Period;
        if (to <= from) {
            ++unfound;
            continue;
        }
        const std::span<const float> trial(recording.data() + from, std::size_t(to - from));
        const auto onsets = NoteOnsets::onsets(trial, lower, upper, Window, Apart);
        if (!onsets) {
            ++unfound;
            continue;
        }
        const int apart = onsets->second - onsets->first;
        ++found;
        total += apart;
        most = std::max(most, double(apart));
        // Starts in different periods: the second after the first's period ended.
        if (onsets->first / Period != onsets->second / Period)
            ++split;
    }
    state.counters["onset_mean"] = found ? total / found : 0.0;
    state.counters["onset_max"] = most;
    state.counters["split_trials"] = split;
    state.counters["unfound"] = unfound;
    state.counters["trials"] = double(sentAt.size());
    state.counters["reach_mean_us"] = reachTotal / std::max<std::size_t>(sentAt.size(), 1);
    state.counters["reach_max_us"] = reachMost;
}

void BM_HeardIntervalSentNoteByNote(benchmark::State &state)
{
    heardInterval(state, false);
}
BENCHMARK(BM_HeardIntervalSentNoteByNote)->Iterations(Trials)->Unit(benchmark::kMillisecond);

void BM_HeardIntervalStruckTogether(benchmark::State &state)
{
    heardInterval(state, true);
}
BENCHMARK(BM_HeardIntervalStruckTogether)->Iterations(Trials)->Unit(benchmark::kMillisecond);

} // namespace
