// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small soundfonts written byte by byte, for tests that need one with a known layout.

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

enum Generator : std::uint16_t { Pan = 17, KeyRange = 43, InstrumentId = 41, SampleId = 53 };
enum SampleType : std::uint16_t { Mono = 1, Right = 2, Left = 4 };

using Zone = std::vector<std::pair<std::uint16_t, std::uint16_t>>; // generator, amount

struct Preset
{
    std::string name;
    std::uint16_t number = 0, bank = 0;
    std::vector<Zone> zones;
};

struct Instrument
{
    std::string name;
    std::vector<Zone> zones;
};

/// A sample of `frames` frames of a square wave whose loudness tells it from the others.
struct Sample
{
    std::string name;
    std::int16_t loudness = 8000;
    std::uint16_t link = 0, type = Mono;
    // Keep this above 16: the loop is written from 8 frames after the start to 8 before the end,
    // so a shorter sample would have its loop ends crossed.
    std::uint32_t frames = 2000;
};

struct Soundfont
{
    std::vector<Preset> presets;
    std::vector<Instrument> instruments;
    std::vector<Sample> samples;
};

using Bytes = std::vector<unsigned char>;

// Appends the lowest `size` bytes of the value, least significant first: 44100 in 2 bytes is 0x44,
// 0xAC. Higher bytes are dropped, and `size` may be at most 4, the width of the value.
inline void put(Bytes &out, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A name takes exactly 20 bytes, filled up with zeros or cut. One of 20 characters or more is left
// without a closing zero.
inline void putName(Bytes &out, const std::string &name)
{
    std::string padded = name;
    padded.resize(20, '\0');
    out.insert(out.end(), padded.begin(), padded.end());
}

// The id must have at least four characters. The size leaves out the padding byte that keeps the
// next chunk on an even offset: a body of 5 bytes says 5 but takes 4 + 4 + 5 + 1 = 14.
inline Bytes chunk(const char *id, const Bytes &body)
{
    Bytes out(id, id + 4);
    put(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2)
        out.push_back(0);
    return out;
}

inline Bytes list(const char *type, const std::vector<Bytes> &chunks)
{
    Bytes body(type, type + 4);
    for (const Bytes &c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    return chunk("LIST", body);
}

/// The bag, generator and modulator tables of a list of zone owners.
template <typename Owner>
void zoneTables(const std::vector<Owner> &owners, Bytes &bags, Bytes &gens, Bytes &mods,
                std::vector<std::uint16_t> &firstBag)
{
    // Both counts run on across all owners, since the tables are shared: owners with 2 and 1 zones
    // get the first bags 0 and 2, and the closing entry is 3.
    std::uint16_t bag = 0, gen = 0;
    for (const Owner &owner : owners) {
        firstBag.push_back(bag);
        for (const Zone &zone : owner.zones) {
            put(bags, gen, 2);
            put(bags, 0, 2);
            for (const auto &[oper, amount] : zone) {
                put(gens, oper, 2);
                put(gens, amount, 2);
                ++gen;
            }
            ++bag;
        }
    }
    // An owner's zones end where the next one's begin, so the last owner needs this extra entry,
    // and the last zone the closing bag and generator below.
    firstBag.push_back(bag);
    put(bags, gen, 2);
    put(bags, 0, 2);
    put(gens, 0, 4);
    // No zone has modulators, so every bag points at index 0, this single closing record of 10
    // bytes.
    mods.assign(10, 0);
}

inline Bytes presetData(const Soundfont &font)
{
    Bytes phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr;
    std::vector<std::uint16_t> presetBags, instBags;
    zoneTables(font.presets, pbag, pgen, pmod, presetBags);
    zoneTables(font.instruments, ibag, igen, imod, instBags);
    // One round more than there are presets writes the closing record, whose bag index is the
    // extra entry zoneTables() added. It ends the last preset's zones.
    for (std::size_t i = 0; i <= font.presets.size(); ++i) {
        const bool last = i == font.presets.size();
        putName(phdr, last ? "EOP" : font.presets[i].name);
        put(phdr, last ? 0 : font.presets[i].number, 2);
        put(phdr, last ? 0 : font.presets[i].bank, 2);
        put(phdr, presetBags[i], 2);
        phdr.insert(phdr.end(), 12, 0); // library, genre, morphology
    }
    for (std::size_t i = 0; i <= font.instruments.size(); ++i) {
        putName(inst, i == font.instruments.size() ? "EOI" : font.instruments[i].name);
        put(inst, instBags[i], 2);
    }
    std::uint32_t start = 0;
    for (const Sample &sample : font.samples) {
        putName(shdr, sample.name);
        // Start, end, loop start and loop end, counted in frames from the beginning of all sample
        // data: 0, 2000, 8 and 1992 for a first sample of the default length.
        for (std::uint32_t at :
             {start, start + sample.frames, start + 8, start + sample.frames - 8})
            put(shdr, at, 4);
        put(shdr, 44100, 4);
        put(shdr, 60, 1);
        put(shdr, 0, 1);
        put(shdr, sample.link, 2);
        put(shdr, sample.type, 2);
        // The 46 silent frames after each sample must match those fileWith() writes, or later
        // samples would be read from the wrong place. After a default first sample the second
        // starts at 2046.
        start += sample.frames + 46;
    }
    putName(shdr, "EOS");
    shdr.insert(shdr.end(), 26, 0);
    Bytes body;
    // The tables go out in the order the format lays down. Only the first entry names std::pair,
    // which is enough to settle the type of the whole list.
    for (const auto &[id, table] : {std::pair{"phdr", &phdr},
                                    {"pbag", &pbag},
                                    {"pmod", &pmod},
                                    {"pgen", &pgen},
                                    {"inst", &inst},
                                    {"ibag", &ibag},
                                    {"imod", &imod},
                                    {"igen", &igen},
                                    {"shdr", &shdr}}) {
        const Bytes c = chunk(id, *table);
        body.insert(body.end(), c.begin(), c.end());
    }
    // The result lacks the "pdta" type, which fileWith() puts in front, so a test can alter these
    // bytes before they are wrapped.
    return body;
}

/// The whole file, with the given preset data in place of the font's own.
inline Bytes fileWith(const Soundfont &font, const Bytes &pdta)
{
    Bytes version;
    put(version, 2, 2);
    put(version, 1, 2);
    Bytes samples;
    for (const Sample &sample : font.samples) {
        for (std::uint32_t i = 0; i < sample.frames + 46; ++i) {
            // The sign changes every 50 frames, so one wave lasts 100 frames, 441 Hz at the rate
            // of 44100 given in presetData().
            const int level = (i / 50) % 2 == 0 ? sample.loudness : -sample.loudness;
            // The cast keeps the bits of a negative level: -8000 becomes 0xE0C0, written as 0xC0,
            // 0xE0.
            put(samples, static_cast<std::uint16_t>(i < sample.frames ? level : 0), 2);
        }
    }
    const Bytes soundEngine = {'E', 'M', 'U', '8', '0', '0', '0', 0};
    const Bytes name = {'f', 'i', 'x', 't', 'u', 'r', 'e', 0};
    Bytes pdtaList(pdta.begin(), pdta.end());
    pdtaList.insert(pdtaList.begin(), {'p', 'd', 't', 'a'});
    Bytes body = {'s', 'f', 'b', 'k'};
    for (const Bytes &part :
         {list("INFO", {chunk("ifil", version), chunk("isng", soundEngine), chunk("INAM", name)}),
          list("sdta", {chunk("smpl", samples)}), chunk("LIST", pdtaList)}) {
        body.insert(body.end(), part.begin(), part.end());
    }
    return chunk("RIFF", body);
}

inline Bytes file(const Soundfont &font)
{
    return fileWith(font, presetData(font));
}

} // namespace fixture
