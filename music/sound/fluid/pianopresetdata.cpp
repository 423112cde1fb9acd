#include "music/sound/fluid/pianopresetdata.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>

namespace {

constexpr std::uint16_t InstrumentGenerator = 41;
constexpr std::uint16_t SampleIdGenerator = 53;
constexpr std::uint16_t LinkedSampleTypes = 2 | 4 | 8; // right, left, linked
constexpr std::size_t MaxIndex = 0xffff;

std::uint16_t u16(const unsigned char *p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void put16(unsigned char *p, std::size_t value)
{
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
}

/// One table of fixed-width records inside the preset data.
struct Table
{
    const unsigned char *data = nullptr;
    std::size_t count = 0;
    std::size_t width = 0;

    const unsigned char *at(std::size_t i) const { return data + i * width; }
};

enum Id { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr, TableCount };
constexpr std::array<const char *, TableCount> Names = {"phdr", "pbag", "pmod", "pgen", "inst",
                                                        "ibag", "imod", "igen", "shdr"};
constexpr std::array<std::size_t, TableCount> Widths = {38, 4, 10, 4, 22, 4, 10, 4, 46};

bool readTables(const std::vector<unsigned char> &pdta, std::array<Table, TableCount> &tables)
{
    std::size_t pos = 0;
    while (pdta.size() - pos >= 8) {
        const unsigned char *head = pdta.data() + pos;
        const std::size_t size = u16(head + 4) | std::size_t(u16(head + 6)) << 16;
        pos += 8;
        if (size > pdta.size() - pos)
            return false;
        for (std::size_t id = 0; id < TableCount; ++id) {
            if (std::memcmp(head, Names[id], 4) != 0)
                continue;
            if (tables[id].data || size % Widths[id] != 0)
                return false;
            tables[id] = {pdta.data() + pos, size / Widths[id], Widths[id]};
        }
        pos += std::min(size + (size & 1), pdta.size() - pos);
    }
    for (const Table &table : tables) {
        if (!table.data || table.count == 0)
            return false;
    }
    // Headers, presets and instruments end with a closing record of their own.
    return tables[Phdr].count >= 2 && tables[Inst].count >= 2 && tables[Shdr].count >= 2;
}

/// Old index to new, in the order of first use.
struct Renumbering
{
    std::vector<std::size_t> kept;
    std::map<std::size_t, std::size_t> index;

    std::size_t use(std::size_t old)
    {
        const auto [at, added] = index.try_emplace(old, kept.size());
        if (added)
            kept.push_back(old);
        return at->second;
    }
};

/// Renumbers the generator that refers to a record of `table` (which ends with a closing record
/// that nothing may refer to); false for a reference out of range.
auto referenceTo(std::uint16_t generator, const Table &table, Renumbering &renumbering)
{
    return [generator, count = table.count, &renumbering](std::uint16_t oper, std::size_t &amount) {
        if (oper != generator)
            return true;
        if (amount + 1 >= count)
            return false;
        amount = renumbering.use(amount);
        return true;
    };
}

/// The zones, generators and modulators of a preset or an instrument, as written out.
struct Zones
{
    std::vector<unsigned char> bags, gens, mods;
    std::size_t genCount() const { return gens.size() / 4; }
    std::size_t modCount() const { return mods.size() / 10; }
};

/// Appends zones [first, last) of a bag table with their generators and modulators, renumbered
/// from what zones already holds. renumber rewrites the amount of a generator that refers to
/// another table; false, when the reference is out of range.
template <typename Renumber>
bool copyZones(const Table &bags, const Table &gens, const Table &mods, std::size_t first,
               std::size_t last, Zones &zones, Renumber renumber)
{
    if (first > last || last >= bags.count)
        return false;
    const std::size_t gen0 = u16(bags.at(first)), gen1 = u16(bags.at(last));
    const std::size_t mod0 = u16(bags.at(first) + 2), mod1 = u16(bags.at(last) + 2);
    if (gen0 > gen1 || gen1 > gens.count || mod0 > mod1 || mod1 > mods.count)
        return false;
    const std::size_t genBase = zones.genCount(), modBase = zones.modCount();
    if (genBase + (gen1 - gen0) > MaxIndex || modBase + (mod1 - mod0) > MaxIndex)
        return false;
    for (std::size_t bag = first; bag < last; ++bag) {
        const std::size_t gen = u16(bags.at(bag)), mod = u16(bags.at(bag) + 2);
        if (gen < gen0 || gen > u16(bags.at(bag + 1)) || mod < mod0 ||
            mod > u16(bags.at(bag + 1) + 2))
            return false;
        unsigned char record[4];
        put16(record, genBase + gen - gen0);
        put16(record + 2, modBase + mod - mod0);
        zones.bags.insert(zones.bags.end(), record, record + 4);
    }
    for (std::size_t gen = gen0; gen < gen1; ++gen) {
        unsigned char record[4];
        std::memcpy(record, gens.at(gen), 4);
        std::size_t amount = u16(record + 2);
        if (!renumber(u16(record), amount))
            return false;
        put16(record + 2, amount);
        zones.gens.insert(zones.gens.end(), record, record + 4);
    }
    zones.mods.insert(zones.mods.end(), mods.at(mod0), mods.at(mod1));
    return true;
}

/// Closes a zone list: the bag after the last one, and the empty generator and modulator.
void closeZones(Zones &zones)
{
    unsigned char bag[4];
    put16(bag, zones.genCount());
    put16(bag + 2, zones.modCount());
    zones.bags.insert(zones.bags.end(), bag, bag + 4);
    zones.gens.insert(zones.gens.end(), 4, 0);
    zones.mods.insert(zones.mods.end(), 10, 0);
}

std::vector<unsigned char> closingHeader(const char *name, std::size_t width, std::size_t bagAt,
                                         std::size_t bag)
{
    std::vector<unsigned char> record(width, 0);
    std::memcpy(record.data(), name, std::strlen(name));
    if (bagAt)
        put16(record.data() + bagAt, bag);
    return record;
}

void appendChunk(std::vector<unsigned char> &out, const char *name,
                 const std::vector<unsigned char> &body)
{
    unsigned char head[8];
    std::memcpy(head, name, 4);
    put16(head + 4, body.size() & 0xffff);
    put16(head + 6, body.size() >> 16);
    out.insert(out.end(), head, head + 8);
    out.insert(out.end(), body.begin(), body.end());
}

std::optional<std::size_t> pianoHeader(const Table &presets)
{
    for (std::size_t i = 0; i + 1 < presets.count; ++i) {
        if (u16(presets.at(i) + 20) == 0 && u16(presets.at(i) + 22) == 0)
            return i;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<unsigned char>> pianoPresetData(const std::vector<unsigned char> &pdta)
{
    std::array<Table, TableCount> t;
    if (!readTables(pdta, t))
        return std::nullopt;
    const auto piano = pianoHeader(t[Phdr]);
    if (!piano)
        return std::nullopt;

    Renumbering instruments, samples;
    Zones preset, instrument;
    const bool presetRead = copyZones(t[Pbag], t[Pgen], t[Pmod], u16(t[Phdr].at(*piano) + 24),
                                      u16(t[Phdr].at(*piano + 1) + 24), preset,
                                      referenceTo(InstrumentGenerator, t[Inst], instruments));
    if (!presetRead)
        return std::nullopt;
    closeZones(preset);

    std::vector<unsigned char> instHeaders;
    for (const std::size_t old : instruments.kept) {
        std::vector<unsigned char> header(t[Inst].at(old), t[Inst].at(old) + 22);
        put16(header.data() + 20, instrument.bags.size() / 4);
        instHeaders.insert(instHeaders.end(), header.begin(), header.end());
        const bool read = copyZones(t[Ibag], t[Igen], t[Imod], u16(t[Inst].at(old) + 20),
                                    u16(t[Inst].at(old + 1) + 20), instrument,
                                    referenceTo(SampleIdGenerator, t[Shdr], samples));
        if (!read || instrument.bags.size() / 4 > MaxIndex)
            return std::nullopt;
    }
    const auto eoi = closingHeader("EOI", 22, 20, instrument.bags.size() / 4);
    instHeaders.insert(instHeaders.end(), eoi.begin(), eoi.end());
    closeZones(instrument);

    // A stereo sample's partner comes along, so that the link still names a sample.
    for (std::size_t i = 0; i < samples.kept.size(); ++i) {
        const unsigned char *header = t[Shdr].at(samples.kept[i]);
        const std::size_t link = u16(header + 42);
        if ((u16(header + 44) & LinkedSampleTypes) && link + 1 < t[Shdr].count)
            samples.use(link);
    }
    // A piano that plays no sample is no piano to cut down to.
    if (samples.kept.empty() || samples.kept.size() > MaxIndex)
        return std::nullopt;
    std::vector<unsigned char> sampleHeaders;
    for (const std::size_t old : samples.kept) {
        std::vector<unsigned char> header(t[Shdr].at(old), t[Shdr].at(old) + 46);
        const auto link = samples.index.find(u16(header.data() + 42));
        put16(header.data() + 42, link != samples.index.end() ? link->second : 0);
        sampleHeaders.insert(sampleHeaders.end(), header.begin(), header.end());
    }
    const auto eos = closingHeader("EOS", 46, 0, 0);
    sampleHeaders.insert(sampleHeaders.end(), eos.begin(), eos.end());

    std::vector<unsigned char> presetHeaders(t[Phdr].at(*piano), t[Phdr].at(*piano) + 38);
    put16(presetHeaders.data() + 24, 0);
    const auto eop = closingHeader("EOP", 38, 24, preset.bags.size() / 4 - 1);
    presetHeaders.insert(presetHeaders.end(), eop.begin(), eop.end());

    std::vector<unsigned char> out;
    appendChunk(out, "phdr", presetHeaders);
    appendChunk(out, "pbag", preset.bags);
    appendChunk(out, "pmod", preset.mods);
    appendChunk(out, "pgen", preset.gens);
    appendChunk(out, "inst", instHeaders);
    appendChunk(out, "ibag", instrument.bags);
    appendChunk(out, "imod", instrument.mods);
    appendChunk(out, "igen", instrument.gens);
    appendChunk(out, "shdr", sampleHeaders);
    return out;
}
