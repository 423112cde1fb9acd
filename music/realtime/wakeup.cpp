// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/realtime/wakeup.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

Wakeup::Wakeup() : m_fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

Wakeup::~Wakeup()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void Wakeup::wake() noexcept
{
    // What was handed over is published before the sleeper can see the flag.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (m_pending.exchange(true, std::memory_order_seq_cst) || m_fd < 0)
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(m_fd, &one, sizeof one);
}

void Wakeup::clear() noexcept
{
    if (m_fd >= 0) {
        std::uint64_t count = 0;
        [[maybe_unused]] const auto read = ::read(m_fd, &count, sizeof count);
    }
    m_pending.store(false, std::memory_order_seq_cst);
    // The sleeper looks at what was handed over only after the flag is down.
    std::atomic_thread_fence(std::memory_order_seq_cst);
}
