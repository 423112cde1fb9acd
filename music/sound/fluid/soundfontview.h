// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

/// Reads bytes of a file by position.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    virtual std::int64_t size() const = 0;
    virtual bool read(std::int64_t offset, void *to, std::int64_t count) const = 0;
};

/// A soundfont file as the synthesizer is given it: the file's own header, information and
/// sample data, read from the file as they are asked for, followed by preset data that
/// describes the acoustic grand piano alone. The synthesizer then holds one preset's zones
/// instead of a whole General MIDI set's. A file that is no soundfont, or has no such piano,
/// is shown as it is, so that the synthesizer judges it.
class SoundfontView
{
public:
    explicit SoundfontView(const ByteSource &source);

    /// True when the preset data was cut down to the piano.
    bool pianoOnly() const { return m_parts.size() > 1; }
    std::int64_t size() const;
    bool read(std::int64_t offset, void *to, std::int64_t count) const;

private:
    /// A run of the view: bytes of its own, or else length bytes of the file from `from`.
    struct Part
    {
        std::int64_t length = 0;
        std::int64_t from = 0;
        std::vector<unsigned char> bytes;
    };

    void cutToPiano();

    const ByteSource &m_source;
    std::vector<Part> m_parts;
};
