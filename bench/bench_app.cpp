// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of the note readout on the real main window: with the note unchanged since the last
// tick (the common case, ten times a second) and with a new note each tick. Beside the time,
// each reports what the ticks cost otherwise: heap allocations per tick, and the widgets that
// were painted because of them. Then the unchanged tick as an idle program meets it, 100 ms
// after the last, beside what the floor window's timer does at the same moment. Last, what a
// change of the keys held costs now that the window names the interval or chord held.
#include "app/frmMain.h"
#include "app/notereadout.h"
#include "bench/allocations.h"
#include "music/keyboard/keyboardcontrol.h"
#include "music/keyboard/pianolayout.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace {

frmMain *mainWindow()
{
    static frmMain *window = [] {
        auto *w = new frmMain;
        w->showModeless();
        w->Timer1->stop(); // the benchmark drives the ticks itself
        return w;
    }();
    return window;
}

/// Counts the paint events of every widget while it lives.
class PaintCounter : public QObject
{
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

/// One tick, adding the allocations it made to a running total.
void tick(frmMain *w, std::uint64_t &allocations)
{
    const std::uint64_t before = Allocations::count();
    NoteReadout::tick({*w->Keyboard1, *w->Label1, *w->Label2, *w->sbStatusBar, *w->Staff1,
                       *w->Staff2, w->readoutTexts()});
    allocations += Allocations::count() - before;
}

/// One tick, and whatever it changed painted, so that the ticks measured next find the note
/// they show already shown.
void settle(frmMain *w)
{
    std::uint64_t ignored = 0;
    tick(w, ignored);
    QCoreApplication::processEvents();
}

void report(benchmark::State &state, std::uint64_t allocations, int paints)
{
    state.counters["allocs/tick"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["paints/tick"] =
        benchmark::Counter(double(paints), benchmark::Counter::kAvgIterations);
}

void playKey(frmMain *w, int note)
{
    QWidget *keyboard = w->Keyboard1.widget;
    const QRectF key = PianoLayout(keyboard->size()).keyRect(note);
    const QPoint at(qRound(key.center().x()), qRound(key.top() + key.height() * 0.9));
    QTest::mousePress(keyboard, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(keyboard, Qt::LeftButton, Qt::NoModifier, at);
}

void BM_TickNoteUnchanged(benchmark::State &state)
{
    frmMain *w = mainWindow();
    settle(w);
    std::uint64_t allocations = 0;
    PaintCounter counter;
    for (auto _ : state)
        tick(w, allocations);
    // Any repaint a tick asked for happens here, outside the timing, and is counted.
    QCoreApplication::processEvents();
    report(state, allocations, counter.paints);
}
BENCHMARK(BM_TickNoteUnchanged);

void BM_TickNoteChanged(benchmark::State &state)
{
    frmMain *w = mainWindow();
    std::uint64_t allocations = 0;
    int paints = 0;
    int note = 21;
    for (auto _ : state) {
        state.PauseTiming();
        playKey(w, note);
        note = note == 108 ? 21 : note + 1;
        QCoreApplication::processEvents(); // the keyboard's own repaint is not the tick's
        PaintCounter counter;
        state.ResumeTiming();
        tick(w, allocations);
        state.PauseTiming();
        QCoreApplication::processEvents();
        paints += counter.paints;
        state.ResumeTiming();
    }
    report(state, allocations, paints);
}
BENCHMARK(BM_TickNoteChanged);

/// Times `work` run once after each 100 ms asleep, as a timer's handler runs in an idle program:
/// by then other programs, and the host of a virtual machine, have taken the caches and the TLB,
/// so what counts is how much code and memory the work touches, not how many instructions it
/// runs.
template <typename Work> void timeAfterSleep(benchmark::State &state, Work work)
{
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        benchmark::DoNotOptimize(Clock::now()); // the clock's own code is the harness's
        const auto began = Clock::now();
        work();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - began).count());
    }
}

void BM_TickAfterSleep(benchmark::State &state)
{
    frmMain *w = mainWindow();
    settle(w);
    std::uint64_t allocations = 0;
    PaintCounter counter;
    timeAfterSleep(state, [&] { tick(w, allocations); });
    QCoreApplication::processEvents();
    report(state, allocations, counter.paints);
}
BENCHMARK(BM_TickAfterSleep)->UseManualTime()->Iterations(50)->Repetitions(5);

/// What the floor window's timer does at each tick (bench/floor_window.cpp): its label's text
/// made and written again, unchanged.
void BM_FloorTickAfterSleep(benchmark::State &state)
{
    QLabel label(QStringLiteral("0"), mainWindow());
    label.show();
    QCoreApplication::processEvents();
    timeAfterSleep(state, [&] { label.setText(QString::number(0)); });
}
BENCHMARK(BM_FloorTickAfterSleep)->UseManualTime()->Iterations(50)->Repetitions(5);

/// A third held by MIDI, and the fifth that makes it a triad pressed and let go: two changes of
/// the keys held, each named in the line under the readout ("C major", then "Major third"),
/// with the keyboard's own work for a key going down and up.
void BM_HeldChordNamed(benchmark::State &state)
{
    frmMain *w = mainWindow();
    auto *keyboard = qobject_cast<KeyboardControl *>(w->Keyboard1.widget);
    const KeyHolder root{KeyHolder::Midi, 60, 1}, third{KeyHolder::Midi, 64, 1},
        fifth{KeyHolder::Midi, 67, 1};
    keyboard->pressNote(root, 60);
    keyboard->pressNote(third, 64);
    QCoreApplication::processEvents();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = Allocations::count();
        keyboard->pressNote(fifth, 67);
        keyboard->releaseNote(fifth);
        allocations += Allocations::count() - before;
    }
    if (w->heldLine->text() != QLatin1String("Major third"))
        state.SkipWithError("the line does not name the third left");
    keyboard->releaseAll();
    QCoreApplication::processEvents();
    state.counters["allocs/change"] =
        benchmark::Counter(double(allocations) / 2, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeldChordNamed);

} // namespace
