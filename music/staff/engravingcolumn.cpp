// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/engravingcolumn.h"

#include "music/staff/engravingfont.h"
#include "music/staff/octavesigns.h"
#include "music/staff/staffglyphs.h"

#include <algorithm>
#include <limits>

using StaffLayout::Clef;
using StaffLayout::Placement;
using namespace Engraving::Sizes;

namespace {

// Turns one column of notes into placed glyph boxes and line rectangles, measured in staff spaces
// with y pointing down and the left-hand noteheads centred on x = 0. engraveColumn drives the
// work: headsOf settles where the notes stand, then noteheads, ledger lines, accidentals and
// octave signs are added in turn to one shared ColumnInk. The order matters, because accidentals
// keep clear of ledger lines already in the ink and an octave sign is placed around what was drawn
// before it. The bounds are taken last, from the finished ink.
constexpr int TopLine = StaffLayout::TopLinePosition;
// Seeds the running minima and maxima, so the first box measured replaces it; a left still greater
// than right means nothing was found.
constexpr qreal Infinity = std::numeric_limits<qreal>::infinity();

struct Head
{
    int staff = 0;
    Placement placement;
    QColor colour;
    bool signed_ = false; // carries an accidental of its own
    int alteration = 0;
    // The head's centre: 0 on the left side, one notehead width when pushed to the right.
    qreal x = 0;
    qreal y = 0;
};

// An accidental waiting for its column. It points into the list of heads, which must outlive it
// unchanged.
struct Sign
{
    const Head *head;
    char32_t code;
    qreal top;
    qreal bottom;
    qreal clearRight; // the right edge it may reach
    // Counted outwards from the notes, 0 being the nearest.
    int column = 0;
};

// Tests the vertical extents only, widened by the clearance: signs 0.05 apart count as touching,
// signs 0.2 apart do not.
bool overlaps(qreal top, qreal bottom, qreal otherTop, qreal otherBottom)
{
    return top < otherBottom + AccidentalClearance && otherTop < bottom + AccidentalClearance;
}

QList<Head> headsOf(const Engraving::Column &column, const Engraving::System &system,
                    const QList<qreal> &staffTop)
{
    // The notes of each staff are written together, under one octave sign at most.
    QList<Placement> placements(column.notes.size());
    for (int staff = 0; staff < system.staves.size(); ++staff) {
        QList<StaffLayout::Struck> struck;
        // Remembers which note of the column each struck entry came from, so the placements can be
        // put back in the column's order.
        QList<qsizetype> which;
        for (qsizetype i = 0; i < column.notes.size(); ++i) {
            const Engraving::Note &note = column.notes.at(i);
            if (note.staff == staff) {
                struck << StaffLayout::Struck{note.midi, note.spelling};
                which << i;
            }
        }
        const QList<Placement> written =
            StaffLayout::placeTogether(struck, system.staves.at(staff));
        for (qsizetype i = 0; i < which.size(); ++i)
            placements[which.at(i)] = written.at(i);
    }
    QList<Head> heads;
    for (qsizetype i = 0; i < column.notes.size(); ++i) {
        const Engraving::Note &note = column.notes.at(i);
        const Placement &placement = placements.at(i);
        // The staff is checked here because a note on a staff the system lacks was never placed
        // and has no entry in staffTop.
        if (note.staff < 0 || note.staff >= system.staves.size() || !placement.shown())
            continue;
        Head head;
        head.staff = note.staff;
        head.placement = placement;
        head.colour = note.colour;
        const int written = placement.sharp ? 1 : placement.flat ? -1 : 0;
        // C++'s remainder keeps the sign of the step, so a step of -1 gives -1, then 6 after
        // adding 7; the last remainder brings 7 to 13 back into 0 to 6.
        const int letter = ((placement.step % 7) + 7) % 7;
        head.alteration = written;
        // Compared with the key, not with zero: a sharp the signature already holds needs no sign,
        // while a plain note on that letter differs from it (0 against 1) and gets a natural.
        head.signed_ = written != Engraving::signatureAlteration(letter, system.keySignature);
        // Positions count half spaces upwards while y grows downwards, so two positions above the
        // top line is one space less than staffTop.
        head.y = staffTop.at(note.staff) + (TopLine - placement.position) / 2.0;
        heads << head;
    }
    // Bottom to top on each staff: the lower note of a second keeps the left side.
    std::sort(heads.begin(), heads.end(), [](const Head &a, const Head &b) {
        return a.staff != b.staff ? a.staff < b.staff
                                  : a.placement.position < b.placement.position;
    });
    // A note a step above, or at the place of, a note on the left stands beside it.
    const qreal width = EngravingFont::box(StaffGlyph::BlackNotehead).width();
    for (qsizetype i = 1; i < heads.size(); ++i) {
        Head &head = heads[i];
        for (qsizetype j = 0; j < i; ++j) {
            const Head &below = heads.at(j);
            const int apart = head.placement.position - below.placement.position;
            // Only heads still on the left push a note aside. With positions 0, 1 and 2, the note
            // at 1 moves right, and the one at 2 stays left because its neighbour at 1 is no
            // longer in its way. The sort guarantees that apart is not negative within a staff.
            if (below.staff == head.staff && below.x == 0 && apart <= 1)
                head.x = width; // side by side, touching
        }
    }
    return heads;
}

// Ledger lines of one staff, above (+1) or below (-1) it, each as wide as the heads it crosses.
void ledgerLines(const QList<Head> &heads, int staff, int direction, qreal y0, int index,
                 Engraving::ColumnInk &ink)
{
    const qreal half = EngravingFont::box(StaffGlyph::BlackNotehead).width() / 2;
    // Walks away from the staff one line, or two positions, at a time. A head at TopLine + 3 gets
    // the line at TopLine + 2 and none at TopLine + 4; a head at TopLine + 1 gets none.
    for (int line = direction > 0 ? TopLine + 2 : -2;; line += 2 * direction) {
        qreal left = Infinity, right = -Infinity;
        QColor colour;
        int farthest = line;
        for (const Head &head : heads) {
            const int position = head.placement.position;
            if (head.staff != staff || (direction > 0 ? position < line : position > line))
                continue;
            left = std::min(left, head.x - half);
            right = std::max(right, head.x + half);
            // The line takes the colour of the farthest head that needs it.
            if (direction > 0 ? position >= farthest : position <= farthest) {
                farthest = position;
                colour = head.colour;
            }
        }
        // No head reaches this line, so none reaches the ones beyond it; this is the loop's only
        // way out.
        if (left > right)
            return;
        const qreal y = y0 + (TopLine - line) / 2.0;
        ink.rules << Engraving::Rule{QRectF(left - LedgerExtension, y - LedgerThickness / 2,
                                            right - left + 2 * LedgerExtension, LedgerThickness),
                                     Engraving::Rule::Kind::Ledger, colour, index};
    }
}

// The usual order of a chord's accidentals: the highest, the lowest, the second highest, …
QList<Sign> signsInOrder(const QList<Head> &heads, const Engraving::ColumnInk &ink)
{
    QList<Sign> byHeight;
    const qreal headLeft = -EngravingFont::box(StaffGlyph::BlackNotehead).width() / 2;
    for (const Head &head : heads) {
        if (!head.signed_)
            continue;
        const char32_t code = Engraving::signFor(head.alteration);
        // The right edge of 0 is a placeholder: only the box's top and bottom are used here.
        const QRectF box = Engraving::signBox(code, 0, head.y);
        qreal clear = headLeft;
        for (const Engraving::Rule &rule : ink.rules) {
            // Only ledger lines level with the sign hold it back, so a sign away from them can sit
            // closer to its notehead.
            if (rule.box.center().y() >= box.top() && rule.box.center().y() <= box.bottom())
                clear = std::min(clear, rule.box.left());
        }
        byHeight << Sign{&head, code, box.top(), box.bottom(), clear - AccidentalGap};
    }
    std::sort(byHeight.begin(), byHeight.end(),
              [](const Sign &a, const Sign &b) { return a.top < b.top; });
    QList<Sign> order;
    // Takes from both ends inwards: five signs come out as 0, 4, 1, 3, 2. The middle one of an odd
    // count is added once, and an empty list skips the loop.
    for (qsizetype low = 0, high = byHeight.size() - 1; low <= high; ++low, --high) {
        order << byHeight.at(low);
        if (high != low)
            order << byHeight.at(high);
    }
    return order;
}

void accidentals(const QList<Head> &heads, int index, Engraving::ColumnInk &ink)
{
    QList<Sign> signs = signsInOrder(heads, ink);
    // Each sign in the column nearest the notes where it touches none already there.
    int columns = 0;
    for (qsizetype i = 0; i < signs.size(); ++i) {
        Sign &sign = signs[i];
        // Ends by column i at the latest, since the i signs before this one cannot fill more than
        // i columns. A sign moves outwards only past occupied columns, so no column is left empty.
        for (sign.column = 0;; ++sign.column) {
            const bool free = std::none_of(signs.cbegin(), signs.cbegin() + i, [&](const Sign &o) {
                return o.column == sign.column && overlaps(sign.top, sign.bottom, o.top, o.bottom);
            });
            if (free)
                break;
        }
        columns = std::max(columns, sign.column + 1);
    }
    qreal right = Infinity;
    for (int column = 0; column < columns; ++column) {
        qreal left = Infinity;
        for (const Sign &sign : std::as_const(signs)) {
            if (sign.column != column)
                continue;
            // Column 0 is bound only by each sign's own clearRight; later columns must also stay
            // left of the widest reach of the column before.
            const QRectF box = Engraving::signBox(sign.code, std::min(right, sign.clearRight),
                                                  sign.head->y);
            ink.glyphs << Engraving::Glyph{sign.code, box, Engraving::Kind::Accidental,
                                           sign.head->colour, index};
            left = std::min(left, box.left());
        }
        right = left - AccidentalColumnGap;
    }
}

void octaveSign(const QList<Head> &heads, int staff, qreal staffTop, int index,
                Engraving::ColumnInk &ink)
{
    const auto found = std::find_if(heads.cbegin(), heads.cend(), [staff](const Head &head) {
        return head.staff == staff && head.placement.ottava != StaffLayout::Ottava::None;
    });
    if (found == heads.cend())
        return;
    const OctaveSigns::Sign *sign = OctaveSigns::of(found->placement.ottava);
    if (!sign)
        return;
    // Starts from the staff's own five lines, four spaces deep, so the sign stays outside the
    // staff even when the notes lie within it.
    qreal top = staffTop, bottom = staffTop + 4, left = Infinity, right = -Infinity;
    const auto take = [&](const QRectF &box) {
        top = std::min(top, box.top());
        bottom = std::max(bottom, box.bottom());
        left = std::min(left, box.left());
        right = std::max(right, box.right());
    };
    for (const Engraving::Glyph &glyph : std::as_const(ink.glyphs))
        take(glyph.box);
    for (const Engraving::Rule &rule : std::as_const(ink.rules))
        take(rule.box);
    // Over the note and its accidental, clear of both; where the notehead or its ledger line
    // begins, for the length of its line.
    qreal notes = Infinity;
    for (const Engraving::Glyph &glyph : std::as_const(ink.glyphs)) {
        if (glyph.kind == Engraving::Kind::Notehead)
            notes = std::min(notes, glyph.box.left());
    }
    for (const Engraving::Rule &rule : std::as_const(ink.rules))
        notes = std::min(notes, rule.box.left());
    const QRectF glyph = EngravingFont::box(sign->glyph);
    const qreal y = sign->above ? top - OctaveClearance - glyph.height()
                                : bottom + OctaveClearance;
    const QRectF box(left, y, glyph.width(), glyph.height());
    ink.glyphs << Engraving::Glyph{sign->glyph, box, Engraving::Kind::OctaveSign, found->colour,
                                   index};
    // A dashed line past the note, turning towards the staff at its end: as long as the sign
    // over the notehead alone would need, so that an accidental never moves the note.
    const qreal start = box.right() + BracketGap;
    // Measured from the noteheads, not from the sign's left edge, so an accidental lengthens the
    // line at its start and leaves its end alone. Without one the line is at least 1.4 long:
    // dashes at 0 to 0.45 and 0.8 to 1.25, then the hook at 1.3 to 1.4.
    const qreal end = std::max(notes + glyph.width() + BracketGap + BracketLength,
                               right + BracketGap);
    const qreal middle = box.center().y();
    const qreal t = Engraving::LineThickness;
    for (qreal x = start; x < end; x += DashLength + DashGap) {
        ink.rules << Engraving::Rule{
            QRectF(x, middle - t / 2, std::min(DashLength, end - x), t),
            Engraving::Rule::Kind::Dash, found->colour, index};
    }
    // Starts at the dashed line's outer edge, so the corner closes, and reaches down from a sign
    // above or up from a sign below.
    const QRectF hook = sign->above ? QRectF(end - t, middle - t / 2, t, BracketHook)
                                    : QRectF(end - t, middle + t / 2 - BracketHook, t, BracketHook);
    ink.rules << Engraving::Rule{hook, Engraving::Rule::Kind::Dash, found->colour, index};
}

} // namespace

