// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/grandstaffview.h"

#include "music/staff/engravedpainter.h"
#include "practice/view/grandstafflayout.h"

#include <QPainter>
#include <QtMath>

using StaffLayout::Clef;

namespace {

// Whole logical pixels, so the frame is crisp at any whole pixel ratio.
constexpr int FocusFrameWidth = 2;
// A picture of many places packs its notes as close as their ink allows.
constexpr qreal DenseAdvance = 1.5;
// The least width, in spaces, whatever the notes: room for a note and its name's words beside.
constexpr qreal LeastWidthSpaces = 21.76;
// The least height keeps room for notes on three ledger lines at the least space; on four, the
// staves stand further apart and the space is a little smaller at the window's least size.
constexpr int LeastHeightLedgerLines = 3;

int staffOf(Clef clef)
{
    return clef == Clef::Treble ? 0 : 1;
}

Engraving::System emptySystem(int ledgerLines, int signature)
{
    Engraving::System system;
    system.staves = {Clef::Treble, Clef::Bass};
    system.ledgerRoom = ledgerLines;
    system.keySignature = signature;
    return system;
}

} // namespace

GrandStaffView::GrandStaffView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    rebuild();
}

GrandStaffView::~GrandStaffView() = default;

// The system of the notes as they stand: the notes at one place one column, left to right.
void GrandStaffView::rebuild()
{
    m_system = emptySystem(m_ledgerLines, m_signature);
    m_system.leastAdvance = m_dense ? DenseAdvance : Engraving::LeastAdvance;
    QList<qreal> places;
    for (const StaffNote &note : std::as_const(m_notes)) {
        if (note.question.fitsWithin(m_ledgerLines) && !places.contains(note.at))
            places << note.at;
    }
    std::sort(places.begin(), places.end());
    m_system.columns.resize(places.size());
    for (qsizetype i = 0; i < places.size(); ++i)
        m_system.columns[i].at = std::clamp(places.at(i), 0.0, 1.0);
    m_columnOf.clear();
    for (const StaffNote &note : std::as_const(m_notes)) {
        const int column =
            note.question.fitsWithin(m_ledgerLines) ? int(places.indexOf(note.at)) : -1;
        m_columnOf << column;
        if (column >= 0) {
            m_system.columns[column].notes << Engraving::Note{
                note.question.midi, note.question.spelling(), staffOf(note.question.clef),
                note.colour};
        }
    }
    m_layout.reset();
}

const GrandStaffLayout &GrandStaffView::layout() const
{
    const QSize area = size() - QSize(0, labelHeight());
    const qreal ratio = devicePixelRatioF();
    if (!m_layout || m_layoutSize != area || m_layoutRatio != ratio) {
        m_layout = std::make_unique<GrandStaffLayout>(m_system, area, ratio);
        m_layoutSize = area;
        m_layoutRatio = ratio;
    }
    return *m_layout;
}

void GrandStaffView::setNotes(const QList<StaffNote> &notes)
{
    if (notes == m_notes)
        return;
    const QSize least = minimumSizeHint();
    const QSize hint = sizeHint();
    m_notes = notes;
    rebuild();
    if (minimumSizeHint() != least || sizeHint() != hint)
        updateGeometry();
    update();
}

// The strip under the staves for the names, or 0 when no note has one, which leaves the staves the
// full height. The size hints add it and the layouts take it off again.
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
    const Engraving::System bare = emptySystem(m_ledgerLines, m_signature);
    return width == 0 ? 0 : width + qCeil(Engraving::leastWidth(bare) * MinimumSpace);
}

// No repaint here: only sizeHint() uses this space.
void GrandStaffView::setPreferredSpace(int space)
{
    m_space = space;
    updateGeometry();
}

void GrandStaffView::setLedgerLines(int ledgerLines)
{
    ledgerLines = std::clamp(ledgerLines, 0, StaffLayout::MaxLedgerLines);
    if (ledgerLines == m_ledgerLines)
        return;
    m_ledgerLines = ledgerLines;
    rebuild();
    updateGeometry();
    update();
}

