// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/staffcontrol.h"

#include "music/staff/staffgeometry.h"
#include "music/staff/staffglyphs.h"

#include <QPainter>
#include <QtMath>

using StaffLayout::Clef;

namespace {

// Staff spaces in pixels: a comfortable one to read, and the least that still reads.
constexpr int PreferredSpace = 12;
constexpr int MinimumSpace = 4;
// Whole logical pixels, so the frame is crisp at any whole pixel ratio.
constexpr int FocusFrameWidth = 2;

QSize sizeForSpace(int space)
{
    return {StaffGeometry::WidthSpaces * space, qCeil(2 * StaffGeometry::ReachSpaces * space)};
}

} // namespace

StaffControl::StaffControl(QWidget *parent) : QWidget(parent)
{
    // The painter covers every pixel with the palette's window colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    StaffGlyphs::fontFamily(); // registers the music font before the first paint
    updateAccessibleText();
}

void StaffControl::setClef(Clef clef)
{
    if (clef == m_clef)
        return;
    m_clef = clef;
    changed();
}

void StaffControl::setSpelling(StaffLayout::Spelling spelling)
{
    if (spelling == m_spelling)
        return;
    m_spelling = spelling;
    changed();
}

void StaffControl::showNote(int note)
{
    // The main window shows the current note ten times a second; an unchanged note must
    // cost nothing.
    if (m_note == note)
        return;
    m_note = note;
    if (m_held.isEmpty()) // else hidden behind the chord until it is let go
        changed();
}

void StaffControl::showHeld(const QList<int> &notes)
{
    const QList<int> held = notes.size() >= 2 ? notes : QList<int>();
    if (held == m_held)
        return;
    m_held = held;
    changed();
}

QSize StaffControl::sizeHint() const
{
    return sizeForSpace(PreferredSpace);
}

QSize StaffControl::minimumSizeHint() const
{
    return sizeForSpace(MinimumSpace);
}

void StaffControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const StaffGeometry geometry(size(), painter.device()->devicePixelRatioF());
    if (m_held.isEmpty())
        m_painter.paint(painter, geometry, palette(), m_clef, m_note, m_spelling);
    else
        m_painter.paintTogether(painter, geometry, palette(), m_clef, m_held, m_spelling);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), FocusFrameWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal half = FocusFrameWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}

void StaffControl::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void StaffControl::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void StaffControl::setNaming(const NoteNames::Naming &naming)
{
    if (naming == m_naming)
        return;
    m_naming = naming;
    updateAccessibleText(); // the drawing names no note
}

void StaffControl::changed()
{
    updateAccessibleText();
    update();
}

void StaffControl::updateAccessibleText()
{
    // Each set raises an accessibility event, so only a text that changed is set.
    const QString name = m_clef == Clef::Treble ? tr("Treble staff") : tr("Bass staff");
    const QString description =
        !m_held.isEmpty() ? StaffLayout::describeTogether(m_held, m_clef, m_spelling, m_naming)
        : m_note          ? StaffLayout::describe(*m_note, m_clef, m_spelling, m_naming)
                          : tr("No note");
    if (name != accessibleName())
        setAccessibleName(name);
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}