namespace Engraving {

QRectF signBox(char32_t code, qreal right, qreal y)
{
    const QRectF box = EngravingFont::box(code);
    // A flat is not centred on its note: its foot hangs 0.65 below y, so for y = 2 the box ends at
    // 2.65 and the rest rises above.
    if (code == Flat)
        return {right - box.width(), y + FlatFoot - box.height(), box.width(), box.height()};
    return {right - box.width(), y - box.height() / 2, box.width(), box.height()};
}

// Looks only at the direction of the alteration; 0 gives a natural, so the caller must first
// decide that a sign is needed at all.
char32_t signFor(int alteration)
{
    return alteration > 0 ? Sharp : alteration < 0 ? Flat : Natural;
}

// staffTop needs an entry for each of the system's staves, even those without notes in this
// column.
ColumnInk engraveColumn(const Column &column, const System &system, const QList<qreal> &staffTop,
                        int index)
{
    ColumnInk ink;
    const QList<Head> heads = headsOf(column, system, staffTop);
    const QRectF head = EngravingFont::box(StaffGlyph::BlackNotehead);
    for (const Head &note : heads) {
        ink.glyphs << Glyph{StaffGlyph::BlackNotehead,
                            QRectF(note.x - head.width() / 2, note.y - head.height() / 2,
                                   head.width(), head.height()),
                            Kind::Notehead, note.colour, index};
    }
    for (int staff = 0; staff < system.staves.size(); ++staff) {
        ledgerLines(heads, staff, +1, staffTop.at(staff), index, ink);
        ledgerLines(heads, staff, -1, staffTop.at(staff), index, ink);
    }
    accidentals(heads, index, ink);
    for (int staff = 0; staff < system.staves.size(); ++staff)
        octaveSign(heads, staff, staffTop.at(staff), index, ink);

    ink.left = Infinity;
    ink.right = -Infinity;
    ink.bottom = -Infinity;
    const auto take = [&ink](const QRectF &box) {
        ink.left = std::min(ink.left, box.left());
        ink.right = std::max(ink.right, box.right());
        ink.bottom = std::max(ink.bottom, box.bottom());
    };
    for (const Glyph &glyph : std::as_const(ink.glyphs))
        take(glyph.box);
    for (const Rule &rule : std::as_const(ink.rules))
        take(rule.box);
    // Without heads there are no ledger lines or signs either, and left and right would still be
    // infinite. The bottom stays at -Infinity, which leaves any maximum taken with it unchanged.
    if (ink.glyphs.isEmpty()) { // an empty column still takes a notehead's room
        ink.left = -head.width() / 2;
        ink.right = head.width() / 2;
        ink.bottom = -Infinity;
    }
    return ink;
}

// Moves the boxes only: left and right remain measured from the column's own x, and bottom is
// unaffected by a sideways move.
void shift(ColumnInk &ink, qreal dx)
{
    for (Glyph &glyph : ink.glyphs)
        glyph.box.translate(dx, 0);
    for (Rule &rule : ink.rules)
        rule.box.translate(dx, 0);
}

} // namespace Engraving
