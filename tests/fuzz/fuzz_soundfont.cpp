// SPDX-License-Identifier: GPL-3.0-or-later
// A soundfont path can name any file. Whatever its bytes, the piano cut never reads outside
// them, hands on a file it cannot read unchanged, and cutting a cut again changes nothing.
#include "music/sound/fluid/pianopresetdata.h"
#include "music/sound/fluid/soundfontview.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class MemorySource : public ByteSource
{
public:
    MemorySource(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    std::int64_t size() const override { return static_cast<std::int64_t>(m_size); }
    bool read(std::int64_t offset, void *to, std::int64_t count) const override
    {
        if (offset < 0 || count < 0 || offset > size() || count > size() - offset)
            return false;
        if (count > 0)
            std::memcpy(to, m_data + offset, static_cast<std::size_t>(count));
        return true;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The bytes as preset data.
    const std::vector<unsigned char> pdta(data, data + size);
    if (const auto cut = pianoPresetData(pdta)) {
        if (pianoPresetData(*cut) != cut)
            std::abort();
    }

    // The bytes as a whole file.
    const MemorySource source(data, size);
    const SoundfontView view(source);
    std::vector<unsigned char> seen(static_cast<std::size_t>(view.size()));
    if (!view.pianoOnly()) {
        if (view.size() != source.size() || !view.read(0, seen.data(), view.size()) ||
            (size > 0 && std::memcmp(seen.data(), data, size) != 0))
            std::abort();
    } else if (view.size() < 12 || !view.read(0, seen.data(), 12) ||
               std::memcmp(seen.data(), "RIFF", 4) != 0) {
        std::abort();
    }
    return 0;
}
