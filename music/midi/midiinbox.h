// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/realtime/spscring.h"
#include "music/realtime/wakeup.h"

#include <cstddef>
#include <cstdint>

/// Where a MIDI system's thread leaves the bytes it receives, each with the address of the
/// port that sent them, for the MIDI worker's thread to read. Putting them here never locks,
/// allocates or emits, so it may be done from JACK's real-time process callback; the worker is
/// woken through wakeup().
class MidiInbox
{
public:
    /// Bytes travel in pieces of this many; a longer message (a system exclusive) in several,
    /// which the parser reads as one stream.
    static constexpr std::size_t PieceBytes = 11;

    /// The MIDI system's thread (one at a time): hands over one message's bytes and wakes the
    /// reader. What does not fit is dropped and counted.
    void put(int source, const std::uint8_t *bytes, std::size_t size) noexcept;
    /// The reader's thread: each piece, in the order put, to handle(source, bytes, size).
    template <typename Handle> void take(Handle &&handle)
    {
        Piece piece;
        while (m_ring.pop(piece))
            handle(piece.source, piece.bytes, std::size_t(piece.size));
    }
    /// Pieces dropped, the ring full, since the last call.
    std::size_t takeDropped() noexcept { return m_ring.takeRefused(); }

    Wakeup &wakeup() { return m_wakeup; }

private:
    struct Piece
    {
        std::int32_t source;
        std::uint8_t size;
        std::uint8_t bytes[PieceBytes];
    };
    static_assert(sizeof(Piece) == 16);

    // Some 4,000 messages: a burst from a sequencer while the reader looks at the devices.
    SpscRing<Piece, 4096> m_ring;
    Wakeup m_wakeup;
};

inline void MidiInbox::put(int source, const std::uint8_t *bytes, std::size_t size) noexcept
{
    for (std::size_t at = 0; at < size; at += PieceBytes) {
        Piece piece;
        piece.source = source;
        piece.size = std::uint8_t(size - at < PieceBytes ? size - at : PieceBytes);
        for (std::size_t i = 0; i < piece.size; ++i)
            piece.bytes[i] = bytes[at + i];
        if (!m_ring.push(piece))
            break; // the rest of a message cut short is read as its own stream would be
    }
    m_wakeup.wake();
}
