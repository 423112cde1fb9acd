// One tick of the note readout on the real main window: with the note unchanged since the last
// tick (the common case, ten times a second) and with a new note each tick.
#include "frmMain.h"
#include "notereadout.h"
#include "pianolayout.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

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

void tick(frmMain *w)
{
    NoteReadout::tick(
        {*w->Keyboard1, *w->Label1, *w->Label2, *w->sbStatusBar, *w->Staff1, *w->Staff2});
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
    tick(w);
    for (auto _ : state)
        tick(w);
    QCoreApplication::processEvents(); // let the repaints it asked for happen outside the timing
}
BENCHMARK(BM_TickNoteUnchanged);

void BM_TickNoteChanged(benchmark::State &state)
{
    frmMain *w = mainWindow();
    int note = 21;
    for (auto _ : state) {
        state.PauseTiming();
        playKey(w, note);
        note = note == 108 ? 21 : note + 1;
        state.ResumeTiming();
        tick(w);
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_TickNoteChanged);

} // namespace
