// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/fluid/sf2records.h"

#include <algorithm>
#include <cstring>

namespace Sf2 {
namespace {

// Finds the nine tables of a soundfont's preset data and writes records and chunks of the same
// layout. readTables copies no records: each Table points into the pdta bytes, which must outlive
// it unchanged. Both arrays here are indexed by TableId, so their order must follow that enum, and
// appendChunk takes its names from the same array.
constexpr std::array<const char *, TableCount> Names = {"phdr", "pbag", "pmod", "pgen", "inst",
                                                        "ibag", "imod", "igen", "shdr"};
constexpr std::array<std::size_t, TableCount> Widths = {
    PresetHeader::Size, Bag::Size,       Modulator::Size, Generator::Size,   InstrumentHeader::Size,
    Bag::Size,          Modulator::Size, Generator::Size, SampleHeader::Size};

} // namespace

std::uint16_t u16(const unsigned char *p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void put16(unsigned char *p, std::size_t value)
{
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
}

bool readTables(const Bytes &pdta, Tables &tables)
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
            // A table already filled counts as a repeat, so the caller must pass Tables that are
            // still empty.
            if (tables[id].data || size % Widths[id] != 0)
                return false;
            tables[id] = {pdta.data() + pos, size / Widths[id], Widths[id]};
        }
        // An odd size is followed by a padding byte. The min stops pos at the end where the last
        // chunk lacks it; a pos beyond would wrap the loop's unsigned subtraction.
        pos += std::min(size + (size & 1), pdta.size() - pos);
    }
    for (const Table &table : tables) {
        if (!table.data || table.count == 0)
            return false;
    }
    // Headers, presets and instruments end with a closing record of their own.
    return tables[Phdr].count >= 2 && tables[Inst].count >= 2 && tables[Shdr].count >= 2;
}

Bytes closingRecord(const char *name, std::size_t size, std::size_t bagIndexAt, std::size_t bag)
{
    Bytes record(size, 0);
    std::memcpy(record.data(), name, std::strlen(name));
    // Offset 0 stands for no index field, as the name lies there.
    if (bagIndexAt)
        put16(record.data() + bagIndexAt, bag);
    return record;
}

void appendChunk(Bytes &out, TableId table, const Bytes &body)
{
    // No padding is added: each record width is even, so a body of whole records is too.
    unsigned char head[8];
    std::memcpy(head, Names[table], 4);
    put16(head + 4, body.size() & 0xffff);
    put16(head + 6, body.size() >> 16);
    out.insert(out.end(), head, head + 8);
    out.insert(out.end(), body.begin(), body.end());
}

} // namespace Sf2
