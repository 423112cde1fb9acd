/*
 * Paints one staff with its clef and at most one note. paint() fills the background and draws
 * lines and clef, then asks StaffLayout for the note's place: one that is shown gets its notehead,
 * ledger lines, sharp and octave sign, any other a text with an arrow. Sizes are in staff spaces,
 * scaled by geometry.space(), and positions count half spaces upwards from the bottom line, while
 * y grows downwards, so going up means subtracting.
 */
#include "staffpainter.h"

#include "staffengraving.h"
#include "staffgeometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <algorithm>

using StaffLayout::Clef;
using StaffLayout::Ottava;
using StaffLayout::Placement;
using namespace StaffEngraving;

namespace {

// Positions in half spaces above the bottom line.
constexpr int TopLine = 8;
constexpr int GLine = 2; // the treble clef curls around the second line from the bottom
constexpr int FLine = 6; // the bass clef's dots sit either side of the fourth line

// Engraving sizes, in staff spaces.
constexpr qreal GClefAboveGLine = 4.4;
// With the part above the G line this makes the clef 7.05 spaces tall.
constexpr qreal GClefBelowGLine = 2.65;
constexpr qreal FClefAboveFLine = 1.0;
constexpr qreal FClefBelowFLine = 2.55;
constexpr qreal NoteheadHeight = 1.0;
constexpr qreal SharpGap = 0.2;
constexpr qreal LedgerExtension = 0.4;
constexpr qreal BracketGap = 0.3;
constexpr qreal BracketLength = 2.5;
constexpr qreal MinBracketLength = 1.5;
constexpr qreal BracketHook = 0.9;
constexpr qreal BracketDash = 0.45;
constexpr qreal BracketDashGap = 0.35;
constexpr qreal OutOfRangeTextHeight = 1.5;
constexpr qreal OutOfRangeClearance = 1.5;
constexpr qreal ArrowLength = 2.5;
constexpr qreal ArrowHead = 0.8;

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
    case Ottava::VentiduesimaAlta:
        return StaffGlyph::VentiduesimaAlta;
    case Ottava::VentiduesimaBassa:
        return StaffGlyph::VentiduesimaBassa;
    case Ottava::None:
        break;
    }
    // Not a glyph: drawNote() keeps Ottava::None away from drawOttava(), so this value isn't
    // looked up there.
    return 0;
}

bool isAlta(Ottava ottava)
{
    return ottava == Ottava::OttavaAlta || ottava == Ottava::QuindicesimaAlta ||
           ottava == Ottava::VentiduesimaAlta;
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
    // Steps of two half spaces give positions 0, 2, 4, 6 and 8, the five lines.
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
        // The clef is hung from the G line, not from the staff's top. With a space of 10 it is
        // 70.5 tall and starts 44 above that line.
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
    // The dots can be moved only when the glyph splits into a body and two dots. With any other
    // count the clef is drawn whole, with the dots where the font has them.
    if (pieces.size() != 3) {
        drawGlyph(painter, StaffGlyph::FClef, left, top, height, ink);
        return;
    }
    // The body comes first from the left; the font sets the dots a little low, so each is
    // centred in its space either side of the F line.
    painter.translate(left, top);
    painter.fillPath(pieces.takeFirst(), ink);
    // Puts the upper dot first, so that index 0 below pairs with the space above the F line.
    std::sort(pieces.begin(), pieces.end(), [](const QPainterPath &a, const QPainterPath &b) {
        return a.boundingRect().top() < b.boundingRect().top();
    });
    for (int i = 0; i < 2; ++i) {
        // Positions 7 and 5, measured from top because the painter is already translated by it.
        const qreal centre = geometry.y(i == 0 ? FLine + 1 : FLine - 1) - top;
        const QPainterPath &dot = pieces.at(i);
        painter.fillPath(dot.translated(0, centre - dot.boundingRect().center().y()), ink);
    }
    // Undoes the shift by hand, as no painter state was saved. The early return above comes before
    // the shift and has nothing to undo.
    painter.translate(-left, -top);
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

    // Left edge of the note's ink so far; a sharp moves it further left, and the octave sign
    // starts from it.
    qreal left = headLeft;
    // How far the note's ink reaches up and down from its centre.
    qreal reach = headHeight / 2;
    if (note.sharp) {
        // Clear of the ledger line too, which reaches out past the notehead.
        const qreal clearOf = note.ledgerLines != 0 ? headLeft - LedgerExtension * space : headLeft;
        // The sharp's right edge ends 0.2 spaces left of the notehead, or 0.4 + 0.2 = 0.6 when
        // there are ledger lines.
        left = clearOf - (SharpGap + SharpWidth) * space;
        drawSharp(painter, geometry, left, y, ink);
        reach = SharpHeight / 2 * space;
    }
    if (note.ottava != Ottava::None)
        drawOttava(painter, geometry, note, reach, left, headLeft + headWidth, ink);
}

