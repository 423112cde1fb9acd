// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/engraver.h"

#include "music/staff/engravingcolumn.h"
#include "music/staff/engravingfont.h"
#include "music/staff/staffglyphs.h"

#include <algorithm>
#include <cmath>

using StaffLayout::Clef;

namespace {

constexpr int TopLine = StaffLayout::TopLinePosition;
constexpr char32_t Brace = U'\U0001D114';

// Engraving distances, in staff spaces, after what LilyPond prints.
constexpr qreal Margin = 0.25;
constexpr qreal BraceWidth = 1.0;    // a printed grand staff's brace: light, a space wide
constexpr qreal BraceGap = 0.25;     // between the brace and the system's line
constexpr qreal ClefGap = 0.8;       // from the start of the staff to the clef
constexpr qreal KeyGap = 0.8;        // from the clef to the key signature
constexpr qreal SignPadding = 0.15;  // between a key signature's signs
constexpr qreal FirstGap = 1.3;      // from the clef or signature to the first column's ink
constexpr qreal EndGap = 1.0;        // from the last column's ink to the end of the staves
constexpr qreal ColumnPadding = 0.6; // the least free space between two columns' ink
constexpr qreal LeastStaffGap = 5;   // a grand staff's staves, bottom line to top line
constexpr qreal FlatAbove = 1.6;     // the highest reach of a sign above its note
constexpr qreal SharpBelow = 1.4;    // the lowest reach of a sign below its note
constexpr qreal OctaveRoom = 2.0;    // an octave sign's height and its clearance
constexpr qreal LabelGap = 0.6;
constexpr qreal NoteheadHalf = 0.6;  // about half a notehead: where a plain column's ink ends

// The signatures' signs on the treble staff, in the order written; the bass writes them a
// line lower (two octaves down, counted from G2 rather than E4).
constexpr int TrebleSharps[] = {8, 5, 9, 6, 3, 7, 4};
constexpr int TrebleFlats[] = {4, 7, 3, 6, 2, 5, 1};
constexpr int SharpLetters[] = {3, 0, 4, 1, 5, 2, 6}; // F C G D A E B
constexpr int FlatLetters[] = {6, 2, 5, 1, 4, 0, 3};  // B E A D G C F

int signCount(int signature)
{
    return std::min(std::abs(signature), 7);
}

struct Reach
{
    qreal above; // from the top line up
    qreal below; // from the bottom line down
};

Reach reach(const Engraving::System &system)
{
    const qreal notes = std::max(system.ledgerRoom, 0) + 0.5;
    const qreal octave = system.octaveSigns ? OctaveRoom : 0;
    return {Margin + notes + FlatAbove + octave, notes + SharpBelow + octave + Margin};
}

qreal staffGap(const Engraving::System &system)
{
    // Notes on the ledger lines below the upper staff and above the lower one never at one
    // height: their noteheads stay clear of each other.
    // Whole spaces, so that every line of the system lands on whole device pixels at once.
    return std::ceil(std::max(LeastStaffGap, 2 * (std::max(system.ledgerRoom, 0) + 0.5) + 1.6));
}

QList<qreal> staffTops(const Engraving::System &system)
{
    QList<qreal> tops;
    qreal top = reach(system).above;
    for (qsizetype i = 0; i < system.staves.size(); ++i) {
        tops << top;
        top += 4 + staffGap(system);
    }
    return tops;
}

char32_t clefGlyph(Clef clef)
{
    return clef == Clef::Treble ? StaffGlyph::GClef : StaffGlyph::FClef;
}

// Where the clefs, the signature and the first column's ink begin.
struct Front
{
    qreal staffLeft = 0;
    qreal clefLeft = 0;
    qreal signsLeft = 0;
    qreal signAdvance = 0;
    qreal columnsLeft = 0;
};

Front front(const Engraving::System &system)
{
    Front f;
    f.staffLeft = Margin + (system.staves.size() > 1 ? BraceWidth + BraceGap : 0);
    f.clefLeft = f.staffLeft + ClefGap;
    qreal end = f.clefLeft;
    for (const Clef clef : system.staves)
        end = std::max(end, f.clefLeft + EngravingFont::box(clefGlyph(clef)).width());
    f.signsLeft = end + KeyGap;
    if (const int signs = signCount(system.keySignature)) {
        const char32_t code = system.keySignature > 0 ? Engraving::Sharp : Engraving::Flat;
        f.signAdvance = EngravingFont::box(code).width() + SignPadding;
        end = f.signsLeft + signs * f.signAdvance - SignPadding;
    }
    f.columnsLeft = end + FirstGap;
    return f;
}

// A clef on its lines: the treble's curl round the G line as the font sets it beside its own
// staff, the bass's dots either side of the F line.
Engraving::Glyph clef(Clef clef, qreal left, qreal top)
{
    const char32_t code = clefGlyph(clef);
    const QRectF box = EngravingFont::box(code);
    qreal y;
    if (clef == Clef::Treble) {
        // The font's staff glyph has its bottom line's centre 12 units above the baseline.
        y = top + 4 - 12 / EngravingFont::spaceUnits() + box.top();
    } else {
        // The dots' middle, measured from the box's top.
        QList<QRectF> dots;
        for (const QPolygonF &piece : EngravingFont::outline(code).toSubpathPolygons()) {
            const QRectF r = piece.boundingRect();
            if (r.width() < box.width() / 3)
                dots << r;
        }
        const qreal dotsMiddle = dots.size() == 2
                                     ? (dots.at(0).center().y() + dots.at(1).center().y()) / 2
                                     : box.top() + 1.05;
        y = top + 1 - (dotsMiddle - box.top());
    }
    return {code, QRectF(left, y, box.width(), box.height()), Engraving::Kind::Clef, {}, -1};
}

struct Packed
{
    QList<Engraving::ColumnInk> inks;
    QList<qreal> advance; // from the column before's x to this one's
    qreal firstX = 0;     // the first column's x at its leftmost
    qreal width = 0;      // the least width
};

Packed pack(const Engraving::System &system, const QList<qreal> &tops, const Front &f)
{
    Packed packed;
    for (qsizetype i = 0; i < system.columns.size(); ++i)
        packed.inks << Engraving::engraveColumn(system.columns.at(i), system, tops, int(i));
    qreal x = 0;
    for (qsizetype i = 0; i < packed.inks.size(); ++i) {
        const Engraving::ColumnInk &ink = packed.inks.at(i);
        if (i == 0) {
            packed.firstX = f.columnsLeft - ink.left;
            x = packed.firstX;
            packed.advance << 0;
            continue;
        }
        const Engraving::ColumnInk &before = packed.inks.at(i - 1);
        const qreal advance =
            std::max(system.leastAdvance, before.right + ColumnPadding - ink.left);
        packed.advance << advance;
        x += advance;
    }
    packed.width = packed.inks.isEmpty() ? f.columnsLeft + EndGap + Margin
                                         : x + packed.inks.last().right + EndGap + Margin;
    return packed;
}

} // namespace

