// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesizer rendered without a driver: how soon a note is heard, and what a chord costs.
#include "music/sound/fluid/fluidsynthbackend.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

const char *const Soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int Block = 64; // FluidSynth's own block

bool loaded(benchmark::State &state, FluidSynthBackend &synth)
{
    std::string error;
    if (synth.loadSoundfont(Soundfont, error))
        return true;
    state.SkipWithError(error.c_str());
    return false;
}

// From noteOn to the first sample that is not silence, rendering one block at a time as an
// audio driver does. The counter is in frames: under one period (256) means the note starts
// in the period after its noteOn. The argument is the note: the soundfont's A4 sample itself
// begins with some 300 frames of silence, middle C's with none.
void noteOnToFirstSample(benchmark::State &state)
{
    FluidSynthBackend synth;
    if (!loaded(state, synth))
        return;
    std::vector<float> left(Block), right(Block), silence(synth.sampleRate());
    double frames = 0;
    for (auto _ : state) {
        synth.noteOn(int(state.range(0)), 100);
        int rendered = 0;
        for (bool heard = false; !heard && rendered < synth.sampleRate(); rendered += Block) {
            synth.render(left.data(), right.data(), Block);
            for (int i = 0; i < Block && !heard; ++i) {
                if (std::abs(left[i]) > 1e-4f) {
                    heard = true;
                    frames += rendered + i;
                }
            }
        }
        state.PauseTiming();
        synth.allNotesOff();
        synth.render(silence.data(), silence.data(), synth.sampleRate()); // to silence again
        state.ResumeTiming();
    }
    state.counters["frames_to_sound"] =
        benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(noteOnToFirstSample)->Arg(60)->Arg(69)->Unit(benchmark::kMicrosecond);

// A second of a ten-note chord, struck at its start, at the velocity of the argument, rendered
// a period at a time as the output asks for it; the counter is the share of one core the
// synthesizer (and the limiter, which a fortissimo chord sets to work) needs to keep up with it
// in real time.
void tenNoteChord(benchmark::State &state)
{
    FluidSynthBackend synth;
    if (!loaded(state, synth))
        return;
    constexpr int Period = 256;
    std::vector<float> left(Period), right(Period);
    for (auto _ : state) {
        // Struck again each second, as a player would, so that the voices do not die away.
        for (int note : {36, 43, 48, 52, 55, 60, 64, 67, 72, 76})
            synth.noteOn(note, int(state.range(0)));
        for (int at = 0; at < synth.sampleRate(); at += Period) {
            synth.render(left.data(), right.data(), Period);
            benchmark::DoNotOptimize(left.data());
        }
    }
    state.counters["core_share"] = benchmark::Counter(
        double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(tenNoteChord)->Arg(100)->Arg(127)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
