// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/fluid/pianopresetdata.h"

#include "music/sound/fluid/sf2records.h"

#include <cstring>
#include <map>

using namespace Sf2;

namespace {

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
    Bytes bags, gens, mods;
    std::size_t bagCount() const { return bags.size() / Bag::Size; }
    std::size_t genCount() const { return gens.size() / Generator::Size; }
    std::size_t modCount() const { return mods.size() / Modulator::Size; }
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
    const std::size_t gen0 = bags.field(first, Bag::GeneratorIndex);
    const std::size_t gen1 = bags.field(last, Bag::GeneratorIndex);
    const std::size_t mod0 = bags.field(first, Bag::ModulatorIndex);
    const std::size_t mod1 = bags.field(last, Bag::ModulatorIndex);
    if (gen0 > gen1 || gen1 > gens.count || mod0 > mod1 || mod1 > mods.count)
        return false;
    const std::size_t genBase = zones.genCount(), modBase = zones.modCount();
    if (genBase + (gen1 - gen0) > MaxIndex || modBase + (mod1 - mod0) > MaxIndex)
        return false;
    for (std::size_t bag = first; bag < last; ++bag) {
        const std::size_t gen = bags.field(bag, Bag::GeneratorIndex);
        const std::size_t mod = bags.field(bag, Bag::ModulatorIndex);
        if (gen < gen0 || gen > bags.field(bag + 1, Bag::GeneratorIndex) || mod < mod0 ||
            mod > bags.field(bag + 1, Bag::ModulatorIndex))
            return false;
        unsigned char record[Bag::Size];
        put16(record + Bag::GeneratorIndex, genBase + gen - gen0);
        put16(record + Bag::ModulatorIndex, modBase + mod - mod0);
        zones.bags.insert(zones.bags.end(), record, record + Bag::Size);
    }
    for (std::size_t gen = gen0; gen < gen1; ++gen) {
        unsigned char record[Generator::Size];
        std::memcpy(record, gens.at(gen), Generator::Size);
        std::size_t amount = u16(record + Generator::Amount);
        if (!renumber(u16(record + Generator::Operator), amount))
            return false;
        put16(record + Generator::Amount, amount);
        zones.gens.insert(zones.gens.end(), record, record + Generator::Size);
    }
    zones.mods.insert(zones.mods.end(), mods.at(mod0), mods.at(mod1));
    return true;
}

/// Closes a zone list: the bag after the last one, and the empty generator and modulator.
void closeZones(Zones &zones)
{
    unsigned char bag[Bag::Size];
    put16(bag + Bag::GeneratorIndex, zones.genCount());
    put16(bag + Bag::ModulatorIndex, zones.modCount());
    zones.bags.insert(zones.bags.end(), bag, bag + Bag::Size);
    zones.gens.insert(zones.gens.end(), Generator::Size, 0);
    zones.mods.insert(zones.mods.end(), Modulator::Size, 0);
}

/// A copy of one record, to be rewritten.
Bytes recordOf(const Table &table, std::size_t i)
{
    return Bytes(table.at(i), table.at(i) + table.width);
}

void append(Bytes &to, const Bytes &record)
{
    to.insert(to.end(), record.begin(), record.end());
}

/// What the cut keeps, built up step by step.
struct Cut
{
    Renumbering instruments, samples;
    Zones preset, instrument;
    Bytes presetHeaders, instrumentHeaders, sampleHeaders;
};

std::optional<std::size_t> pianoHeader(const Table &presets)
{
    for (std::size_t i = 0; i + 1 < presets.count; ++i) {
        if (presets.field(i, PresetHeader::Bank) == 0 &&
            presets.field(i, PresetHeader::Preset) == 0)
            return i;
    }
    return std::nullopt;
}

