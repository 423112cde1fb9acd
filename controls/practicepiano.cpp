// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/practicepiano.h"

#include "controls/instrumentnotices.h"
#include "music/keyboard/keyboardcontrol.h"
#include "music/sound/pianosound.h"

#include <QTimer>

namespace {

// How long a note to hear sounds: long enough to be heard whole, short enough not to run into
// the answer.
constexpr int HeardMs = 1200;
constexpr int HeardVelocity = 90;

PracticeInput inputOf(std::optional<KeyHolder::Kind> kind)
{
    // A note without a holder counts as played by the mouse. The switch has no default, so a
    // compiler can warn when a new kind of holder is added.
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

KeyboardPracticePiano::KeyboardPracticePiano(KeyboardControl *keyboard, PianoSound *sound,
                                             PracticeNotePlayed notePlayed)
    : m_keyboard(keyboard), m_sound(sound)
{
    // With this object as context, no note is told after it has gone. The captured keyboard is the
    // sender itself, so it exists whenever the lambda runs.
    connect(keyboard, &KeyboardControl::notePlayed, this,
            [keyboard, notePlayed = std::move(notePlayed)](Note note) {
                // A note starts with its first holder, the one that holds it now.
                if (note.kind == Note::On)
                    notePlayed(note.number, inputOf(keyboard->heldBy(note.number)));
            });
}

// Both calls do nothing if no key was handed over and no hint is showing, or if the keyboard went
// first, as the QPointer is then null.
KeyboardPracticePiano::~KeyboardPracticePiano()
{
    releaseComputerKeys();
    hideHint();
}

bool KeyboardPracticePiano::playComputerKey(QKeyEvent *event)
{
    if (!m_keyboard || !m_keyboard->playComputerKey(event))
        return false;
    // Set only when the keyboard took the event; a refused key leaves nothing to let go of.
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
    // Without a keyboard the range is empty: its last note, -1, lies below its first, 0.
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
    // The exchange clears the flag, so a second call does nothing and leaves the keyboard's
    // colours alone.
    if (m_keyboard && std::exchange(m_hinting, false))
        m_keyboard->setKeyColours({});
}

void KeyboardPracticePiano::sound(const QList<int> &notes)
{
    PianoSound *sound = m_sound;
    if (!sound || notes.isEmpty())
        return;
    sound->strike(notes, HeardVelocity);
    // The sound is the timer's context, so the note-offs are dropped if it goes within the 1200
    // ms. They do not depend on this object: the notes still end when the practice piano is
    // destroyed meanwhile. The list is captured by value for the same reason.
    QTimer::singleShot(HeardMs, sound, [sound, notes] {
        for (const int note : notes)
            sound->send(&SoundWorker::play, Note::off(note));
    });
}

QString KeyboardPracticePiano::silence() const
{
    const PianoSound *sound = m_sound;
    if (!sound)
        return InstrumentNotices::tr("No sound: the sound module is missing. Reinstall Solvario.");
    if (sound->state() == LoadState::Ready)
        return {};
    // MIDI is passed as Ready so that notices() has nothing to say about it, and the sound's Part
    // is given no refusal. The list therefore holds one notice when the sound is unavailable and
    // is empty otherwise, which here means not ready yet.
    const QList<Notice> said = InstrumentNotices::notices(
        {sound->state(), sound->missing(), sound->status()}, {LoadState::Ready, {}, {}});
    return said.isEmpty() ? InstrumentNotices::tr("The sound is still loading.")
                          : said.first().text;
}
