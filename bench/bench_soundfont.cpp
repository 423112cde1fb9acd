// SPDX-License-Identifier: GPL-3.0-or-later
// A soundfont changed while the piano plays, through the real sound module and the audio server
// that runs: how long the change takes, and the longest the user-interface thread is kept from
// its events meanwhile (the window must never stall for 50 ms). Alternates between Debian's
// TimGM6mb (6 MB) and FluidR3_GM (141 MB, fluid-soundfont-gm) where it is installed, or the
// soundfont BENCH_SOUNDFONT names (an .sf3, whose samples are decoded as it loads). After each
// change a note sounds for 0.4 s and 0.6 s pass, so that a recording of the output (a null
// sink's monitor) shows a note after every change.
#include "music/sound/pianosound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

const QString Small = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
const QString Large =
    qEnvironmentVariable("BENCH_SOUNDFONT", QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"));

// Runs the user-interface thread's events until `done` or `limitMs`; returns the longest gap
// between two turns of its loop, in milliseconds.
template <typename Done> double spin(Done done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed(), longest = 0;
    while (!done() && clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    }
    return double(longest) / 1e6;
}

void soundfontChangedWhilePlaying(benchmark::State &state)
{
    SoundSetup setup = SoundSetup::standard();
    setup.moduleDirs = {QStringLiteral(SOLVARIO_BUILD_DIR)};
    setup.soundfont = Small;
    setup.name = QStringLiteral("Solvario benchmark");
    PianoSound sound(setup);
    sound.start();
    spin([&] { return sound.state() != LoadState::Loading; }, 10000);
    if (sound.state() != LoadState::Ready) {
        state.SkipWithError(qPrintable(QStringLiteral("no sound: ") + sound.status()));
        return;
    }
    const QString other = QFileInfo::exists(Large) ? Large : Small;
    double longestGap = 0, loadMs = 0;
    int changes = 0;
    for (auto _ : state) {
        const QString next = sound.soundfont() == Small ? other : Small;
        bool changed = false;
        const auto connection =
            QObject::connect(&sound, &PianoSound::soundfontChanged, [&] { changed = true; });
        sound.send(&SoundWorker::play, Note::on(60, 90)); // a note that sounds meanwhile
        QElapsedTimer clock;
        clock.start();
        sound.setSoundfont(next);
        const double gap = spin([&] { return changed; }, 30000);
        const double took = double(clock.nsecsElapsed()) / 1e6;
        QObject::disconnect(connection);
        sound.send(&SoundWorker::play, Note::off(60));
        if (!changed || sound.soundfont() != next) {
            state.SkipWithError("the soundfont did not change");
            return;
        }
        state.SetIterationTime(took / 1000);
        // A note on the new soundfont, for a recording of the output to show that it sounds.
        sound.send(&SoundWorker::play, Note::on(64, 100));
        spin([] { return false; }, 400);
        sound.send(&SoundWorker::play, Note::off(64));
        spin([] { return false; }, 600);
        longestGap = std::max(longestGap, gap);
        loadMs += took;
        ++changes;
    }
    state.counters["ui_longest_gap_ms"] = longestGap;
    state.counters["change_ms"] = loadMs / std::max(1, changes);
}
BENCHMARK(soundfontChangedWhilePlaying)
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

} // namespace
