// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/midi/connectionbook.h"

namespace {

// The count of ends kept in an address: it goes round long after any source's held keys.
constexpr int EndsKept = 1 << 15;

} // namespace

int ConnectionBook::address(int key) const
{
    const auto found = m_ends.find(key);
    const int ends = found == m_ends.end() ? 0 : found->second;
    return ends * KeyCount + key;
}

void ConnectionBook::ended(int key)
{
    int &ends = m_ends[keyOf(key)];
    ends = (ends + 1) % EndsKept;
}

void ConnectionBook::clientEnded(int client)
{
    for (int port = 0; port < 256; ++port)
        ended(client << 8 | port);
}
