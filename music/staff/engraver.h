// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/stafflayout.h"

#include <QColor>
#include <QList>
#include <QRectF>

/// The one engraver of every staff the program draws: a system (one staff or a grand staff)
/// with its clefs, key signature and a row of columns, each a chord of one or more notes, laid
/// out in staff spaces as printed music lays it out, from the music font's own glyph boxes.
/// Pure: nothing here paints (EngravedPainter does) and nothing knows widgets.
///
/// Coordinates are staff spaces, x to the right from the system's left edge, y down from its
/// top edge.
namespace Engraving {

/// The least distance between the noteheads of two columns without accidentals: equal quarter
/// notes as LilyPond spaces them in a wide line.
constexpr qreal LeastAdvance = 3.0;

/// A note: a key, written with a sharp or a flat if it is a black one, on one of the staves.
/// Its colour is the ink where invalid.
struct Note
{
    int midi = 60;
    StaffLayout::Spelling spelling = StaffLayout::Spelling::Sharp;
    int staff = 0;
    QColor colour;

    bool operator==(const Note &) const = default;
};

/// One column: the notes struck together, and where across the room after the key signature it
/// would stand (0 at the left, 1 at the right; below 0: packed after the one before). The
/// engraver moves it as little as it must to keep its least distance from its neighbours.
struct Column
{
    QList<Note> notes;
    qreal at = -1;

    bool operator==(const Column &) const = default;
};

struct System
{
    QList<StaffLayout::Clef> staves{StaffLayout::Clef::Treble};
    /// Sharps above zero, flats below, up to seven.
    int keySignature = 0;
    /// Ledger lines each staff keeps room for above and below, whatever its notes: the staves
    /// stand still as the notes change.
    int ledgerRoom = StaffLayout::MaxLedgerLines;
    /// Whether the staves keep room for octave signs above and below.
    bool octaveSigns = false;
    /// The least distance between two columns' noteheads; their ink never comes closer than
    /// a small gap whatever it is.
    qreal leastAdvance = LeastAdvance;
    QList<Column> columns;

    bool operator==(const System &) const = default;
};

enum class Kind { Brace, Clef, KeySign, Notehead, Accidental, OctaveSign };

/// A glyph of the music font, or one of the engraver's own shapes (the sharp), in its box.
struct Glyph
{
    char32_t code = 0;
    QRectF box;
    Kind kind = Kind::Notehead;
    QColor colour;    ///< invalid: the ink
    int column = -1;  ///< the column it belongs to, if any
};

/// A line drawn as a filled box: staff lines, ledger lines, the system's line, an octave
/// sign's dashes.
struct Rule
{
    enum class Kind { Staff, Ledger, System, Dash };
    QRectF box;
    Kind kind = Kind::Staff;
    QColor colour;
    int column = -1;
};

struct Engraved
{
    qreal width = 0;
    qreal height = 0;
    QList<qreal> staffTop;       ///< the y of each staff's top line
    QList<qreal> columnX;        ///< the centre of each column's noteheads (those left of a second)
    qreal labelTop = 0;          ///< where words under the system may start: clear of every note
    QList<Glyph> glyphs;
    QList<Rule> rules;

    /// The y of a position (half spaces above the bottom line) on a staff.
    qreal y(int staff, int position) const
    {
        return staffTop.value(staff) + (StaffLayout::TopLinePosition - position) / 2.0;
    }
};

/// The thickness of staff and ledger lines, in spaces (Noto Music's own staff has 0.098).
constexpr qreal LineThickness = 0.1;

/// The system's height with the room its ledgerRoom keeps, whatever its notes.
qreal height(const System &system);
/// The least width the system can be laid out in: every column at its least distance.
qreal leastWidth(const System &system);
/// The system laid out `width` spaces wide (at least its least width), each column as near as
/// it may be to where it would stand.
Engraved engrave(const System &system, qreal width = 0);

/// Where a key signature's signs go on a staff, in the order written, as positions.
QList<int> signaturePositions(StaffLayout::Clef clef, int signature);
/// The sign the signature gives a letter (C = 0 … B = 6): +1 sharp, -1 flat, 0 none.
int signatureAlteration(int letter, int signature);

} // namespace Engraving
