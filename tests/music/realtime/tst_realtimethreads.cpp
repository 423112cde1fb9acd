// SPDX-License-Identifier: GPL-3.0-or-later
// What runs on a real-time thread neither allocates, locks nor emits: JACK's process callback
// handing 2,000 MIDI events to the MIDI thread while that thread looks at the devices; the
// audio thread waking the sound thread with its news while notes are played; and the
// synthesizer rendering on the audio thread while notes arrive from the sound thread. Counted
// on the thread that plays the real-time role, by a probe in front of the allocator, the
// locks and Qt's signals.
#include "music/midi/midimessages.h"
#include "music/midi/midiworker.h"
#include "music/sound/fluid/fluidsynthbackend.h"
#include "music/sound/soundworker.h"
#include "tests/support/fakemidi.h"
#include "tests/support/realtimeprobe.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <atomic>
#include <fluidsynth.h>
#include <thread>

namespace {

constexpr int Burst = 2000;

// A burst from a marked thread, as the real-time thread would make it, while `meanwhile` runs
// on the test's thread; then what the marked thread did.
template <typename Send, typename Meanwhile>
RealtimeProbe::Counts onAMarkedThread(Send send, Meanwhile meanwhile)
{
    std::atomic<bool> started = false, done = false;
    RealtimeProbe::reset();
    std::thread realtime([&] {
        while (!started) // the other side is busy before the burst begins
            std::this_thread::yield();
        RealtimeProbe::mark();
        for (int i = 0; i < Burst; ++i)
            send(i);
        RealtimeProbe::unmark();
        done = true;
    });
    meanwhile();
    started = true;
    while (!done)
        meanwhile();
    realtime.join();
    return RealtimeProbe::counts();
}

QByteArray countsText(const RealtimeProbe::Counts &counts)
{
    return QByteArray::number(counts.allocations) + " allocations, " +
           QByteArray::number(counts.locks) + " locks, " + QByteArray::number(counts.emits) +
           " signals emitted";
}

} // namespace

class tst_RealtimeThreads : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void midiEventsAreHandedOverWithoutWaiting();
    void outputNewsWakesTheSoundThreadWithoutWaiting();
    void synthesizerRendersWithoutWaiting();
};

void tst_RealtimeThreads::init()
{
    if (!RealtimeProbe::available())
        QSKIP("The sanitizer's allocator stands where the probe would.");
}

void tst_RealtimeThreads::midiEventsAreHandedOverWithoutWaiting()
{
    // Forty devices, so that each look takes a while and overlaps the burst.
    MidiSystem system;
    for (int client = 20; client < 60; ++client)
        system.plug(client, 0, "Keyboard " + std::to_string(client) + ":in");
    MidiMessages messages;
    QThread midiThread;
    auto *worker = new MidiWorker(QStringLiteral("Solvario"), fakeMidi(system), messages);
    worker->moveToThread(&midiThread);
    midiThread.start();
    const auto stop = qScopeGuard([&] {
        QMetaObject::invokeMethod(worker, &MidiWorker::shutDown, Qt::BlockingQueuedConnection);
        worker->deleteLater();
        midiThread.quit();
        midiThread.wait();
    });
    QMetaObject::invokeMethod(worker, &MidiWorker::open, Qt::BlockingQueuedConnection);
    int heard = 0;
    connect(&messages, &MidiMessages::notePlayed, this, [&heard] { ++heard; });
    int looks = 0;

    const QByteArray on("\x90\x3C\x40"), off("\x80\x3C\x00", 3);
    const RealtimeProbe::Counts counts = onAMarkedThread(
        [&](int i) { system.send(20 + i % 40, 0, i % 2 ? off : on); },
        [&] {
            QMetaObject::invokeMethod(worker, &MidiWorker::look, Qt::BlockingQueuedConnection);
            ++looks;
        });
    QVERIFY2(counts.allocations == 0 && counts.locks == 0 && counts.emits == 0, countsText(counts));
    QVERIFY(looks > 0);
    // Every event of the burst was read, none lost.
    QTRY_COMPARE(heard, Burst);
}

