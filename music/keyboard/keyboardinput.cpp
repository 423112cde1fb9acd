// SPDX-License-Identifier: GPL-3.0-or-later
// KeyboardControl's input: the mouse and the pen, touch, and focus. The computer keys are in
// computerkeys.cpp.
#include "music/keyboard/keyboardcontrol.h"

#include "music/keyboard/keyboardpainter.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>

namespace {

constexpr KeyHolder MouseHolder{KeyHolder::Mouse, 0};

// The mouse and the pen play. Touch reaches the piano as touch events, and once more as mouse
// events made from them, which must not play the same key a second time.
bool playsLikeTheMouse(const QMouseEvent *event)
{
    const QPointingDevice *device = event->pointingDevice();
    const auto type = device ? device->type() : QInputDevice::DeviceType::Mouse;
    if (type == QInputDevice::DeviceType::Stylus || type == QInputDevice::DeviceType::Airbrush)
        return true;
    return event->source() == Qt::MouseEventNotSynthesized &&
           type != QInputDevice::DeviceType::TouchScreen;
}

} // namespace

bool KeyboardControl::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto *touch = static_cast<QTouchEvent *>(event);
        // A touchpad moves the pointer; only a screen touched where the keys are plays them.
        if (touch->device()->type() != QInputDevice::DeviceType::TouchScreen)
            return QWidget::event(event);
        touchEvent(touch);
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

void KeyboardControl::touchEvent(QTouchEvent *event)
{
    if (event->type() == QEvent::TouchCancel) {
        for (auto it = m_touch.cbegin(); it != m_touch.cend(); ++it)
            releaseNote({KeyHolder::Touch, quint32(it.key())});
        m_touch.clear();
        return;
    }
    // A screen that reports how hard it is pressed plays as hard as the finger presses.
    const bool pressure =
        event->device()->capabilities().testFlag(QInputDevice::Capability::Pressure);
    for (const QEventPoint &point : event->points()) {
        const KeyHolder holder{KeyHolder::Touch, quint32(point.id())};
        const int velocity = pressure ? touchVelocity(point.pressure()) : FixedVelocity;
        switch (point.state()) {
        case QEventPoint::State::Pressed:
        case QEventPoint::State::Updated:
            slide(holder, m_touch[point.id()], point.position(), velocity);
            break;
        case QEventPoint::State::Released:
            m_touch.remove(point.id());
            releaseNote(holder);
            break;
        default:
            break;
        }
    }
    event->accept();
}

void KeyboardControl::mousePressEvent(QMouseEvent *event)
{
    if (!playsLikeTheMouse(event) || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    m_lastMousePos.reset();
    slide(MouseHolder, m_lastMousePos, event->position(), FixedVelocity);
}

void KeyboardControl::mouseMoveEvent(QMouseEvent *event)
{
    if (!playsLikeTheMouse(event) || !m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went somewhere else; end the note now rather than leave it sounding.
        m_dragging = false;
        releaseNote(MouseHolder);
        return;
    }
    // The mouse grab keeps events coming outside the widget, where no key is and the note ends.
    slide(MouseHolder, m_lastMousePos, event->position(), FixedVelocity);
}

void KeyboardControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (!playsLikeTheMouse(event) || event->button() != Qt::LeftButton || !m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    m_lastMousePos.reset();
    releaseNote(MouseHolder);
}

void KeyboardControl::leaveEvent(QEvent *event)
{
    // Where the pointer went is unknown, so a drag coming back starts from where it re-enters.
    m_lastMousePos.reset();
    releaseNote(MouseHolder);
    QWidget::leaveEvent(event);
}

void KeyboardControl::slide(KeyHolder holder, std::optional<QPointF> &from, QPointF to,
                            int velocity)
{
    // Every key on the way is played, so a fast glissando skips none.
    const QList<int> crossed = from ? m_layout.notesAlong(*from, to) : QList{m_layout.noteAt(to)};
    for (int note : crossed)
        moveHolderTo(holder, note, velocity);
    from = to;
}

void KeyboardControl::moveHolderTo(KeyHolder holder, int note, int velocity)
{
    if (note < 0)
        releaseNote(holder);
    else
        pressNote(holder, note, velocity);
}

void KeyboardControl::focusInEvent(QFocusEvent *event)
{
    update(KeyboardPainter::frameRegion(rect()));
    QWidget::focusInEvent(event);
}

void KeyboardControl::focusOutEvent(QFocusEvent *event)
{
    releaseLocalInput();
    update(KeyboardPainter::frameRegion(rect()));
    QWidget::focusOutEvent(event);
}

void KeyboardControl::hideEvent(QHideEvent *event)
{
    releaseAll();
    QWidget::hideEvent(event);
}

void KeyboardControl::releaseLocalInput()
{
    // The mouse and the computer keys (the space bar's pedal too) need the focus; touch and
    // MIDI do not.
    m_dragging = false;
    m_lastMousePos.reset();
    releaseNote(MouseHolder);
    releaseComputerKeys();
}
