/*
 * Keeps the piano's current note and middle-C mark, paints them and answers a host's calls by
 * dispatch identifier. The mouse and key handlers call start() and stop(), which ask for repaints
 * and emit the note signals; the painting itself comes later, when paintEvent() gathers the state
 * into a KeyboardLook. Drawing and hit-testing share m_layout, so both follow a resize.
 */
#include "keyboardcontrol.h"

#include "keyboardpainter.h"
#include "notelabel.h"
#include "runtimeerror.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int MiddleC = 60;

void requireCall(HostedControl::Call call, HostedControl::Call expected, const QVariantList &args)
{
    // The kind of call is checked first, so a wrong kind with arguments raises NotSupported, not
    // InvalidProcedureCall.
    if (call != expected)
        throw RuntimeError::standard(RuntimeError::NotSupported);
    if (!args.isEmpty())
        throw RuntimeError::standard(RuntimeError::InvalidProcedureCall);
}

// What assistive technology reads: the current key, and whether middle C carries its mark.
QString describe(int current, bool middleCShown)
{
    const QString note = noteLabel(current);
    // With the mark shown and 60 current this gives "Middle C marked; C4, MIDI 60".
    return middleCShown ? QStringLiteral("Middle C marked; ") + note : note;
}

} // namespace

KeyboardControl::KeyboardControl(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted by the keys, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Piano keyboard"));
    setAccessibleDescription(describe(m_current, m_middleCShown));
}

void KeyboardControl::showMiddleC()
{
    if (m_middleCShown)
        return;
    m_middleCShown = true;
    setAccessibleDescription(describe(m_current, m_middleCShown));
    repaintKey(MiddleC);
}

void KeyboardControl::hideMiddleC()
{
    if (!m_middleCShown)
        return;
    m_middleCShown = false;
    setAccessibleDescription(describe(m_current, m_middleCShown));
    repaintKey(MiddleC);
}

QVariant KeyboardControl::dispatch(qint32 dispid, Call call, const QVariantList &args)
{
    switch (dispid) {
    case CurrentNote:
        requireCall(call, Call::PropertyGet, args);
        return m_current;
    case ShowMiddleC:
        requireCall(call, Call::Method, args);
        showMiddleC();
        return {};
    case HideMiddleC:
        requireCall(call, Call::Method, args);
        hideMiddleC();
        return {};
    }
    throw RuntimeError::standard(RuntimeError::NotSupported);
}

QSize KeyboardControl::sizeHint() const
{
    return {841, 85};
}

QSize KeyboardControl::minimumSizeHint() const
{
    // Four pixels per white key is the least that still shows every key apart.
    return {PianoLayout::WhiteKeyCount * 4, 40};
}

void KeyboardControl::paintEvent(QPaintEvent *event)
{
    KeyboardLook look;
    look.currentNote = m_current;
    look.middleCShown = m_middleCShown;
    look.focused = hasFocus();
    // Notes held by the mouse and by computer keys are tracked apart and merged only here; -1
    // means the mouse holds none.
    if (m_mouseNote >= 0)
        look.pressed.set(m_mouseNote);
    for (int note : std::as_const(m_heldKeys))
        look.pressed.set(note);

    QPainter painter(this);
    KeyboardPainter(painter, m_layout, palette()).paint(look, event->rect());
}

void KeyboardControl::resizeEvent(QResizeEvent *event)
{
    m_layout = PianoLayout(size());
    QWidget::resizeEvent(event);
}

void KeyboardControl::start(int note)
{
    const int previous = m_current;
    // Set before the signals go out, so a slot that calls currentNote() already gets the new note.
    // Playing the same note again emits noteOn() but not currentNoteChanged().
    m_current = note;
    repaintKey(note);
    if (previous != note) {
        repaintKey(previous);
        setAccessibleDescription(describe(note, m_middleCShown));
    }
    emit noteOn(note);
    if (previous != note)
        emit currentNoteChanged(note);
}

void KeyboardControl::stop(int note)
{
    // m_current is left alone, so the released key keeps its current-note mark. Callers drop the
    // note from m_mouseNote or m_heldKeys first, or the repaint could still show it pressed.
    repaintKey(note);
    emit noteOff(note);
}

void KeyboardControl::repaintKey(int note)
{
    update(KeyboardPainter::repaintRect(m_layout, note));
}
