// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/harmony.h"

#include <QList>
#include <QWidget>

class QGridLayout;
class QKeyEvent;
class QPushButton;

/// The buttons a chord is named with: a row for each quality asked (the triads, or the seventh
/// chords), a button for each of its positions (root position and each inversion; the
/// augmented triad and the diminished seventh in root position only). The computer keys name
/// them too, button by button: 1 to 9, 0, - and =, then Q, W, E, R, T.
class ChordButtons : public QWidget
{
    Q_OBJECT

public:
    explicit ChordButtons(QWidget *parent = nullptr);

    /// Triads, or seventh chords.
    void setSevenths(bool sevenths);
    /// The button that names a chord, if it is offered.
    QPushButton *button(Harmony::Quality quality, int inversion) const;
    /// Whether a key event is one of the keys that name chords.
    bool takes(const QKeyEvent *event) const;
    /// A key pressed: true if it names a chord (the event is then accepted), unless it repeats.
    bool type(QKeyEvent *event);

signals:
    /// A chord was named; `typed` when by the computer keys.
    void named(Harmony::Quality quality, int inversion, bool typed);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Named
    {
        Harmony::Quality quality;
        int inversion;
        QPushButton *button;
    };
    void rebuild();
    int indexOf(const QKeyEvent *event) const;

    bool m_sevenths = false;
    QGridLayout *m_grid;
    QList<Named> m_buttons;
};
