// KeyboardControl's input: the mouse, the computer keyboard and focus.
#include "keyboardcontrol.h"

#include "keyboardpainter.h"
#include "qwertymap.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

namespace {

// Touch and tablet input reach us twice, once as synthesized mouse events; only real mouse
// events play, so a tap does not play a key twice.
bool isRealMouse(const QMouseEvent *event)
{
    return event->source() == Qt::MouseEventNotSynthesized;
}

// Shortcuts with Ctrl, Alt or Meta belong to the window, not to the piano.
bool isPlain(const QKeyEvent *event)
{
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

void KeyboardControl::mousePressEvent(QMouseEvent *event)
{
    if (!isRealMouse(event) || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    m_lastMousePos = event->position();
    moveMouseNoteTo(m_layout.noteAt(event->position()));
}

void KeyboardControl::mouseMoveEvent(QMouseEvent *event)
{
    if (!isRealMouse(event) || !m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went somewhere else; end the note now rather than leave it sounding.
        endDrag();
        return;
    }
    // The mouse grab keeps events coming outside the widget, where noteAt() gives -1 and the
    // note ends. Every key on the way is played, so a fast glissando skips none.
    const QPointF pos = event->position();
    const QList<int> crossed =
        m_lastMousePos ? m_layout.notesAlong(*m_lastMousePos, pos) : QList{m_layout.noteAt(pos)};
    for (int note : crossed)
        moveMouseNoteTo(note);
    m_lastMousePos = pos;
}

void KeyboardControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isRealMouse(event) || event->button() != Qt::LeftButton || !m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    endDrag();
}

void KeyboardControl::leaveEvent(QEvent *event)
{
    // Where the pointer went is unknown, so a drag coming back starts from where it re-enters.
    m_lastMousePos.reset();
    moveMouseNoteTo(-1);
    QWidget::leaveEvent(event);
}

void KeyboardControl::keyPressEvent(QKeyEvent *event)
{
    const int note = QwertyMap::noteForKey(event->key());
    if (note < 0 || !isPlain(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key repeats; it is still the one press.
    if (!event->isAutoRepeat() && !m_heldKeys.contains(event->key())) {
        m_heldKeys.insert(event->key(), note);
        start(note);
    }
    event->accept();
}

void KeyboardControl::keyReleaseEvent(QKeyEvent *event)
{
    const auto held = m_heldKeys.constFind(event->key());
    if (held == m_heldKeys.cend()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // Auto-repeat sends a release before each repeated press; the key is still down.
    if (!event->isAutoRepeat()) {
        const int note = held.value();
        m_heldKeys.erase(held);
        stop(note);
    }
    event->accept();
}

void KeyboardControl::focusInEvent(QFocusEvent *event)
{
    update(KeyboardPainter::frameRegion(rect()));
    QWidget::focusInEvent(event);
}

void KeyboardControl::focusOutEvent(QFocusEvent *event)
{
    releaseAll();
    update(KeyboardPainter::frameRegion(rect()));
    QWidget::focusOutEvent(event);
}

void KeyboardControl::hideEvent(QHideEvent *event)
{
    releaseAll();
    QWidget::hideEvent(event);
}

void KeyboardControl::moveMouseNoteTo(int note)
{
    if (note == m_mouseNote)
        return;
    const int previous = std::exchange(m_mouseNote, note);
    if (previous >= 0)
        stop(previous);
    if (note >= 0)
        start(note);
}

void KeyboardControl::endDrag()
{
    m_dragging = false;
    m_lastMousePos.reset();
    moveMouseNoteTo(-1);
}

void KeyboardControl::releaseAll()
{
    endDrag();
    const QHash<int, int> held = std::exchange(m_heldKeys, {});
    for (int note : held)
        stop(note);
}
