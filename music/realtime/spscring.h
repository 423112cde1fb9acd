// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <type_traits>

/// A fixed ring of records from one producer thread to one consumer thread, without a lock:
/// what a real-time thread (JACK's process callback, the audio thread) hands to a normal one.
/// push() and pop() never lock, allocate or wait; a full ring refuses the record and counts it.
/// Only one thread may push and only one may pop at a time.
template <typename T, std::size_t Capacity> class SpscRing
{
    static_assert(std::has_single_bit(Capacity), "a power of two, so that indices wrap by a mask");
    static_assert(std::is_trivially_copyable_v<T>, "records are copied as they are");
    static_assert(std::atomic<std::size_t>::is_always_lock_free);

public:
    /// Producer only. False, and counted, when the ring is full.
    bool push(const T &record) noexcept
    {
        const std::size_t head = m_head.load(std::memory_order_relaxed);
        if (head - m_tail.load(std::memory_order_acquire) == Capacity) {
            m_refused.fetch_add(1, std::memory_order_relaxed);
            return false;
        }
        m_records[head & (Capacity - 1)] = record;
        m_head.store(head + 1, std::memory_order_release);
        return true;
    }

    /// Consumer only. False when nothing is waiting.
    bool pop(T &record) noexcept
    {
        const std::size_t tail = m_tail.load(std::memory_order_relaxed);
        if (tail == m_head.load(std::memory_order_acquire))
            return false;
        record = m_records[tail & (Capacity - 1)];
        m_tail.store(tail + 1, std::memory_order_release);
        return true;
    }

    /// How many records were refused since the last call (consumer only).
    std::size_t takeRefused() noexcept { return m_refused.exchange(0, std::memory_order_relaxed); }

private:
    // Apart, so that the two threads do not share a cache line.
    alignas(64) std::atomic<std::size_t> m_head{0};
    alignas(64) std::atomic<std::size_t> m_tail{0};
    alignas(64) std::atomic<std::size_t> m_refused{0};
    std::array<T, Capacity> m_records{};
};
