#include "controls/practicepiano.h"

#include "music/keyboard/keyboardcontrol.h"

namespace {

// The practice window's keys hold notes apart from the piano's own computer keys.
KeyHolder holder(quint32 key)
{
    return {KeyHolder::ComputerKey, 0x40000000u | key};
}

} // namespace

KeyboardPracticePiano::KeyboardPracticePiano(KeyboardControl *keyboard,
                                             std::function<void(int)> notePlayed)
    : m_keyboard(keyboard)
{
    connect(keyboard, &KeyboardControl::notePlayed, this,
            [notePlayed = std::move(notePlayed)](Note note) {
                if (note.kind == Note::On)
                    notePlayed(note.number);
            });
}

KeyboardPracticePiano::~KeyboardPracticePiano()
{
    const QList<quint32> held = m_held;
    for (const quint32 key : held)
        releaseKey(key);
    hideHint();
}

void KeyboardPracticePiano::pressKey(quint32 key, int note)
{
    if (!m_keyboard)
        return;
    if (!m_held.contains(key))
        m_held.append(key);
    m_keyboard->pressNote(holder(key), note);
}

void KeyboardPracticePiano::releaseKey(quint32 key)
{
    m_held.removeOne(key);
    if (m_keyboard)
        m_keyboard->releaseNote(holder(key));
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
