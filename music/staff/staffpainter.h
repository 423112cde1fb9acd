// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/engraver.h"
#include "music/staff/stafflayout.h"

#include <QList>
#include <optional>

class QColor;
class QPainter;
class QPalette;
class StaffGeometry;

/// Draws a staff with its clef and at most one note, or a chord held, engraved as every staff
/// of the program is (Engraving, EngravedPainter): notehead on its line or space, ledger lines a
/// little wider than the notehead, a sharp or a flat just left of it, and an octave sign (8va to
/// 22mb) with a dashed bracket for notes moved by octaves. Ink is the palette's WindowText on its
/// Window colour.
class StaffPainter
{
public:
    /// Paints the whole area of `geometry`. `midi` is the note to show, if any, its black keys
    /// spelled as `spelling` says; a note the staff cannot write gets an "out of range" sign
    /// instead.
    void paint(QPainter &painter, const StaffGeometry &geometry, const QPalette &palette,
               StaffLayout::Clef clef, std::optional<int> midi,
               StaffLayout::Spelling spelling = StaffLayout::Spelling::Sharp);

    /// Paints the notes held together, lowest first, as one chord on the staff (a chord of one
    /// is that note): those the staff cannot write are left out, with no sign.
    void paintTogether(QPainter &painter, const StaffGeometry &geometry, const QPalette &palette,
                       StaffLayout::Clef clef, const QList<int> &notes,
                       StaffLayout::Spelling spelling = StaffLayout::Spelling::Sharp);

    /// The system painted for that note on that staff: one staff, room for four ledger lines
    /// and an octave sign either side, the note's column in the middle of the room the clef
    /// leaves.
    static Engraving::System system(StaffLayout::Clef clef, std::optional<int> midi,
                                    StaffLayout::Spelling spelling);
    /// The same with the notes held together in that one column, a chord.
    static Engraving::System system(StaffLayout::Clef clef, const QList<int> &notes,
                                    StaffLayout::Spelling spelling);

private:
    static void paintSystem(QPainter &painter, const StaffGeometry &geometry, const QColor &ink,
                            const Engraving::System &system);
};
