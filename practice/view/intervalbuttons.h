// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class QKeyEvent;
class QPushButton;

/// The buttons an interval is named with: one for each size from the minor second to the
/// octave, named as HarmonyNames names them in the language in use. The computer keys name
/// them too, in the same order: 1 to 9, 0, - and =, as on the keyboard's top row.
class IntervalButtons : public QWidget
{
    Q_OBJECT

public:
    explicit IntervalButtons(QWidget *parent = nullptr);

    /// The button that names an interval of `semitones` (1 to 12).
    QPushButton *button(int semitones) const { return m_buttons.value(semitones - 1); }
    /// Whether a key event is one of the keys that name intervals.
    bool takes(const QKeyEvent *event) const;
    /// A key pressed: true if it names an interval (the event is then accepted), unless it
    /// repeats.
    bool type(QKeyEvent *event);

signals:
    /// An interval was named by its semitones; `typed` when by the computer keys.
    void named(int semitones, bool typed);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    int semitonesOf(const QKeyEvent *event) const;

    QList<QPushButton *> m_buttons;
};
