// KeyboardControl's input: the mouse and the pen, touch, the computer keyboard and focus.
#include "music/keyboard/keyboardcontrol.h"

#include "music/keyboard/keyboardpainter.h"
#include "music/keyboard/qwertymap.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>

namespace {

constexpr KeyHolder MouseHolder{KeyHolder::Mouse, 0};
// The space bar holds the pedal, wherever it is on the keyboard: it is the one long key.
constexpr KeyHolder SpaceBar{KeyHolder::ComputerKey, 0x80000000u | Qt::Key_Space};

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

// Shortcuts with Ctrl, Alt or Meta belong to the window, not to the piano.
bool isPlain(const QKeyEvent *event)
{
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A computer key holds its note by its place on the keyboard where that is known, else by its
// letter; the top bit keeps the two kinds apart.
KeyHolder computerKey(const QKeyEvent *event)
{
    const quint32 scanCode = event->nativeScanCode();
    return {KeyHolder::ComputerKey,
            scanCode != 0 ? scanCode : (0x80000000u | quint32(event->key()))};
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

void KeyboardControl::keyPressEvent(QKeyEvent *event)
{
    if (isPlain(event) && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        shiftOctave(event->key() == Qt::Key_PageUp ? 1 : -1);
        event->accept();
        return;
    }
    if (isPlain(event) && event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat())
            holdPedal(SpaceBar, true);
        event->accept();
        return;
    }
    const int note = QwertyMap::noteFor(event->nativeScanCode(), event->key());
    if (note < 0 || !isPlain(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key repeats; it is still the one press. A row moved beyond the piano's ends plays
    // nothing there.
    const KeyHolder holder = computerKey(event);
    const int shifted = note + 12 * m_octaveShift;
    if (!event->isAutoRepeat() && !m_holders.noteOf(holder) && PianoLayout::isKey(shifted))
        pressNote(holder, shifted);
    event->accept();
}

void KeyboardControl::keyReleaseEvent(QKeyEvent *event)
{
    // The pedal comes up with the space bar, whatever was pressed with it meanwhile.
    if (event->key() == Qt::Key_Space && m_pedals.contains(SpaceBar)) {
        if (!event->isAutoRepeat())
            holdPedal(SpaceBar, false);
        event->accept();
        return;
    }
    const KeyHolder holder = computerKey(event);
    if (!m_holders.noteOf(holder)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // Auto-repeat sends a release before each repeated press; the key is still down. The note
    // that ends is the one the key pressed, wherever the rows have moved since.
    if (!event->isAutoRepeat())
        releaseNote(holder);
    event->accept();
}

void KeyboardControl::shiftOctave(int by)
{
    const int shift =
        std::clamp(m_octaveShift + by, QwertyMap::MinOctaveShift, QwertyMap::MaxOctaveShift);
    if (shift == m_octaveShift)
        return;
    m_octaveShift = shift;
    update();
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
    releaseHolders([](const KeyHolder &holder) {
        return holder.kind == KeyHolder::Mouse || holder.kind == KeyHolder::ComputerKey;
    });
}
