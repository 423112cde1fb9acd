// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>

/// Which connection a source's bytes came by. A port that sends to us (a key: the ALSA
/// sequencer's client and port in one number, or one of our own JACK ports) has an address for
/// as long as its connection to us stands; when the connection ends (the source disconnected,
/// closed or killed) the address is used up, and what the port sends afterwards, even at once
/// and by the same name, comes under a new one. So what a source held before it went is let
/// go, never taken over by what comes next. Plain C++; the back ends keep one each, on the
/// thread that reads the connections.
class ConnectionBook
{
public:
    /// Keys are below this; an address is its key and how many connections from it ended.
    static constexpr int KeyCount = 1 << 16;

    /// The address under which bytes from the key come now.
    int address(int key) const;
    /// The connection from the key ended: its address is used up.
    void ended(int key);
    /// Every connection from an ALSA client's ports ended (the client went).
    void clientEnded(int client);
    /// Whether an address is still the one its key's bytes come under.
    bool current(int address) const { return address == this->address(keyOf(address)); }

    static int keyOf(int address) { return address & (KeyCount - 1); }

private:
    std::map<int, int> m_ends; // connections ended, by key; a key not there has had none
};
