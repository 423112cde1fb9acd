// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

/// Counts, on the threads marked, what a real-time thread must never do: ask the allocator
/// (malloc, free and their kin: they may lock or page), take or wait on a lock (pthread
/// mutexes, read-write locks, condition variables, semaphores, a contended QMutex), or emit a
/// Qt signal. It stands in front of those functions in the test program that links it; other
/// threads go through untouched. Not available where a sanitizer already stands there.
namespace RealtimeProbe {

struct Counts
{
    std::uint64_t allocations = 0;
    std::uint64_t locks = 0;
    std::uint64_t emits = 0;
};

/// Whether the probe is in place in this build.
bool available();
/// From now on, what this thread does is counted; until unmark().
void mark();
void unmark();
/// What the marked threads did since the last reset.
Counts counts();
void reset();

} // namespace RealtimeProbe