namespace Engraving {

QList<int> signaturePositions(Clef clef, int signature)
{
    const int *positions = signature > 0 ? TrebleSharps : TrebleFlats;
    const int shift = clef == Clef::Bass ? -2 : 0;
    QList<int> result;
    for (int i = 0; i < signCount(signature); ++i)
        result << positions[i] + shift;
    return result;
}

int signatureAlteration(int letter, int signature)
{
    const int *letters = signature > 0 ? SharpLetters : FlatLetters;
    for (int i = 0; i < signCount(signature); ++i) {
        if (letters[i] == letter)
            return signature > 0 ? 1 : -1;
    }
    return 0;
}

qreal height(const System &system)
{
    const Reach r = reach(system);
    const qsizetype staves = std::max<qsizetype>(system.staves.size(), 1);
    return r.above + staves * 4 + (staves - 1) * staffGap(system) + r.below;
}

qreal leastWidth(const System &system)
{
    const QList<qreal> tops = staffTops(system);
    return pack(system, tops, front(system)).width;
}

Engraved engrave(const System &system, qreal width)
{
    Engraved out;
    out.staffTop = staffTops(system);
    out.height = height(system);
    const Front f = front(system);
    Packed packed = pack(system, out.staffTop, f);
    out.width = std::max(width, packed.width);
    const qreal staffRight = out.width - Margin;

    // Each column where it would stand, as near to it as its neighbours allow.
    // The room is the same whatever the columns' signs, so that a sign never moves its note
    // unless the note must move to make room for it.
    const qsizetype count = packed.inks.size();
    QList<qreal> x(count);
    const qreal lastMost = count ? staffRight - EndGap - packed.inks.last().right : 0;
    const qreal roomLeft = f.columnsLeft + NoteheadHalf;
    const qreal room = staffRight - EndGap - NoteheadHalf - roomLeft;
    for (qsizetype i = 0; i < count; ++i) {
        const qreal at = system.columns.at(i).at;
        const qreal least = i == 0 ? packed.firstX : x[i - 1] + packed.advance.at(i);
        x[i] = at < 0 ? least : std::max(least, roomLeft + std::clamp(at, 0.0, 1.0) * room);
    }
    for (qsizetype i = count - 1; i >= 0; --i) {
        const qreal most = i == count - 1 ? lastMost : x[i + 1] - packed.advance.at(i + 1);
        x[i] = std::min(x[i], most);
    }

    // The staves, the system's line and the brace, the clefs and the signature.
    for (qsizetype s = 0; s < system.staves.size(); ++s) {
        const qreal top = out.staffTop.at(s);
        for (int line = 0; line < 5; ++line) {
            out.rules << Rule{QRectF(f.staffLeft, top + line - LineThickness / 2,
                                     staffRight - f.staffLeft, LineThickness),
                              Rule::Kind::Staff, {}, -1};
        }
        out.glyphs << clef(system.staves.at(s), f.clefLeft, top);
        const QList<int> positions = signaturePositions(system.staves.at(s), system.keySignature);
        for (qsizetype i = 0; i < positions.size(); ++i) {
            const char32_t code = system.keySignature > 0 ? Sharp : Flat;
            const qreal right = f.signsLeft + i * f.signAdvance + EngravingFont::box(code).width();
            out.glyphs << Glyph{code, signBox(code, right, out.y(int(s), positions.at(i))),
                                Kind::KeySign, {}, -1};
        }
    }
    if (system.staves.size() > 1) {
        const qreal top = out.staffTop.first() - LineThickness / 2;
        const qreal bottom = out.staffTop.last() + 4 + LineThickness / 2;
        out.rules << Rule{QRectF(f.staffLeft - LineThickness / 2, top, LineThickness, bottom - top),
                          Rule::Kind::System, {}, -1};
        out.glyphs << Glyph{Brace,
                            QRectF(f.staffLeft - BraceGap - BraceWidth, top, BraceWidth,
                                   bottom - top),
                            Kind::Brace, {}, -1};
    }

    // The columns, and the words' place under them.
    qreal lowest = out.staffTop.isEmpty() ? 0 : out.staffTop.last() + 4 + 1;
    for (qsizetype i = 0; i < count; ++i) {
        ColumnInk &ink = packed.inks[i];
        shift(ink, x[i]);
        out.columnX << x[i];
        out.glyphs << ink.glyphs;
        out.rules << ink.rules;
        lowest = std::max(lowest, ink.bottom);
    }
    out.labelTop = lowest + LabelGap;
    return out;
}

} // namespace Engraving
