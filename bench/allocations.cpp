// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in front of the C library's allocator to count every allocation: Qt's strings and
// containers allocate with malloc, not with new, so counting new alone would miss them.
#include "bench/allocations.h"

#include <atomic>
#include <cstdlib>

extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *old, std::size_t size);
}

namespace {
std::atomic<std::uint64_t> allocations{0};
}

std::uint64_t Allocations::count()
{
    return allocations.load(std::memory_order_relaxed);
}

extern "C" void *malloc(std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void *calloc(std::size_t count, std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void *realloc(void *old, std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(old, size);
}
