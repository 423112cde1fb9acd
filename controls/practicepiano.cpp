#include "controls/practicepiano.h"

#include "music/keyboard/keyboardcontrol.h"

namespace {

PracticeInput inputOf(std::optional<KeyHolder::Kind> kind)
{
    switch (kind.value_or(KeyHolder::Mouse)) {
    case KeyHolder::Touch:
        return PracticeInput::Touch;
    case KeyHolder::ComputerKey:
        return PracticeInput::ComputerKeys;
    case KeyHolder::Midi:
        return PracticeInput::Midi;
    case KeyHolder::Mouse:
        break;
    }
    return PracticeInput::Mouse;
}

} // namespace

KeyboardPracticePiano::KeyboardPracticePiano(KeyboardControl *keyboard,
                                             PracticeNotePlayed notePlayed)
    : m_keyboard(keyboard)
{
    connect(keyboard, &KeyboardControl::notePlayed, this,
            [keyboard, notePlayed = std::move(notePlayed)](Note note) {
                // A note starts with its first holder, the one that holds it now.
                if (note.kind == Note::On)
                    notePlayed(note.number, inputOf(keyboard->heldBy(note.number)));
            });
}

KeyboardPracticePiano::~KeyboardPracticePiano()
{
    releaseComputerKeys();
    hideHint();
}

bool KeyboardPracticePiano::playComputerKey(QKeyEvent *event)
{
    if (!m_keyboard || !m_keyboard->playComputerKey(event))
        return false;
    m_playedKeys = true;
    return true;
}

void KeyboardPracticePiano::releaseComputerKeys()
{
    // The piano's own keys are its business: only what this window handed over lets go.
    if (m_keyboard && std::exchange(m_playedKeys, false))
        m_keyboard->releaseComputerKeys();
}

std::pair<int, int> KeyboardPracticePiano::computerKeyRange() const
{
    return m_keyboard ? m_keyboard->computerKeyRange() : std::pair{0, -1};
}

void KeyboardPracticePiano::showHint(int note, const QColor &colour)
{
    if (!m_keyboard)
        return;
    m_hinting = true;
    m_keyboard->setKeyColours({{note, colour}});
}

void KeyboardPracticePiano::hideHint()
{
    if (m_keyboard && std::exchange(m_hinting, false))
        m_keyboard->setKeyColours({});
}
