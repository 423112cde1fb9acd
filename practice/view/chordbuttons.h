// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/harmony.h"

#include <QList>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;

/// The buttons a chord is named with: a row for each quality asked (the triads, or the seventh
/// chords), a button for each of its positions (root position and each inversion; the
/// augmented triad and the diminished seventh in root position only). The computer keys name
/// them too, button by button: 1 to 9, 0, - and =, then Q, W, E, R, T. Where the width does not
/// let the words stand beside the buttons, they are a grid: the positions over its columns, each
/// quality's word over its line, the buttons showing the keys that name them.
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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    /// A chord was named; `typed` when by the computer keys.
    void named(Harmony::Quality quality, int inversion, bool typed);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Named
    {
        Harmony::Quality quality;
        int inversion;
        QPushButton *button;
        QString text; ///< its whole name
        QString key;  ///< the computer key that names it, if any
    };
    /// A quality's word and its buttons, `count` of them from `first` in m_buttons.
    struct Row
    {
        QLabel *word;
        int first;
        int count;
    };
    /// The sizes the buttons are laid out by: the widest word, the widest button (every column
    /// as wide), a line's height, the most buttons of a quality.
    struct Measures
    {
        int word = 0, wordHeight = 0, cell = 0, height = 0, columns = 0, spacing = 0;
        int shortWord = 0;    ///< the longest word of a quality's name
        int key = 0;          ///< a column's width in the grid: a key, a position's longest word
        int headerHeight = 0; ///< the positions over the grid's columns
        /// The width with each whole name beside its buttons.
        int sideBySide() const;
        /// The grid's columns.
        int grid() const;
        /// The grid with the names beside it, wrapped.
        int gridBeside() const;
        /// The least: the grid with the names over its lines.
        int narrow() const;
    };
    void rebuild();
    Measures measures() const;
    QSize buttonSize(const QString &text) const;
    int lay(int width, bool place) const;
    void placeAll();
    int indexOf(const QKeyEvent *event) const;

    bool m_sevenths = false;
    QList<Row> m_rows;
    QList<QLabel *> m_headers;
    QList<Named> m_buttons;
};
