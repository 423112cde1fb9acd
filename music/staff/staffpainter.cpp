// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/staffpainter.h"

#include "music/staff/octavesigns.h"
#include "music/staff/staffengraving.h"
#include "music/staff/staffgeometry.h"
#include "music/staff/staffsigns.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

using StaffLayout::Clef;
using StaffLayout::Ottava;
using StaffLayout::Placement;
using namespace StaffEngraving;

namespace {

// Positions in half spaces above the bottom line.
constexpr int TopLine = StaffLayout::TopLinePosition;
constexpr int GLine = 2; // the treble clef curls around the second line from the bottom
constexpr int FLine = 6; // the bass clef's dots sit either side of the fourth line

// Engraving sizes, in staff spaces.
constexpr qreal GClefAboveGLine = 4.4;
constexpr qreal GClefBelowGLine = 2.65;
constexpr qreal FClefAboveFLine = 1.0;
constexpr qreal FClefBelowFLine = 2.55;
constexpr qreal NoteheadHeight = 1.0;
constexpr qreal SharpGap = 0.2;
constexpr qreal LedgerExtension = 0.4;
constexpr qreal BracketGap = 0.3;
constexpr qreal BracketLength = 2.5;
constexpr qreal MinBracketLength = 1.5;

} // namespace

void StaffPainter::paint(QPainter &painter, const StaffGeometry &geometry, const QPalette &palette,
                         Clef clef, std::optional<int> midi, StaffLayout::Spelling spelling)
{
    const QColor ink = palette.color(QPalette::WindowText);
    painter.fillRect(QRectF(QPointF(0, 0), geometry.size()), palette.color(QPalette::Window));
    drawStaff(painter, geometry, clef, ink);
    if (!midi)
        return;
    const Placement note = StaffLayout::place(*midi, clef, spelling);
    if (note.shown())
        drawNote(painter, geometry, note, geometry.noteX(), ink);
    else
        StaffSigns::drawOutOfRange(painter, geometry, note.range == StaffLayout::Range::TooHigh,
                                   ink);
}

void StaffPainter::drawStaff(QPainter &painter, const StaffGeometry &geometry, Clef clef,
                             const QColor &ink)
{
    painter.setRenderHint(QPainter::Antialiasing);
    drawStaffLines(painter, geometry, ink);
    drawClef(painter, geometry, clef, ink);
}

void StaffPainter::drawStaffLines(QPainter &painter, const StaffGeometry &geometry,
                                  const QColor &ink)
{
    const qreal width = geometry.staffRight() - geometry.staffLeft();
    for (int position = 0; position <= TopLine; position += 2) {
        painter.fillRect(QRectF(geometry.staffLeft(),
                                geometry.y(position) - geometry.lineWidth() / 2, width,
                                geometry.lineWidth()),
                         ink);
    }
}

void StaffPainter::drawClef(QPainter &painter, const StaffGeometry &geometry, Clef clef,
                            const QColor &ink)
{
    const qreal space = geometry.space();
    if (clef == Clef::Treble) {
        const qreal height = (GClefAboveGLine + GClefBelowGLine) * space;
        drawGlyph(painter, StaffGlyph::GClef, geometry.clefLeft(),
                  geometry.y(GLine) - GClefAboveGLine * space, height, ink);
    } else {
        drawFClef(painter, geometry, ink);
    }
}

void StaffPainter::drawFClef(QPainter &painter, const StaffGeometry &geometry, const QColor &ink)
{
    const qreal space = geometry.space();
    const qreal height = (FClefAboveFLine + FClefBelowFLine) * space;
    const qreal left = geometry.clefLeft();
    const qreal top = geometry.y(FLine) - FClefAboveFLine * space;
    QList<QPainterPath> pieces = m_glyphs.pieces(StaffGlyph::FClef, height);
    if (pieces.size() != 3) {
        drawGlyph(painter, StaffGlyph::FClef, left, top, height, ink);
        return;
    }
    // The body comes first from the left; the font sets the dots a little low, so each is
    // centred in its space either side of the F line.
    painter.translate(left, top);
    painter.fillPath(pieces.takeFirst(), ink);
    std::sort(pieces.begin(), pieces.end(), [](const QPainterPath &a, const QPainterPath &b) {
        return a.boundingRect().top() < b.boundingRect().top();
    });
    for (int i = 0; i < 2; ++i) {
        const qreal centre = geometry.y(i == 0 ? FLine + 1 : FLine - 1) - top;
        const QPainterPath &dot = pieces.at(i);
        painter.fillPath(dot.translated(0, centre - dot.boundingRect().center().y()), ink);
    }
    painter.translate(-left, -top);
}

