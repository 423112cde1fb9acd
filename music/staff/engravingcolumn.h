// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/engraver.h"

/// One column of a system engraved on its own, its noteheads' centre at x = 0: the part of the
/// engraver that knows chords, seconds, accidentals, ledger lines and octave signs.
namespace Engraving {

struct ColumnInk
{
    QList<Glyph> glyphs;
    QList<Rule> rules;
    qreal left = 0;   ///< the leftmost ink, from the column's x
    qreal right = 0;  ///< the rightmost ink
    qreal bottom = 0; ///< the lowest ink's y
};

/// The column's ink. `staffTop` is each staff's top line; `index` marks what is drawn as the
/// column's.
ColumnInk engraveColumn(const Column &column, const System &system,
                        const QList<qreal> &staffTop, int index);

/// Moves ink right by `dx`.
void shift(ColumnInk &ink, qreal dx);

namespace Sizes {
constexpr qreal AccidentalGap = 0.2; // between an accidental and its notehead or ledger line
constexpr qreal AccidentalColumnGap = 0.12;
constexpr qreal AccidentalClearance = 0.1; // vertical, between stacked accidentals
constexpr qreal LedgerExtension = 0.3;
constexpr qreal LedgerThickness = 0.1; // as the staff's lines
constexpr qreal OctaveClearance = 0.5;
constexpr qreal BracketGap = 0.3;
constexpr qreal BracketLength = 1.4;
constexpr qreal BracketHook = 0.7;
constexpr qreal DashLength = 0.45;
constexpr qreal DashGap = 0.35;
/// The note's line runs through a flat's bowl this far above the flat's foot.
constexpr qreal FlatFoot = 0.65;
} // namespace Sizes

/// The glyphs of the signs.
constexpr char32_t Flat = U'\u266D';
constexpr char32_t Natural = U'\u266E';
constexpr char32_t Sharp = U'\u266F';

/// An accidental's box for a note at y, its right edge at `right`.
QRectF signBox(char32_t code, qreal right, qreal y);
char32_t signFor(int alteration);

} // namespace Engraving
