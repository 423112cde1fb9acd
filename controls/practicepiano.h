#pragma once

#include "practice/practicemodule.h"

#include <QObject>
#include <QPointer>
#include <functional>

class KeyboardControl;

/// The real piano as the practice drill plays it: its keys go down with the practice window's
/// own holders, its hint is a key coloured on it, and every note that starts on it is told to
/// `notePlayed`. Lets go of what it holds, and of its hint, when it goes.
class KeyboardPracticePiano : public QObject, public PracticePiano
{
public:
    KeyboardPracticePiano(KeyboardControl *keyboard, std::function<void(int)> notePlayed);
    ~KeyboardPracticePiano() override;

    void pressKey(quint32 key, int note) override;
    void releaseKey(quint32 key) override;
    void showHint(int note, const QColor &colour) override;
    void hideHint() override;

private:
    QPointer<KeyboardControl> m_keyboard;
    QList<quint32> m_held;
    bool m_hinting = false;
};
