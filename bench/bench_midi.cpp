// From a MIDI note-on, as the MIDI system's thread delivers it, to the key drawn held: the
// parser, the queued signal to the user-interface thread, pressNote and the repaint.
#include "music/keyboard/keyboardcontrol.h"
#include "music/midi/midiworker.h"

#include <QCoreApplication>
#include <QEvent>
#include <atomic>
#include <benchmark/benchmark.h>
#include <semaphore>
#include <thread>

namespace {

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
    MidiWorker worker(QStringLiteral("bench"), {});
    QObject::connect(
        &worker, &MidiWorker::notePlayed, &keyboard,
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
    std::binary_semaphore go(0);
    std::atomic<bool> done = false;
    std::thread midiThread([&] {
        while (go.acquire(), !done)
            MidiWorker::receive(&worker, 0, on, sizeof on);
    });
    for (auto _ : state) {
        watch.painted = false;
        go.release();
        while (!watch.painted)
            QCoreApplication::processEvents();
        state.PauseTiming();
        MidiWorker::receive(&worker, 0, off, sizeof off);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    done = true;
    go.release();
    midiThread.join();
}
BENCHMARK(midiNoteOnToKeyDrawn)->Unit(benchmark::kMicrosecond);

} // namespace
