#include "staffpainter.h"

#include "staffgeometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <algorithm>

using StaffLayout::Clef;
using StaffLayout::Ottava;
using StaffLayout::Placement;

namespace {

// Positions in half spaces above the bottom line.
constexpr int TopLine = 8;
constexpr int GLine = 2; // the treble clef curls around the second line from the bottom
constexpr int FLine = 6; // the bass clef's dots sit either side of the fourth line

// Engraving sizes, in staff spaces.
constexpr qreal GClefAboveGLine = 4.4;
constexpr qreal GClefBelowGLine = 2.65;
constexpr qreal FClefAboveFLine = 1.0;
constexpr qreal FClefBelowFLine = 2.55;
constexpr qreal NoteheadHeight = 1.0;
constexpr qreal SharpHeight = 2.5;
constexpr qreal SharpGap = 0.2;
constexpr qreal LedgerExtension = 0.4;
constexpr qreal OttavaHeight = 1.8;
constexpr qreal OttavaClearance = 0.7; // between the mark and the staff or note
constexpr qreal BracketGap = 0.3;
constexpr qreal BracketLength = 2.5;
constexpr qreal BracketHook = 0.9;
constexpr qreal BracketDash = 0.45;
constexpr qreal BracketDashGap = 0.35;
constexpr qreal OutOfRangeTextHeight = 1.5;
constexpr qreal OutOfRangeClearance = 1.5;
constexpr qreal ArrowLength = 2.5;
constexpr qreal ArrowHead = 0.8;
static_assert(2 * (OttavaClearance + OttavaHeight) <= StaffGeometry::OttavaRoomHalfSpaces,
              "the octave mark must fit the room the geometry keeps for it");

char32_t ottavaGlyph(Ottava ottava)
{
    switch (ottava) {
    case Ottava::OttavaAlta:
        return StaffGlyph::OttavaAlta;
    case Ottava::OttavaBassa:
        return StaffGlyph::OttavaBassa;
    case Ottava::QuindicesimaAlta:
        return StaffGlyph::QuindicesimaAlta;
    case Ottava::QuindicesimaBassa:
        return StaffGlyph::QuindicesimaBassa;
    case Ottava::None:
        break;
    }
    return 0;
}

bool isAlta(Ottava ottava)
{
    return ottava == Ottava::OttavaAlta || ottava == Ottava::QuindicesimaAlta;
}

} // namespace

void StaffPainter::paint(QPainter &painter, const StaffGeometry &geometry, const QPalette &palette,
                         Clef clef, std::optional<int> midi)
{
    const QColor ink = palette.color(QPalette::WindowText);
    painter.fillRect(QRectF(QPointF(0, 0), geometry.size()), palette.color(QPalette::Window));
    painter.setRenderHint(QPainter::Antialiasing);

    drawStaffLines(painter, geometry, ink);
    drawClef(painter, geometry, clef, ink);
    if (!midi)
        return;
    const Placement note = StaffLayout::place(*midi, clef);
    if (note.shown())
        drawNote(painter, geometry, note, ink);
    else
        drawOutOfRange(painter, geometry, note.range == StaffLayout::Range::TooHigh, ink);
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
        const qreal height = (FClefAboveFLine + FClefBelowFLine) * space;
        drawGlyph(painter, StaffGlyph::FClef, geometry.clefLeft(),
                  geometry.y(FLine) - FClefAboveFLine * space, height, ink);
    }
}

