// SPDX-License-Identifier: GPL-3.0-or-later
// What switching the way notes are asked costs the window: the choice made, the drill's new
// round drawn (the staff, the name buttons or the key signature) into an image the window's
// size. A frame at 60 Hz is 16.7 ms; each run reports the longest switch as worst_ms.
// And how soon a note to hear reaches the synthesizer's thread once the last one is answered.
#include "bench/showndrill.h"
#include "music/sound/pianosound.h"
#include "tests/support/fakepracticesettings.h"
#include "tests/support/practicewindowtesting.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

void switchAndDraw(benchmark::State &state, const QString &box, const QList<int> &indexes)
{
    QTemporaryDir dir;
    QuietPiano piano;
    FakePracticeSettings settings;
    const std::unique_ptr<QWidget> widget = shownDrill(piano, settings, dir).second;
    QImage frame(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&frame);
    QComboBox *choice = boxNamed(*widget, box);
    qint64 worst = 0;
    int i = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        const int index = indexes.at(i++ % indexes.size());
        clock.start();
        choice->setCurrentIndex(index);
        emit choice->activated(index);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        widget->render(&frame);
        worst = std::max(worst, clock.nsecsElapsed());
    }
    state.counters["worst_ms"] = double(worst) / 1e6;
}

void BM_ModeSwitched(benchmark::State &state)
{
    // Find the key, name the note, hear the note, and back.
    switchAndDraw(state, QStringLiteral("Mode"), {1, 2, 0});
}
BENCHMARK(BM_ModeSwitched)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_KeySignatureSwitched(benchmark::State &state)
{
    // None, five sharps, five flats.
    switchAndDraw(state, QStringLiteral("Key signature"), {5, 10, 0});
}
BENCHMARK(BM_KeySignatureSwitched)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_RowSwitched(benchmark::State &state)
{
    // One note, 4 and 8 in a row.
    switchAndDraw(state, QStringLiteral("Notes at once"), {1, 2, 0});
}
BENCHMARK(BM_RowSwitched)->Iterations(300)->Unit(benchmark::kMillisecond);

// When the keys reached the synthesizer, and how many did.
struct Arrivals
{
    std::atomic<int> count{0};
    std::atomic<std::int64_t> lastNs{0};
};

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A synthesizer that only notes when each key reached it; its output always opens.
class TimedSynth : public SynthBackend
{
public:
    explicit TimedSynth(Arrivals &arrivals) : m_arrivals(arrivals) {}
    bool loadSoundfont(const std::string &, std::string &) override { return true; }
    void noteOn(int, int) override
    {
        m_arrivals.lastNs = nowNs();
        ++m_arrivals.count;
    }
    void noteOff(int) override {}
    void allNotesOff() override {}
    void controlChange(int, int) override {}
    void pitchBend(int) override {}
    void setWaker(Waker, void *) override {}
    std::vector<OutputNews> tend() override { return {}; }
    bool startOutput(const OutputSetup &, std::string &description, std::string &) override
    {
        description = "timed";
        m_running = true;
        return true;
    }
    void stopOutput() override { m_running = false; }
    bool outputRunning() const override { return m_running; }
    OutputThread outputThread() const override { return {}; }
    void render(float *, float *, int) override {}
    int sampleRate() const override { return 48000; }

private:
    Arrivals &m_arrivals;
    bool m_running = false;
};

// The practice piano's way to sound a note, on a real sound thread; it remembers the note, which
// the learner then answers.
class SoundingPiano : public QuietPiano
{
public:
    explicit SoundingPiano(PianoSound &sound) : m_sound(sound) {}
    void sound(const QList<int> &notes) override
    {
        m_askedNs = nowNs();
        m_heard = notes.first();
        m_sound.strike(notes, 80);
    }
    int heard() const { return m_heard; }
    std::int64_t askedNs() const { return m_askedNs; }

private:
    PianoSound &m_sound;
    int m_heard = -1;
    std::int64_t m_askedNs = 0;
};

// From the right key played to the next note to hear arriving at the synthesizer: the answer
// scored and kept, the next note chosen, sent to the sound thread and taken there; and, as
// question_worst_ms, the longest of those from the question alone (the drill asking it) to the
// synthesizer. The synthesizer renders it in the next period it is asked for (256 frames, 5.3 ms
// at 48 kHz): figures well under one period mean the note sounds within a period of its question.
void BM_HeardNoteReachesSynth(benchmark::State &state)
{
    Arrivals arrivals;
    SoundSetup setup;
    setup.soundfont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
    setup.quiet = std::chrono::hours(1); // the output stays open, as it does while practising
    PianoSound sound(setup, [&arrivals](QString &) { return std::make_unique<TimedSynth>(arrivals); });
    QEventLoop loading;
    QObject::connect(&sound, &PianoSound::stateChanged, &loading, [&] {
        if (sound.state() != LoadState::Loading)
            loading.quit();
    });
    sound.start();
    if (sound.state() == LoadState::Loading)
        loading.exec();
    if (sound.state() != LoadState::Ready) {
        state.SkipWithError(qPrintable(sound.status()));
        return;
    }
    QTemporaryDir dir;
    SoundingPiano piano(sound);
    FakePracticeSettings settings;
    settings.setValue(PracticeSetting::Mode, int(PracticeChoices::Mode::HearTheNote));
    constexpr int RoundLength = 50;
    settings.setValue(PracticeSetting::RoundLength, RoundLength);
    auto [controller, widget] = shownDrill(piano, settings, dir);
    QCoreApplication::processEvents();
    std::int64_t worst = 0, questionWorst = 0, questionTotal = 0;
    int notes = 0;
    for (auto _ : state) {
        // A round of 50 ends; the next begins with its first note.
        const int arrived = arrivals.count;
        const std::int64_t answered = nowNs();
        controller->notePlayed(piano.heard(), PracticeInput::Mouse);
        // The round's summary, and its button, come once the round has ended.
        if (notes % RoundLength == RoundLength - 1) {
            while (!clickButton(*widget, QStringLiteral("&New round")))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        while (arrivals.count == arrived)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const std::int64_t took = arrivals.lastNs - answered;
        worst = std::max(worst, took);
        const std::int64_t fromQuestion = arrivals.lastNs - piano.askedNs();
        questionWorst = std::max(questionWorst, fromQuestion);
        questionTotal += fromQuestion;
        state.SetIterationTime(double(took) / 1e9);
        ++notes;
    }
    state.counters["worst_ms"] = double(worst) / 1e6;
    state.counters["question_mean_ms"] = double(questionTotal) / 1e6 / std::max(notes, 1);
    state.counters["question_worst_ms"] = double(questionWorst) / 1e6;
}
BENCHMARK(BM_HeardNoteReachesSynth)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
