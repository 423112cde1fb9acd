// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/practicemodule.h"

#include <QObject>
#include <QPointer>

class KeyboardControl;
class PianoSound;

/// The real piano as the practice drill plays it: the practice window's computer keys go
/// through the piano's own computer-key input, its hint is a key coloured on it, and every
/// note that starts on it is told to `notePlayed` with what played it; a note to hear goes
/// straight to its sound (null: none). Lets go of the keys the
/// practice window played, and of its hint, when it goes.
class KeyboardPracticePiano : public QObject, public PracticePiano
{
public:
    KeyboardPracticePiano(KeyboardControl *keyboard, PianoSound *sound,
                          PracticeNotePlayed notePlayed);
    ~KeyboardPracticePiano() override;

    bool playComputerKey(QKeyEvent *event) override;
    void releaseComputerKeys() override;
    std::pair<int, int> computerKeyRange() const override;
    void showHint(int note, const QColor &colour) override;
    void hideHint() override;
    void sound(const QList<int> &notes) override;
    QString silence() const override;

private:
    QPointer<KeyboardControl> m_keyboard;
    QPointer<PianoSound> m_sound;
    bool m_playedKeys = false; // keys were handed over since the last letting go
    bool m_hinting = false;
};
