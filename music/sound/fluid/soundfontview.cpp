// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/fluid/soundfontview.h"

#include "music/sound/fluid/pianopresetdata.h"

#include <algorithm>
#include <cstring>

namespace {

// Presents a soundfont as a run of parts, some held in memory and some read from the source on
// demand. The constructor has cutToPiano find the three top-level lists and build the parts;
// size() adds up their lengths and read() walks them in order. The parts do not change after
// construction, and the source is held by reference, so it must outlive the view.
std::uint32_t u32(const unsigned char *p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}

// The size given must count the four type bytes but not the eight bytes before them.
std::vector<unsigned char> chunkHead(const char *id, std::int64_t size, const char *type)
{
    std::vector<unsigned char> head(12);
    std::memcpy(head.data(), id, 4);
    for (int i = 0; i < 4; ++i)
        head[4 + i] = static_cast<unsigned char>(size >> (8 * i));
    std::memcpy(head.data() + 8, type, 4);
    return head;
}

/// Where one of the file's top-level lists starts, its size as written, and its whole length
/// with the head and the padding.
struct List
{
    std::int64_t at = -1;
    std::int64_t size = 0;
    std::int64_t length = 0;
};

} // namespace

SoundfontView::SoundfontView(const ByteSource &source) : m_source(source)
{
    // Parts are added only after every check has passed, so an early return leaves none and the
    // whole file becomes the single part.
    cutToPiano();
    if (m_parts.empty())
        m_parts.push_back({source.size(), 0, {}});
}

void SoundfontView::cutToPiano()
{
    unsigned char head[12];
    const std::int64_t fileSize = m_source.size();
    if (!m_source.read(0, head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "sfbk", 4) != 0)
        return;
    const std::int64_t end = std::min<std::int64_t>(8 + std::int64_t(u32(head + 4)), fileSize);
    List info, samples, presets;
    for (std::int64_t at = 12; end - at >= 12;) {
        if (!m_source.read(at, head, 12))
            return;
        const std::int64_t size = u32(head + 4);
        // Eight bytes of id and size, the body, and a padding byte if the size is odd: a size of 5
        // gives 14.
        const List list{at, size, 8 + size + (size & 1)};
        if (std::memcmp(head, "LIST", 4) == 0 && size >= 4) {
            if (std::memcmp(head + 8, "INFO", 4) == 0)
                info = list;
            else if (std::memcmp(head + 8, "sdta", 4) == 0)
                samples = list;
            else if (std::memcmp(head + 8, "pdta", 4) == 0)
                presets = list;
        }
        at += list.length;
    }
    // The preset list must lie within the file before its claimed size decides an allocation. A
    // list found has a size of at least 4, so the subtraction below cannot go negative.
    if (info.at < 0 || samples.at < 0 || presets.at < 0 || presets.at + 8 + presets.size > fileSize)
        return;
    std::vector<unsigned char> pdta(static_cast<std::size_t>(presets.size - 4));
    if (!m_source.read(presets.at + 12, pdta.data(), static_cast<std::int64_t>(pdta.size())))
        return;
    const auto piano = pianoPresetData(pdta);
    if (!piano)
        return;
    const std::int64_t pianoSize = static_cast<std::int64_t>(piano->size());
    // Everything after the first eight bytes. With lists of 100 and 1000 bytes and 200 of piano
    // data this is 1316, and size() gives 1324.
    const std::int64_t riffSize = 4 + info.length + samples.length + 12 + pianoSize;
    m_parts.push_back({12, 0, chunkHead("RIFF", riffSize, "sfbk")});
    m_parts.push_back({info.length, info.at, {}});
    m_parts.push_back({samples.length, samples.at, {}});
    auto pdtaHead = chunkHead("LIST", 4 + pianoSize, "pdta");
    pdtaHead.insert(pdtaHead.end(), piano->begin(), piano->end());
    m_parts.push_back({12 + pianoSize, 0, std::move(pdtaHead)});
}

std::int64_t SoundfontView::size() const
{
    std::int64_t total = 0;
    for (const Part &part : m_parts)
        total += part.length;
    return total;
}

bool SoundfontView::read(std::int64_t offset, void *to, std::int64_t count) const
{
    auto *out = static_cast<unsigned char *>(to);
    if (offset < 0 || count < 0)
        return false;
    std::int64_t start = 0;
    for (const Part &part : m_parts) {
        if (count == 0)
            return true;
        // A read may span parts. With parts of 12 and 100 bytes, 20 bytes from offset 5 take 7
        // from the first, then 13 from the start of the second.
        if (offset < start + part.length) {
            const std::int64_t within = offset - start;
            const std::int64_t n = std::min(count, part.length - within);
            if (!part.bytes.empty())
                std::memcpy(out, part.bytes.data() + within, static_cast<std::size_t>(n));
            else if (!m_source.read(part.from + within, out, n))
                return false;
            out += n;
            offset += n;
            count -= n;
        }
        start += part.length;
    }
    // A read that runs past the end fails, though the bytes before the end have been copied.
    return count == 0;
}
