// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/staffglyphs.h"
#include "music/staff/stafflayout.h"

#include <array>

/// The octave signs the staff writes: one table for the painter, its plain stand-ins, and the
/// help's pictures and index, so that none of them can name a sign the others do not draw.
namespace OctaveSigns {

struct Sign
{
    StaffLayout::Ottava ottava;
    char32_t glyph;   ///< the music font's glyph for it (StaffGlyph)
    const char *text; ///< the sign as it reads: "8va"
    int octaves;      ///< how many octaves the note sounds from where it is written
    bool above;       ///< written above the staff, for a note that sounds higher
};

using StaffLayout::Ottava;
inline constexpr std::array<Sign, 6> All{{
    {Ottava::OttavaAlta, StaffGlyph::OttavaAlta, "8va", 1, true},
    {Ottava::OttavaBassa, StaffGlyph::OttavaBassa, "8vb", 1, false},
    {Ottava::QuindicesimaAlta, StaffGlyph::QuindicesimaAlta, "15ma", 2, true},
    {Ottava::QuindicesimaBassa, StaffGlyph::QuindicesimaBassa, "15mb", 2, false},
    {Ottava::VentiduesimaAlta, StaffGlyph::VentiduesimaAlta, "22ma", 3, true},
    {Ottava::VentiduesimaBassa, StaffGlyph::VentiduesimaBassa, "22mb", 3, false},
}};

/// The sign a note is written with, or none for Ottava::None.
constexpr const Sign *of(StaffLayout::Ottava ottava)
{
    for (const Sign &sign : All) {
        if (sign.ottava == ottava)
            return &sign;
    }
    return nullptr;
}

/// The sign with that glyph, or none.
constexpr const Sign *withGlyph(char32_t glyph)
{
    for (const Sign &sign : All) {
        if (sign.glyph == glyph)
            return &sign;
    }
    return nullptr;
}

} // namespace OctaveSigns