void StaffPainter::drawNote(QPainter &painter, const StaffGeometry &geometry, const Placement &note,
                            qreal x, const QColor &ink)
{
    const qreal space = geometry.space();
    const qreal y = geometry.y(note.position);
    const qreal headHeight = NoteheadHeight * space;
    const qreal headWidth = glyphWidth(StaffGlyph::BlackNotehead, headHeight);
    const qreal headLeft = x - headWidth / 2;

    drawLedgerLines(painter, geometry, note, headLeft, headLeft + headWidth, ink);
    drawGlyph(painter, StaffGlyph::BlackNotehead, headLeft, y - headHeight / 2, headHeight, ink);

    qreal left = headLeft;
    // How far the note's ink reaches up and down from its centre.
    qreal up = headHeight / 2;
    qreal down = headHeight / 2;
    // An accidental keeps clear of the ledger line too, which reaches out past the notehead.
    const qreal clearOf = note.ledgerLines != 0 ? headLeft - LedgerExtension * space : headLeft;
    if (note.sharp) {
        left = clearOf - (SharpGap + SharpWidth) * space;
        StaffSigns::drawSharp(painter, geometry, left, y, ink);
        up = down = SharpHeight / 2 * space;
    } else if (note.flat) {
        left = clearOf - (SharpGap + FlatWidth) * space;
        StaffSigns::drawFlat(painter, geometry, left, y, ink);
        up = FlatAbove * space;
        down = std::max(down, FlatBelow * space);
    }
    if (note.ottava != Ottava::None)
        drawOttava(painter, geometry, note, up, down, left, headLeft + headWidth, ink);
}

void StaffPainter::drawLedgerLines(QPainter &painter, const StaffGeometry &geometry,
                                   const Placement &note, qreal left, qreal right,
                                   const QColor &ink)
{
    const qreal extension = LedgerExtension * geometry.space();
    const qreal x0 = geometry.snap(left - extension);
    const qreal x1 = geometry.snap(right + extension);
    const int count = std::abs(note.ledgerLines);
    for (int i = 1; i <= count; ++i) {
        const int position = note.ledgerLines > 0 ? TopLine + 2 * i : -2 * i;
        painter.fillRect(QRectF(x0, geometry.y(position) - geometry.lineWidth() / 2, x1 - x0,
                                geometry.lineWidth()),
                         ink);
    }
}

void StaffPainter::drawOttava(QPainter &painter, const StaffGeometry &geometry,
                              const Placement &note, qreal up, qreal down, qreal left, qreal right,
                              const QColor &ink)
{
    const qreal space = geometry.space();
    const OctaveSigns::Sign *sign = OctaveSigns::of(note.ottava);
    if (!sign)
        return;
    const char32_t glyph = sign->glyph;
    const bool above = sign->above;
    const qreal height = OttavaHeight * space;
    const qreal width = glyphWidth(glyph, height);

    // Clear of the staff and of the note with its accidental, whichever reaches further.
    const qreal y = geometry.y(note.position);
    const qreal top = above
                          ? std::min(geometry.y(TopLine), y - up) - OttavaClearance * space - height
                          : std::max(geometry.y(0), y + down) + OttavaClearance * space;
    // A wide sign moves left rather than leave its line no room before the staff ends.
    left = std::min(left, geometry.staffRight() - width - (BracketGap + MinBracketLength) * space);
    drawGlyph(painter, glyph, left, top, height, ink);

    // The dashed line runs past the note.
    const qreal start = geometry.snap(left + width + BracketGap * space);
    const qreal end = std::min(std::max(start + BracketLength * space, right + BracketGap * space),
                               geometry.staffRight());
    StaffSigns::drawBracket(painter, geometry, start, end, top + height / 2, above, ink);
}

void StaffPainter::drawGlyph(QPainter &painter, char32_t glyph, qreal left, qreal top, qreal height,
                             const QColor &ink)
{
    painter.translate(left, top);
    painter.fillPath(m_glyphs.path(glyph, height), ink);
    painter.translate(-left, -top);
}

qreal StaffPainter::glyphWidth(char32_t glyph, qreal height)
{
    return m_glyphs.aspect(glyph) * height;
}