void StaffPainter::drawSharp(QPainter &painter, const StaffGeometry &geometry, qreal left, qreal y,
                             const QColor &ink)
{
    const qreal space = geometry.space();
    // Upright stems on whole device pixels, at least one wide, so that they stay sharp.
    const qreal stem =
        std::max(geometry.snap(SharpStemThickness * space), 1 / geometry.devicePixelRatio());
    const qreal half = SharpHeight / 2 * space;
    const qreal stagger = SharpStemStagger * space;
    const qreal leftStem = geometry.snap(left + SharpStemInset * space);
    // The right edge is snapped and the stem's width taken off it, so both edges of the stem fall
    // on device pixels.
    const qreal rightStem = geometry.snap(left + (SharpWidth - SharpStemInset) * space) - stem;
    // Both stems have the same length. The left one starts lower by stagger and ends at the bottom
    // of the sharp; the right one starts at the top and ends higher by stagger.
    painter.fillRect(QRectF(leftStem, y - half + stagger, stem, 2 * half - stagger), ink);
    painter.fillRect(QRectF(rightStem, y - half, stem, 2 * half - stagger), ink);

    // Two heavy bars rising to the right, one above the note's centre and one below.
    const qreal width = SharpWidth * space;
    const qreal rise = SharpBarRise * space;
    const qreal thickness = SharpBarThickness * space;
    for (const qreal offset : {-SharpBarSpacing / 2, SharpBarSpacing / 2}) {
        const qreal middle = y + offset * space; // of the bar, at the sharp's centre
        QPainterPath bar;
        // A parallelogram with upright ends: the left end lies half the rise below middle and the
        // right end half the rise above it.
        bar.moveTo(left, middle + rise / 2 - thickness / 2);
        bar.lineTo(left + width, middle - rise / 2 - thickness / 2);
        bar.lineTo(left + width, middle - rise / 2 + thickness / 2);
        bar.lineTo(left, middle + rise / 2 + thickness / 2);
        bar.closeSubpath();
        painter.fillPath(bar, ink);
    }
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
        // The sign of ledgerLines tells the side: 2 gives positions 10 and 12 above the staff, -2
        // gives -2 and -4 below it.
        const int position = note.ledgerLines > 0 ? TopLine + 2 * i : -2 * i;
        painter.fillRect(QRectF(x0, geometry.y(position) - geometry.lineWidth() / 2, x1 - x0,
                                geometry.lineWidth()),
                         ink);
    }
}