void GrandStaffView::setKeySignature(int signature)
{
    if (signature == m_signature)
        return;
    m_signature = signature;
    rebuild();
    updateGeometry();
    update();
}

void GrandStaffView::setDense(bool dense)
{
    if (dense == m_dense)
        return;
    m_dense = dense;
    rebuild();
    updateGeometry();
    update();
}

void GrandStaffView::setColumnRoom(int columns)
{
    if (columns == m_columnRoom)
        return;
    m_columnRoom = columns;
    updateGeometry();
}

// The least width, in spaces, of its notes, or of the columns it keeps room for if wider: each
// a note that carries a sign in this key under ledger lines (F3 natural against sharps, B3
// natural against flats, C#4 in no key).
qreal GrandStaffView::leastWidth() const
{
    const qreal least = Engraving::leastWidth(m_system);
    if (m_columnRoom <= 0)
        return least;
    Engraving::System room = m_system;
    const int note = m_signature > 0 ? 53 : m_signature < 0 ? 59 : 61;
    room.columns = QList<Engraving::Column>(
        m_columnRoom,
        Engraving::Column{{Engraving::Note{note, StaffLayout::Spelling::Sharp, 0, {}}}, -1});
    return std::max(least, Engraving::leastWidth(room));
}

QSize GrandStaffView::sizeHint() const
{
    // A row of music as wide as it reads well, and never narrower than the notes need.
    const qreal width = std::max(leastWidth(), LeastWidthSpaces) * m_space;
    return {std::max(qCeil(width), labelledWidth()),
            qCeil(Engraving::height(m_system) * m_space) + labelHeight()};
}

QSize GrandStaffView::minimumSizeHint() const
{
    // The same least height whatever the ledger lines, so that it never grows with a choice.
    Engraving::System most = m_system;
    most.ledgerRoom = LeastHeightLedgerLines;
    const qreal width = std::max(leastWidth(), LeastWidthSpaces);
    return {std::max(qCeil(width * MinimumSpace), labelledWidth()),
            qCeil(Engraving::height(most) * MinimumSpace) + labelHeight()};
}

std::pair<StaffLayout::Clef, int> GrandStaffView::placeAt(QPointF point) const
{
    const GrandStaffLayout &placed = layout();
    std::pair<Clef, int> best{Clef::Treble, 0};
    qreal nearest = -1;
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        for (int position = -(2 * m_ledgerLines + 1);
             position <= StaffLayout::TopLinePosition + 2 * m_ledgerLines + 1; ++position) {
            const qreal distance = qAbs(placed.y(staffOf(clef), position) - point.y());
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
    const GrandStaffLayout &placed = layout();
    const QColor ink = palette().color(QPalette::WindowText);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    EngravedPainter::paint(painter, placed.engraved(), placed.origin(), placed.space(), ink);

    const int labels = labelHeight();
    if (labels > 0) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        const qreal top = std::min(placed.labelTop(), qreal(height() - labels));
        for (qsizetype i = 0; i < m_notes.size(); ++i) {
            const StaffNote &note = m_notes.at(i);
            if (note.label.isEmpty() || m_columnOf.value(i) < 0)
                continue;
            const qreal x = placed.columnX(m_columnOf.at(i));
            painter.setPen(note.colour.isValid() ? note.colour : ink);
            painter.drawText(QRectF(x - 100, top, 200, labels), Qt::AlignHCenter | Qt::AlignTop,
                             note.label);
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
    // The frame is drawn only with the focus, so gaining or losing it needs a repaint.
    update();
    QWidget::focusInEvent(event);
}

void GrandStaffView::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

// The notes of a question on the staves at `at`: those struck together in one column, a
// melodic interval's second `apart` to the right of its first; the label under the first.
QList<StaffNote> StaffNote::of(const Question &question, qreal at, qreal apart,
                               const QColor &colour, const QString &label)
{
    QList<StaffNote> notes;
    for (const WrittenNote &note : question.notes()) {
        Question single;
        static_cast<WrittenNote &>(single) = note;
        single.place = 0;
        notes << StaffNote{single, note.place == question.place ? at : at + apart, colour,
                           notes.isEmpty() ? label : QString()};
    }
    return notes;
}
