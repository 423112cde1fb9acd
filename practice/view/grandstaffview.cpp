// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/grandstaffview.h"

#include "music/staff/staffsigns.h"
#include "practice/drill/keysignature.h"
#include "practice/view/grandstafflayout.h"

#include <QPainter>
#include <QtMath>

using StaffLayout::Clef;

namespace {

constexpr char32_t Brace = U'\U0001D114';
// Whole logical pixels, so the frame is crisp at any whole pixel ratio.
constexpr int FocusFrameWidth = 2;

QSize sizeForSpace(int space, int ledgerLines)
{
    return {qCeil(GrandStaffLayout::MinWidthSpaces * space * 1.6),
            qCeil(GrandStaffLayout::heightSpaces(ledgerLines) * space)};
}

} // namespace

GrandStaffView::GrandStaffView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    StaffGlyphs::fontFamily(); // registers the music font before the first paint
}

void GrandStaffView::setNotes(const QList<StaffNote> &notes)
{
    if (notes == m_notes)
        return;
    const bool resized = labelledWidth() != 0 ||
                         std::any_of(notes.cbegin(), notes.cend(),
                                     [](const StaffNote &note) { return !note.label.isEmpty(); });
    m_notes = notes;
    if (resized)
        updateGeometry();
    update();
}

int GrandStaffView::labelHeight() const
{
    const bool any = std::any_of(m_notes.cbegin(), m_notes.cend(),
                                 [](const StaffNote &note) { return !note.label.isEmpty(); });
    return any ? fontMetrics().height() + 4 : 0;
}

// Room for every name side by side, where the notes carry names; else none.
int GrandStaffView::labelledWidth() const
{
    int width = 0;
    for (const StaffNote &note : m_notes) {
        if (!note.label.isEmpty())
            width +=
                fontMetrics().horizontalAdvance(note.label) + fontMetrics().averageCharWidth() * 2;
    }
    return width == 0 ? 0 : width + qCeil(GrandStaffLayout::MinWidthSpaces * MinimumSpace);
}

void GrandStaffView::setPreferredSpace(int space)
{
    m_space = space;
    updateGeometry();
}

void GrandStaffView::setLedgerLines(int ledgerLines)
{
    if (ledgerLines == m_ledgerLines)
        return;
    m_ledgerLines = ledgerLines;
    updateGeometry();
    update();
}

void GrandStaffView::setKeySignature(int signature)
{
    if (signature == m_signature)
        return;
    m_signature = signature;
    update();
}

void GrandStaffView::drawKeySignature(QPainter &painter, const GrandStaffLayout &layout,
                                      const QColor &ink)
{
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        const QList<int> positions = KeySignature::positions(clef, m_signature);
        const QPointF offset = layout.offset(clef);
        painter.save();
        painter.translate(offset);
        for (qsizetype i = 0; i < positions.size(); ++i) {
            const qreal left = layout.signLeft(int(i)) - offset.x();
            const qreal y = layout.staff().y(positions.at(i));
            if (m_signature > 0)
                StaffSigns::drawSharp(painter, layout.staff(), left, y, ink);
            else
                StaffSigns::drawFlat(painter, layout.staff(), left, y, ink);
        }
        painter.restore();
    }
}

QSize GrandStaffView::sizeHint() const
{
    const QSize size = sizeForSpace(m_space, m_ledgerLines);
    return {std::max(size.width(), labelledWidth()), size.height() + labelHeight()};
}

QSize GrandStaffView::minimumSizeHint() const
{
    // Room for the most ledger lines, so that the least size never grows with a choice.
    const QSize size = sizeForSpace(MinimumSpace, StaffLayout::MaxLedgerLines);
    return {std::max(size.width(), labelledWidth()), size.height() + labelHeight()};
}

std::pair<StaffLayout::Clef, int> GrandStaffView::placeAt(QPointF point) const
{
    const GrandStaffLayout layout(size() - QSize(0, labelHeight()), devicePixelRatioF(),
                                  m_ledgerLines);
    std::pair<Clef, int> best{Clef::Treble, 0};
    qreal nearest = -1;
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        for (int position = -(2 * m_ledgerLines + 1);
             position <= StaffLayout::TopLinePosition + 2 * m_ledgerLines + 1; ++position) {
            const qreal distance = qAbs(layout.y(clef, position) - point.y());
            if (nearest < 0 || distance < nearest) {
                nearest = distance;
                best = {clef, position};
            }
        }
    }
    return best;
}

void GrandStaffView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int labels = labelHeight();
    const GrandStaffLayout layout(size() - QSize(0, labels), painter.device()->devicePixelRatioF(),
                                  m_ledgerLines);
    const StaffGeometry &geometry = layout.staff();
    const QColor ink = palette().color(QPalette::WindowText);
    painter.fillRect(rect(), palette().color(QPalette::Window));

    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        painter.save();
        painter.translate(layout.offset(clef));
        m_painter.drawStaff(painter, geometry, clef, ink);
        painter.restore();
    }
    // The line that joins the staves, on whole device pixels like the staff lines, and the
    // brace before it.
    const qreal line = geometry.lineWidth();
    const qreal x = layout.systemLineX() - line / 2;
    painter.fillRect(
        QRectF(x, layout.top() - line / 2, line, layout.bottom() - layout.top() + line), ink);
    const QRectF brace = layout.brace();
    const QPainterPath &path = m_glyphs.path(Brace, brace.height());
    painter.fillPath(path.translated(brace.right() - path.boundingRect().width(), brace.top()),
                     ink);

    drawKeySignature(painter, layout, ink);
    // Clear of the clefs and the key signature with an accidental, and of the staves' end with
    // a notehead.
    const qreal signature =
        KeySignature::letters(m_signature).size() * GrandStaffLayout::SignAdvance;
    const qreal left = layout.notesLeft() + (1.5 + signature) * layout.space();
    const qreal right = layout.notesRight() - layout.space();
    for (const StaffNote &note : std::as_const(m_notes)) {
        // A note the staves keep no room for is left out rather than drawn over something.
        if (!note.question.fitsWithin(m_ledgerLines))
            continue;
        StaffLayout::Placement placement = note.question.placement();
        // The signature gives the note its sign.
        if (KeySignature::covers(note.question, m_signature))
            placement.sharp = placement.flat = false;
        const QPointF offset = layout.offset(note.question.clef);
        painter.save();
        painter.translate(offset);
        const qreal x = left + note.at * (right - left);
        m_painter.drawNote(painter, geometry, placement, x - offset.x(),
                           note.colour.isValid() ? note.colour : ink);
        painter.restore();
        if (!note.label.isEmpty()) {
            painter.setPen(note.colour.isValid() ? note.colour : ink);
            painter.drawText(QRectF(x - 100, height() - labels, 200, labels),
                             Qt::AlignHCenter | Qt::AlignVCenter, note.label);
        }
    }

    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), FocusFrameWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal half = FocusFrameWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}

void GrandStaffView::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void GrandStaffView::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}
