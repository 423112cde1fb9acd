// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/staffpainter.h"

#include "music/staff/engravedpainter.h"
#include "music/staff/staffgeometry.h"
#include "music/staff/staffsigns.h"

#include <QPainter>
#include <QPalette>

using StaffLayout::Clef;

namespace {

// In staff spaces, so it is scaled by the geometry's space before use; paintSystem() allows for it
// at both ends of the staff.
constexpr qreal EngravedMargin = 0.25; // the engraver's own, left of the staff

} // namespace

// A note that place() rejects adds no column, which leaves a bare staff on which paint() can put
// its sign.
Engraving::System StaffPainter::system(Clef clef, std::optional<int> midi,
                                       StaffLayout::Spelling spelling)
{
    Engraving::System system;
    system.staves = {clef};
    system.ledgerRoom = StaffLayout::MaxLedgerLines;
    system.octaveSigns = true;
    if (midi && StaffLayout::place(*midi, clef, spelling).shown())
        system.columns << Engraving::Column{{Engraving::Note{*midi, spelling, 0, {}}}, 0.5};
    return system;
}

// Starts from the noteless system and adds one column for the whole chord. Notes are not checked
// against place() here, and an empty list still adds a column, with no notes in it.
Engraving::System StaffPainter::system(Clef clef, const QList<int> &notes,
                                       StaffLayout::Spelling spelling)
{
    Engraving::System system = StaffPainter::system(clef, std::nullopt, spelling);
    Engraving::Column chord{{}, 0.5};
    for (const int midi : notes)
        chord.notes << Engraving::Note{midi, spelling, 0, {}};
    system.columns << chord;
    return system;
}

void StaffPainter::paintSystem(QPainter &painter, const StaffGeometry &geometry, const QColor &ink,
                               const Engraving::System &system)
{
    // The engraved staff laid over the geometry's: its lines on the geometry's, as wide.
    const qreal space = geometry.space();
    const qreal left = geometry.staffLeft() - EngravedMargin * space;
    // The engraver measures in staff spaces, hence the division. With a space of 10 and a staff
    // from 40 to 240, left is 37.5 and width is (242.5 - 37.5) / 10 = 20.5.
    const qreal width = (geometry.staffRight() + EngravedMargin * space - left) / space;
    const Engraving::Engraved engraved = Engraving::engrave(system, width);
    // Moves the engraving up by its own staff top, so that its top line falls on the geometry's:
    // with that line at y 60, a staffTop of 5 and a space of 10, the origin is at 10.
    const QPointF origin(left, geometry.y(StaffLayout::TopLinePosition) -
                                   engraved.staffTop.first() * space);
    EngravedPainter::paint(painter, engraved, origin, space, ink);
}

void StaffPainter::paint(QPainter &painter, const StaffGeometry &geometry, const QPalette &palette,
                         Clef clef, std::optional<int> midi, StaffLayout::Spelling spelling)
{
    const QColor ink = palette.color(QPalette::WindowText);
    painter.fillRect(QRectF(QPointF(0, 0), geometry.size()), palette.color(QPalette::Window));
    paintSystem(painter, geometry, ink, system(clef, midi, spelling));
    // The same test as in system(), so a note gets either a column or the sign.
    if (midi && !StaffLayout::place(*midi, clef, spelling).shown()) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The note is known not to be shown, so anything but TooHigh means too low and the arrow
        // points down.
        StaffSigns::drawOutOfRange(painter, geometry,
                                   StaffLayout::place(*midi, clef, spelling).range ==
                                       StaffLayout::Range::TooHigh,
                                   ink);
    }
}

void StaffPainter::paintTogether(QPainter &painter, const StaffGeometry &geometry,
                                 const QPalette &palette, Clef clef, const QList<int> &notes,
                                 StaffLayout::Spelling spelling)
{
    painter.fillRect(QRectF(QPointF(0, 0), geometry.size()), palette.color(QPalette::Window));
    paintSystem(painter, geometry, palette.color(QPalette::WindowText),
                system(clef, notes, spelling));
}
