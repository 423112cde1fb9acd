// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

/// Wakes a normal thread from any other, real-time ones included: wake() writes to an eventfd
/// at most once until the sleeper has cleared it, and never locks, allocates or blocks. The
/// sleeper watches fd() (a QSocketNotifier, poll) and calls clear() before it looks at what it
/// was woken for, so that a wake given while it looks is not lost.
class Wakeup
{
public:
    Wakeup();
    ~Wakeup();
    Wakeup(const Wakeup &) = delete;
    Wakeup &operator=(const Wakeup &) = delete;

    /// The descriptor to watch for reading; -1 when the system gave none.
    int fd() const { return m_fd; }
    void wake() noexcept;
    void clear() noexcept;

private:
    int m_fd;
    std::atomic<bool> m_pending{false};
};
