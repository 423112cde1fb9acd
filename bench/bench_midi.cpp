// SPDX-License-Identifier: GPL-3.0-or-later
// From a MIDI note-on, as the MIDI system's thread delivers it, to the key drawn held: the
// hand-over to the MIDI thread, the parser, the queued signal to the user-interface thread,
// pressNote and the repaint. And the part that runs on the MIDI system's (real-time) thread
// alone: its worst case is what a JACK period must leave room for.
#include "music/keyboard/keyboardcontrol.h"
#include "music/midi/midimessages.h"
#include "music/midi/midiworker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <pthread.h>
#include <sched.h>
#include <semaphore>
#include <thread>
#include <vector>

namespace {

// No MIDI system: the hand-over and the reading are measured, not a back end.
MidiBackendFactory none()
{
    return [](QString &error) -> std::unique_ptr<MidiBackend> {
        error = QStringLiteral("none in a benchmark");
        return nullptr;
    };
}

class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void midiNoteOnToKeyDrawn(benchmark::State &state)
{
    KeyboardControl keyboard;
    keyboard.resize(841, 85);
    keyboard.show();
    MidiMessages messages;
    QThread midi;
    auto *worker = new MidiWorker(QStringLiteral("bench"), none(), messages);
    worker->moveToThread(&midi);
    midi.start();
    QMetaObject::invokeMethod(worker, &MidiWorker::open, Qt::BlockingQueuedConnection);
    QObject::connect(
        &messages, &MidiMessages::notePlayed, &keyboard,
        [&keyboard](quint32 source, int channel, Note note) {
            const KeyHolder key{KeyHolder::Midi, quint32(channel * 128 + note.number), source};
            if (note.kind == Note::On)
                keyboard.pressNote(key, note.number, note.velocity);
            else
                keyboard.releaseNote(key);
        },
        Qt::QueuedConnection);
    PaintWatch watch;
    keyboard.installEventFilter(&watch);
    QCoreApplication::processEvents();

    // The MIDI system's thread, waiting for the next note as it would wait for a key.
    const std::uint8_t on[] = {0x90, 69, 100}, off[] = {0x80, 69, 0};
    std::binary_semaphore go(0), sent(0);
    std::atomic<bool> done = false, noteOn = true;
    std::thread midiThread([&] {
        while (go.acquire(), !done) {
            if (noteOn)
                MidiWorker::receive(worker, 0, on, sizeof on);
            else
                MidiWorker::receive(worker, 0, off, sizeof off);
            sent.release();
        }
    });
    for (auto _ : state) {
        watch.painted = false;
        noteOn = true;
        go.release();
        while (!watch.painted)
            QCoreApplication::processEvents();
        state.PauseTiming();
        noteOn = false;
        go.release();
        sent.acquire();
        while (keyboard.isHeld(69))
            QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    done = true;
    go.release();
    midiThread.join();
    QMetaObject::invokeMethod(worker, &MidiWorker::shutDown, Qt::BlockingQueuedConnection);
    worker->deleteLater();
    midi.quit();
    midi.wait();
}
BENCHMARK(midiNoteOnToKeyDrawn)->Unit(benchmark::kMicrosecond);

// What JACK's process callback does with each event it finds: hand it to the MIDI thread. Each
// iteration is a period's burst of events; the counters give the time of one hand-over, its
// median and its worst over the whole run, while the MIDI thread reads them as they come.
void realtimeHandOver(benchmark::State &state)
{
    MidiMessages messages;
    QThread midi;
    auto *worker = new MidiWorker(QStringLiteral("bench"), none(), messages);
    worker->moveToThread(&midi);
    midi.start();
    QMetaObject::invokeMethod(worker, &MidiWorker::open, Qt::BlockingQueuedConnection);

    const int burst = int(state.range(0));
    const std::uint8_t note[] = {0x90, 60, 100};
    // At real-time priority, as JACK runs its callback, where the system allows it: what is
    // measured is then the hand-over, not the other programs of a busy machine.
    sched_param was{};
    int policy = SCHED_OTHER;
    pthread_getschedparam(pthread_self(), &policy, &was);
    sched_param realtime{};
    realtime.sched_priority = 70;
    const bool promoted = pthread_setschedparam(pthread_self(), SCHED_FIFO, &realtime) == 0;
    std::vector<double> each;
    each.reserve(std::size_t(burst) * 4096);
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        for (int i = 0; i < burst; ++i) {
            const auto start = Clock::now();
            MidiWorker::receive(worker, 1, note, sizeof note);
            each.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
        }
        // A period of a millisecond or so between two bursts: the MIDI thread catches up.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (promoted)
        pthread_setschedparam(pthread_self(), policy, &was);
    std::sort(each.begin(), each.end());
    state.counters["realtime"] = promoted ? 1 : 0;
    state.counters["median_ns"] = each[each.size() / 2];
    state.counters["p999_ns"] = each[each.size() * 999 / 1000];
    state.counters["worst_ns"] = each.back();
    QMetaObject::invokeMethod(worker, &MidiWorker::shutDown, Qt::BlockingQueuedConnection);
    worker->deleteLater();
    midi.quit();
    midi.wait();
}
BENCHMARK(realtimeHandOver)->Arg(1)->Arg(64)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
