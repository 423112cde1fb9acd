// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of the practice window share: a piano that only records what the drill asks
// of it, and ways to find the window's parts by what they say they are.

#include "practice/practicemodule.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

// The main window's piano as a log of what the drill asked of it. As the real piano's input
// takes its keys, it takes the letters Q to P and Page Up as they go down, and as they come up
// those it saw go down; its rows start at `lowest`.
class RecordingPiano : public PracticePiano
{
public:
    QStringList calls;
    int lowest = 48;
    QList<int> down;
    bool playComputerKey(QKeyEvent *event) override
    {
        const bool press = event->type() == QEvent::KeyPress;
        const bool taken = press ? (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z &&
                                    QStringLiteral("QWERTYUIOP").contains(QChar(event->key()))) ||
                                       event->key() == Qt::Key_PageUp
                                 : down.removeOne(event->key());
        if (!taken)
            return false;
        if (press)
            down << event->key();
        if (event->key() == Qt::Key_PageUp && press)
            lowest += 12;
        calls << QStringLiteral("%1 %2")
                     .arg(event->type() == QEvent::KeyPress ? "press" : "release")
                     .arg(QKeySequence(event->key()).toString());
        event->accept();
        return true;
    }
    void releaseComputerKeys() override
    {
        down.clear();
        calls << QStringLiteral("let go");
    }
    std::pair<int, int> computerKeyRange() const override { return {lowest, lowest + 28}; }
    void showHint(int note, const QColor &) override
    {
        calls << QStringLiteral("hint %1").arg(note);
    }
    void hideHint() override { calls << QStringLiteral("no hint"); }
    /// "sound 60 64 67": the notes struck together in one call.
    void sound(const QList<int> &notes) override
    {
        QStringList keys;
        for (const int note : notes)
            keys << QString::number(note);
        calls << QStringLiteral("sound ") + keys.join(u' ');
    }
    QString silence() const override { return silent; }
    QString silent; ///< why it cannot be heard; empty while it can
};

inline QComboBox *boxNamed(QWidget &widget, const QString &name)
{
    for (QComboBox *box : widget.findChildren<QComboBox *>()) {
        if (box->accessibleName() == name)
            return box;
    }
    return nullptr;
}

inline QPushButton *buttonNamed(QWidget &widget, const QString &name)
{
    for (QPushButton *button : widget.findChildren<QPushButton *>()) {
        if (button->accessibleName() == name)
            return button;
    }
    return nullptr;
}

inline QLabel *labelDescribed(QWidget &widget, const QString &description)
{
    for (QLabel *label : widget.findChildren<QLabel *>()) {
        if (label->accessibleDescription() == description)
            return label;
    }
    return nullptr;
}

// Clicks the button whose text (with its access key) is `text`; false if there is none.
inline bool clickButton(QWidget &widget, const QString &text)
{
    for (QPushButton *button : widget.findChildren<QPushButton *>()) {
        if (button->text() == text && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}