void StaffPainter::drawNote(QPainter &painter, const StaffGeometry &geometry, const Placement &note,
                            const QColor &ink)
{
    const qreal space = geometry.space();
    const qreal y = geometry.y(note.position);
    const qreal headHeight = NoteheadHeight * space;
    const qreal headWidth = glyphWidth(StaffGlyph::BlackNotehead, headHeight);
    const qreal headLeft = geometry.noteX() - headWidth / 2;

    drawLedgerLines(painter, geometry, note, headLeft, headLeft + headWidth, ink);
    drawGlyph(painter, StaffGlyph::BlackNotehead, headLeft, y - headHeight / 2, headHeight, ink);

    qreal left = headLeft;
    if (note.sharp) {
        const qreal height = SharpHeight * space;
        // Clear of the ledger line too, which reaches out past the notehead.
        const qreal clearOf = note.ledgerLines != 0 ? headLeft - LedgerExtension * space : headLeft;
        left = clearOf - SharpGap * space - glyphWidth(StaffGlyph::Sharp, height);
        drawGlyph(painter, StaffGlyph::Sharp, left, y - height / 2, height, ink);
    }
    if (note.ottava != Ottava::None)
        drawOttava(painter, geometry, note, left, headLeft + headWidth, ink);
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
                              const Placement &note, qreal left, qreal right, const QColor &ink)
{
    const qreal space = geometry.space();
    const char32_t glyph = ottavaGlyph(note.ottava);
    const bool above = isAlta(note.ottava);
    const qreal height = OttavaHeight * space;
    const qreal width = glyphWidth(glyph, height);

    // Clear of both the staff and the note, whichever reaches further.
    const qreal top =
        above ? std::min(geometry.y(TopLine), geometry.y(note.position + 1)) -
                    OttavaClearance * space - height
              : std::max(geometry.y(0), geometry.y(note.position - 1)) + OttavaClearance * space;
    drawGlyph(painter, glyph, left, top, height, ink);

    // The dashed line runs past the note and turns towards it at the end.
    const qreal lineY = geometry.snapLine(top + height / 2);
    const qreal start = geometry.snap(left + width + BracketGap * space);
    const qreal end = geometry.snapLine(
        std::min(std::max(start + BracketLength * space, right + BracketGap * space),
                 geometry.staffRight()));
    if (end <= start)
        return;
    const qreal lineWidth = geometry.lineWidth();
    QPen pen(ink, lineWidth, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({BracketDash * space / lineWidth, BracketDashGap * space / lineWidth});
    painter.setPen(pen);
    painter.drawLine(QPointF(start, lineY), QPointF(end, lineY));
    // The hook as a rectangle, so that it also fills the corner.
    const qreal hookEnd = geometry.snap(lineY + (above ? BracketHook : -BracketHook) * space);
    const qreal hookStart = above ? lineY - lineWidth / 2 : lineY + lineWidth / 2;
    painter.fillRect(QRectF(QPointF(end - lineWidth / 2, std::min(hookStart, hookEnd)),
                            QSizeF(lineWidth, std::abs(hookEnd - hookStart))),
                     ink);
}

void StaffPainter::drawOutOfRange(QPainter &painter, const StaffGeometry &geometry, bool tooHigh,
                                  const QColor &ink)
{
    const qreal space = geometry.space();
    const QString text = QStringLiteral("out of range");
    QFont font = painter.font();
    font.setPixelSize(std::max(6, qRound(OutOfRangeTextHeight * space)));
    const QFontMetricsF metrics(font);
    const qreal textWidth = metrics.horizontalAdvance(text);
    const qreal x = geometry.snapLine(geometry.noteX());

    // Text just clear of the staff, the arrow beyond it pointing the way the note went.
    const qreal textTop = tooHigh
                              ? geometry.y(TopLine) - OutOfRangeClearance * space - metrics.height()
                              : geometry.y(0) + OutOfRangeClearance * space;
    const QRectF textBox(x - textWidth / 2, textTop, textWidth, metrics.height());
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(textBox, Qt::AlignCenter, text);

    const qreal direction = tooHigh ? -1 : 1;
    const qreal base = tooHigh ? textBox.top() - space / 2 : textBox.bottom() + space / 2;
    const qreal tip = base + direction * ArrowLength * space;
    const qreal headBase = tip - direction * ArrowHead * space;
    painter.setPen(
        QPen(ink, std::max(geometry.lineWidth(), 0.15 * space), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, base), QPointF(x, headBase));
    QPainterPath head;
    head.moveTo(x, tip);
    head.lineTo(x - ArrowHead * space / 2, headBase);
    head.lineTo(x + ArrowHead * space / 2, headBase);
    head.closeSubpath();
    painter.fillPath(head, ink);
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