void tst_RealtimeThreads::outputNewsWakesTheSoundThreadWithoutWaiting()
{
    // A synthesizer that hands the sound thread an underrun now and then, as the audio thread
    // does: into a ring, then a wake-up.
    struct Synth : public SynthBackend
    {
        SpscRing<int, 64> news;
        std::atomic<int> tended = 0;
        Waker waker = nullptr;
        void *context = nullptr;

        bool loadSoundfont(const std::string &, std::string &) override { return true; }
        void noteOn(int, int) override {}
        void noteOff(int) override {}
        void allNotesOff() override {}
        void controlChange(int, int) override {}
        void pitchBend(int) override {}
        void setWaker(Waker w, void *c) override
        {
            context = c;
            waker = w;
        }
        std::vector<OutputNews> tend() override
        {
            for (int event; news.pop(event);)
                ++tended;
            return {};
        }
        bool startOutput(const OutputSetup &, std::string &, std::string &) override
        {
            return true;
        }
        void stopOutput() override {}
        bool outputRunning() const override { return true; }
        OutputThread outputThread() const override { return {}; }
        void render(float *, float *, int) override {}
        int sampleRate() const override { return 48000; }
    };
    Synth *synth = nullptr;
    SoundSetup setup;
    setup.soundfont = QCoreApplication::applicationFilePath(); // a file: the fake reads none
    QThread soundThread;
    auto *worker = new SoundWorker(setup, [&synth](QString &) {
        auto made = std::make_unique<Synth>();
        synth = made.get();
        return made;
    });
    worker->moveToThread(&soundThread);
    soundThread.start();
    const auto stop = qScopeGuard([&] {
        QMetaObject::invokeMethod(worker, &SoundWorker::shutDown, Qt::BlockingQueuedConnection);
        worker->deleteLater();
        soundThread.quit();
        soundThread.wait();
    });
    QMetaObject::invokeMethod(worker, &SoundWorker::load, Qt::BlockingQueuedConnection);
    QVERIFY(synth && synth->waker);

    int played = 0;
    const RealtimeProbe::Counts counts = onAMarkedThread(
        [&](int) {
            synth->news.push(1);
            synth->waker(synth->context);
        },
        [&] {
            QMetaObject::invokeMethod(
                worker, [worker, played] { worker->play(Note::on(60 + played % 12, 100)); });
            ++played;
            QThread::usleep(50);
        });
    QVERIFY2(counts.allocations == 0 && counts.locks == 0 && counts.emits == 0, countsText(counts));
    QTRY_VERIFY(synth->tended > 0);
}

void tst_RealtimeThreads::synthesizerRendersWithoutWaiting()
{
    FluidSynthBackend synth;
    std::string error;
    QVERIFY(synth.loadSoundfont("/usr/share/sounds/sf2/TimGM6mb.sf2", error));
    float left[256], right[256];
    synth.render(left, right, 256); // the first period sets up what it keeps

    // The audio thread renders a period per event while the sound thread plays notes: some
    // sixty held at a time, more voices than the synthesizer has, so that it has to say so on
    // the audio thread.
    int played = 0;
    const RealtimeProbe::Counts counts =
        onAMarkedThread([&](int) { synth.render(left, right, 256); },
                        [&] {
                            synth.noteOn(48 + played % 36, 100);
                            synth.noteOff(48 + (played + 30) % 36);
                            ++played;
                        });
    QVERIFY2(counts.allocations == 0 && counts.locks == 0 && counts.emits == 0, countsText(counts));
    QVERIFY(played > 0);

    // Too many voices at once, the synthesizer says so on the audio thread; what it says is
    // kept without allocating there.
    const RealtimeProbe::Counts complaint = onAMarkedThread(
        [](int) {
            fluid_log(FLUID_ERR, "Trying to exceed polyphony in fluid_rvoice_mixer_add_voice");
        },
        [] {});
    QVERIFY2(complaint.allocations == 0 && complaint.locks == 0 && complaint.emits == 0,
             countsText(complaint));
}

QTEST_GUILESS_MAIN(tst_RealtimeThreads)
#include "tst_realtimethreads.moc"
