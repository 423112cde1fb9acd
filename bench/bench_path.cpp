// SPDX-License-Identifier: GPL-3.0-or-later
// What the path's levels cost the window's thread: a level's questions, made once as it begins
// (and again for the room its staves keep and the names it needs), and its mastery, counted
// after every answer to say where the learner is.
#include "practice/drill/path.h"

#include <benchmark/benchmark.h>

namespace {

// The levels measured: the first, and some of the later ones.
void someLevels(benchmark::internal::Benchmark *bench)
{
    for (const int level : {1, 11, 12, 15, 18, 20})
        bench->Arg(level);
}

void BM_LevelAsked(benchmark::State &state)
{
    const int level = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Path::questions(level));
    state.counters["questions"] = double(Path::questions(level).size());
}
BENCHMARK(BM_LevelAsked)->Apply(someLevels)->Unit(benchmark::kMillisecond);

void BM_LevelMastery(benchmark::State &state)
{
    const int level = int(state.range(0));
    Leitner leitner(1);
    for (const Item &item : Path::items(level))
        leitner.record(item, true, 900);
    for (auto _ : state)
        benchmark::DoNotOptimize(Path::mastery(level, leitner));
}
BENCHMARK(BM_LevelMastery)->Apply(someLevels)->Unit(benchmark::kMicrosecond);

} // namespace
