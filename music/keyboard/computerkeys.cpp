// SPDX-License-Identifier: GPL-3.0-or-later
// KeyboardControl's computer keys: the two rows by place (QwertyMap), auto-repeat, the octave
// shift and the space bar's pedal. The piano's own key events and those another window hands
// over take the same way, so a key is one holder whoever saw it.
#include "music/keyboard/keyboardcontrol.h"

#include "music/keyboard/qwertymap.h"

#include <QKeyEvent>

namespace {

// The space bar holds the pedal, wherever it is on the keyboard: it is the one long key.
constexpr KeyHolder SpaceBar{KeyHolder::ComputerKey, 0x80000000u | Qt::Key_Space};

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

bool KeyboardControl::playComputerKey(QKeyEvent *event)
{
    const bool taken = event->type() == QEvent::KeyPress     ? computerKeyDown(event)
                       : event->type() == QEvent::KeyRelease ? computerKeyUp(event)
                                                             : false;
    if (taken)
        event->accept();
    return taken;
}

bool KeyboardControl::computerKeyDown(const QKeyEvent *event)
{
    if (!isPlain(event))
        return false;
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        shiftOctave(event->key() == Qt::Key_PageUp ? 1 : -1);
        return true;
    }
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat())
            holdPedal(SpaceBar, true);
        return true;
    }
    const int note = QwertyMap::noteFor(event->nativeScanCode(), event->key());
    if (note < 0)
        return false;
    // A held key repeats; it is still the one press. A row moved beyond the piano's ends plays
    // nothing there.
    const KeyHolder holder = computerKey(event);
    const int shifted = note + 12 * m_octaveShift;
    if (!event->isAutoRepeat() && !m_holders.noteOf(holder) && PianoLayout::isKey(shifted))
        pressNote(holder, shifted);
    return true;
}

bool KeyboardControl::computerKeyUp(const QKeyEvent *event)
{
    // The pedal comes up with the space bar, whatever was pressed with it meanwhile.
    if (event->key() == Qt::Key_Space && m_pedals.contains(SpaceBar)) {
        if (!event->isAutoRepeat())
            holdPedal(SpaceBar, false);
        return true;
    }
    const KeyHolder holder = computerKey(event);
    if (!m_holders.noteOf(holder))
        return false;
    // Auto-repeat sends a release before each repeated press; the key is still down. The note
    // that ends is the one the key pressed, wherever the rows have moved since.
    if (!event->isAutoRepeat())
        releaseNote(holder);
    return true;
}

void KeyboardControl::releaseComputerKeys()
{
    releaseHolders([](const KeyHolder &holder) { return holder.kind == KeyHolder::ComputerKey; });
}

std::pair<int, int> KeyboardControl::computerKeyRange() const
{
    return {std::max(PianoLayout::FirstNote, QwertyMap::LowestNote + 12 * m_octaveShift),
            std::min(PianoLayout::LastNote, QwertyMap::HighestNote + 12 * m_octaveShift)};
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

void KeyboardControl::keyPressEvent(QKeyEvent *event)
{
    if (!playComputerKey(event))
        QWidget::keyPressEvent(event);
}

void KeyboardControl::keyReleaseEvent(QKeyEvent *event)
{
    if (!playComputerKey(event))
        QWidget::keyReleaseEvent(event);
}
