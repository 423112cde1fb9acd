// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The records of a SoundFont 2 file's preset data (its "pdta" list), as the format lays them
// out: little-endian, fixed width, one table of each kind. Only the fields the piano cut reads
// or rewrites are named.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Sf2 {

using Bytes = std::vector<unsigned char>;

namespace PresetHeader { // "phdr"
constexpr std::size_t Size = 38;
constexpr std::size_t Preset = 20, Bank = 22, BagIndex = 24;
} // namespace PresetHeader

namespace Bag { // "pbag", "ibag": where a zone's generators and modulators begin
constexpr std::size_t Size = 4;
constexpr std::size_t GeneratorIndex = 0, ModulatorIndex = 2;
} // namespace Bag

namespace Modulator { // "pmod", "imod": copied whole
constexpr std::size_t Size = 10;
} // namespace Modulator

namespace Generator { // "pgen", "igen"
constexpr std::size_t Size = 4;
constexpr std::size_t Operator = 0, Amount = 2;
/// The operators whose amount is the index of another table's record.
constexpr std::uint16_t Instrument = 41, SampleId = 53;
} // namespace Generator

namespace InstrumentHeader { // "inst"
constexpr std::size_t Size = 22;
constexpr std::size_t BagIndex = 20;
} // namespace InstrumentHeader

namespace SampleHeader { // "shdr"
constexpr std::size_t Size = 46;
constexpr std::size_t Link = 42, Type = 44;
/// Sample types whose link names a partner sample: right, left, linked.
constexpr std::uint16_t LinkedTypes = 2 | 4 | 8;
} // namespace SampleHeader

/// The largest index a 16-bit field can hold.
constexpr std::size_t MaxIndex = 0xffff;

std::uint16_t u16(const unsigned char *p);
void put16(unsigned char *p, std::size_t value);

/// One table of fixed-width records inside the preset data.
struct Table
{
    const unsigned char *data = nullptr;
    std::size_t count = 0;
    std::size_t width = 0;

    const unsigned char *at(std::size_t i) const { return data + i * width; }
    std::uint16_t field(std::size_t i, std::size_t offset) const { return u16(at(i) + offset); }
};

enum TableId { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr, TableCount };
using Tables = std::array<Table, TableCount>;

/// Finds the nine tables in the preset data; false when one is missing, repeated, of a size
/// that is not a whole number of records, or without the closing record the format requires.
bool readTables(const Bytes &pdta, Tables &tables);

/// A table's closing record: its name, and for headers the index one past the last zone.
Bytes closingRecord(const char *name, std::size_t size, std::size_t bagIndexAt, std::size_t bag);

/// Appends a sub-chunk: its name, its size and its body.
void appendChunk(Bytes &out, TableId table, const Bytes &body);

} // namespace Sf2
