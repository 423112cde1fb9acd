// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/staffglyphs.h"
#include "music/staff/stafflayout.h"

#include <optional>

class QPainter;
class QPalette;
class StaffGeometry;

/// Draws a staff with its clef and at most one note, the way an engraver would: notehead on
/// its line or space, ledger lines a little wider than the notehead, a sharp or a flat just
/// left of it, and an octave mark (8va to 22mb) with a dashed bracket for notes moved by
/// octaves. Ink is the palette's WindowText on its Window colour.
class StaffPainter
{
public:
    /// Paints the whole area of `geometry`. `midi` is the note to show, if any, its black keys
    /// spelled as `spelling` says; a note the staff cannot write gets an "out of range" sign
    /// instead.
    void paint(QPainter &painter, const StaffGeometry &geometry, const QPalette &palette,
               StaffLayout::Clef clef, std::optional<int> midi,
               StaffLayout::Spelling spelling = StaffLayout::Spelling::Sharp);

    /// The five lines and the clef alone, over what is already painted.
    void drawStaff(QPainter &painter, const StaffGeometry &geometry, StaffLayout::Clef clef,
                   const QColor &ink);
    /// A shown note with its ledger lines, accidental and octave sign, the notehead centred
    /// at `x`.
    void drawNote(QPainter &painter, const StaffGeometry &geometry,
                  const StaffLayout::Placement &note, qreal x, const QColor &ink);

private:
    void drawStaffLines(QPainter &painter, const StaffGeometry &geometry, const QColor &ink);
    void drawClef(QPainter &painter, const StaffGeometry &geometry, StaffLayout::Clef clef,
                  const QColor &ink);
    void drawFClef(QPainter &painter, const StaffGeometry &geometry, const QColor &ink);
    void drawLedgerLines(QPainter &painter, const StaffGeometry &geometry,
                         const StaffLayout::Placement &note, qreal left, qreal right,
                         const QColor &ink);
    /// `up` and `down`: how far the note's ink, accidental included, reaches from its centre.
    void drawOttava(QPainter &painter, const StaffGeometry &geometry,
                    const StaffLayout::Placement &note, qreal up, qreal down, qreal left,
                    qreal right, const QColor &ink);
    void drawGlyph(QPainter &painter, char32_t glyph, qreal left, qreal top, qreal height,
                   const QColor &ink);
    qreal glyphWidth(char32_t glyph, qreal height);

    StaffGlyphs m_glyphs;
};