/// Step 1: the piano's header and zones, and which instruments they play.
bool cutPreset(const Tables &t, std::size_t piano, Cut &cut)
{
    const bool read =
        copyZones(t[Pbag], t[Pgen], t[Pmod], t[Phdr].field(piano, PresetHeader::BagIndex),
                  t[Phdr].field(piano + 1, PresetHeader::BagIndex), cut.preset,
                  referenceTo(Generator::Instrument, t[Inst], cut.instruments));
    if (!read)
        return false;
    closeZones(cut.preset);
    Bytes header = recordOf(t[Phdr], piano);
    put16(header.data() + PresetHeader::BagIndex, 0);
    append(cut.presetHeaders, header);
    append(cut.presetHeaders, closingRecord("EOP", PresetHeader::Size, PresetHeader::BagIndex,
                                            cut.preset.bagCount() - 1));
    return true;
}

/// Step 2: those instruments, their zones, and which samples they play.
bool cutInstruments(const Tables &t, Cut &cut)
{
    for (const std::size_t old : cut.instruments.kept) {
        Bytes header = recordOf(t[Inst], old);
        put16(header.data() + InstrumentHeader::BagIndex, cut.instrument.bagCount());
        append(cut.instrumentHeaders, header);
        const bool read =
            copyZones(t[Ibag], t[Igen], t[Imod], t[Inst].field(old, InstrumentHeader::BagIndex),
                      t[Inst].field(old + 1, InstrumentHeader::BagIndex), cut.instrument,
                      referenceTo(Generator::SampleId, t[Shdr], cut.samples));
        if (!read || cut.instrument.bagCount() > MaxIndex)
            return false;
    }
    append(cut.instrumentHeaders,
           closingRecord("EOI", InstrumentHeader::Size, InstrumentHeader::BagIndex,
                         cut.instrument.bagCount()));
    closeZones(cut.instrument);
    return true;
}

/// Step 3: those samples and their stereo partners, with the links renumbered.
bool cutSamples(const Tables &t, Cut &cut)
{
    // A stereo sample's partner comes along, so that the link still names a sample.
    for (std::size_t i = 0; i < cut.samples.kept.size(); ++i) {
        const std::size_t old = cut.samples.kept[i];
        const std::size_t link = t[Shdr].field(old, SampleHeader::Link);
        if ((t[Shdr].field(old, SampleHeader::Type) & SampleHeader::LinkedTypes) &&
            link + 1 < t[Shdr].count)
            cut.samples.use(link);
    }
    // A piano that plays no sample is no piano to cut down to.
    if (cut.samples.kept.empty() || cut.samples.kept.size() > MaxIndex)
        return false;
    for (const std::size_t old : cut.samples.kept) {
        Bytes header = recordOf(t[Shdr], old);
        const auto link = cut.samples.index.find(u16(header.data() + SampleHeader::Link));
        put16(header.data() + SampleHeader::Link,
              link != cut.samples.index.end() ? link->second : 0);
        append(cut.sampleHeaders, header);
    }
    append(cut.sampleHeaders, closingRecord("EOS", SampleHeader::Size, 0, 0));
    return true;
}

/// Step 4: the nine tables, in the order the format gives them.
Bytes assemble(const Cut &cut)
{
    Bytes out;
    appendChunk(out, Phdr, cut.presetHeaders);
    appendChunk(out, Pbag, cut.preset.bags);
    appendChunk(out, Pmod, cut.preset.mods);
    appendChunk(out, Pgen, cut.preset.gens);
    appendChunk(out, Inst, cut.instrumentHeaders);
    appendChunk(out, Ibag, cut.instrument.bags);
    appendChunk(out, Imod, cut.instrument.mods);
    appendChunk(out, Igen, cut.instrument.gens);
    appendChunk(out, Shdr, cut.sampleHeaders);
    return out;
}

} // namespace

std::optional<std::vector<unsigned char>> pianoPresetData(const std::vector<unsigned char> &pdta)
{
    Tables tables;
    if (!readTables(pdta, tables))
        return std::nullopt;
    const auto piano = pianoHeader(tables[Phdr]);
    Cut cut;
    if (!piano || !cutPreset(tables, *piano, cut) || !cutInstruments(tables, cut) ||
        !cutSamples(tables, cut))
        return std::nullopt;
    return assemble(cut);
}