// Draws the octave sign, its dashed line and the closing hook. left and right bound the note's
// ink, and reach is how far that ink goes up and down from the note's centre. An alta sign goes
// above the staff, the others below.
void StaffPainter::drawOttava(QPainter &painter, const StaffGeometry &geometry,
                              const Placement &note, qreal reach, qreal left, qreal right,
                              const QColor &ink)
{
    const qreal space = geometry.space();
    const char32_t glyph = ottavaGlyph(note.ottava);
    const bool above = isAlta(note.ottava);
    const qreal height = OttavaHeight * space;
    // Needed before placing the sign, since both its limit on the right and the start of the line
    // depend on it.
    const qreal width = glyphWidth(glyph, height);

    // Clear of the staff and of the note with its sharp, whichever reaches further.
    const qreal y = geometry.y(note.position);
    const qreal top =
        above ? std::min(geometry.y(TopLine), y - reach) - OttavaClearance * space - height
              : std::max(geometry.y(0), y + reach) + OttavaClearance * space;
    // A wide sign moves left rather than leave its line no room before the staff ends.
    left = std::min(left, geometry.staffRight() - width - (BracketGap + MinBracketLength) * space);
    drawGlyph(painter, glyph, left, top, height, ink);

    // The dashed line runs past the note and turns towards it at the end.
    const qreal lineY = geometry.snapLine(top + height / 2);
    const qreal start = geometry.snap(left + width + BracketGap * space);
    // The line is 2.5 spaces long, or longer if needed to pass the note by 0.3, but stops at the
    // staff's end. The limit put on left keeps about 1.5 spaces free for it even then.
    const qreal end = geometry.snapLine(
        std::min(std::max(start + BracketLength * space, right + BracketGap * space),
                 geometry.staffRight()));
    // With no length left the sign stands alone, without line or hook.
    if (end <= start)
        return;
    const qreal lineWidth = geometry.lineWidth();
    QPen pen(ink, lineWidth, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({BracketDash * space / lineWidth, BracketDashGap * space / lineWidth});
    painter.setPen(pen);
    painter.drawLine(QPointF(start, lineY), QPointF(end, lineY));
    // The hook as a rectangle, so that it also fills the corner.
    const qreal hookEnd = geometry.snap(lineY + (above ? BracketHook : -BracketHook) * space);
    // Starts at the outer edge of the dashed line, the side away from the staff.
    const qreal hookStart = above ? lineY - lineWidth / 2 : lineY + lineWidth / 2;
    // Below the staff the hook runs upwards, so hookEnd is the smaller y; min and abs keep the
    // rectangle's height positive in both cases.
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
    // At least 6 pixels, because on a tiny staff the product could round to 0, which
    // setPixelSize() doesn't accept.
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
    // With a space of 10 and a note too high, base is 5 above the text and tip 25 above base. The
    // shaft covers the first 17 and the head the last 8.
    const qreal tip = base + direction * ArrowLength * space;
    const qreal headBase = tip - direction * ArrowHead * space;
    painter.setPen(
        QPen(ink, std::max(geometry.lineWidth(), 0.15 * space), Qt::SolidLine, Qt::FlatCap));
    // The shaft stops where the head begins, so its flat end doesn't blunt the tip.
    painter.drawLine(QPointF(x, base), QPointF(x, headBase));
    QPainterPath head;
    head.moveTo(x, tip);
    head.lineTo(x - ArrowHead * space / 2, headBase);
    head.lineTo(x + ArrowHead * space / 2, headBase);
    head.closeSubpath();
    painter.fillPath(head, ink);
}

// left and top are the corner of the glyph's ink, not a text baseline: StaffGlyphs moves each
// scaled outline to start at its own top left corner.
void StaffPainter::drawGlyph(QPainter &painter, char32_t glyph, qreal left, qreal top, qreal height,
                             const QColor &ink)
{
    painter.translate(left, top);
    // The path is a reference into a cache that a later call may clear, so it is used at once and
    // not kept.
    painter.fillPath(m_glyphs.path(glyph, height), ink);
    painter.translate(-left, -top);
}

qreal StaffPainter::glyphWidth(char32_t glyph, qreal height)
{
    // A glyph the font lacks has an empty outline and aspect 0, so it takes no width and the
    // layout goes on without it.
    return m_glyphs.aspect(glyph) * height;
}
