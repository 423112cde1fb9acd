// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

/// Heap allocations made so far by the whole program, its libraries included.
namespace Allocations {
std::uint64_t count();
}
