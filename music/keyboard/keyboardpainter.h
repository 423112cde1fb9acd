// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/keyboard/blackkeynames.h"
#include "music/keyboard/pianolayout.h"
#include "music/pitch/notenames.h"
#include "music/pitch/pitch.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QRegion>
#include <bitset>
#include <optional>
#include <utility>

class QPainter;
class QPalette;

/// The state the keyboard shows on top of its keys.
struct KeyboardLook
{
    int currentNote = Pitch::MiddleC;
    std::bitset<Pitch::NoteCount> pressed;
    bool middleCShown = false;
    bool focused = false;
    /// The keys the computer keyboard reaches, lowest and highest; shown faintly.
    std::pair<int, int> computerKeys = {0, -1};
    /// Keys filled with a colour of their own rather than ivory or ebony.
    QHash<int, QColor> colours;
    /// Whether the sustain pedal is down; shown by a pedal mark on the highest key.
    bool sustained = false;
    /// How the keys are named: "C4", or "Do3".
    NoteNames::Naming naming;
    /// Every key carries its name, not only the C keys.
    bool everyKeyNamed = false;
};

/// Draws a piano keyboard as vectors in the painter's logical coordinates, in the colours of a
/// palette, so it is sharp at any device pixel ratio and follows a dark theme. Edges are
/// snapped to whole device pixels so thin lines never blur. The C keys carry their names
/// (C1 … C8, or Do0 … Do7) small at their foot, in a smaller size of `font`; where the look
/// asks, every white key carries its name there too (the octave is the C keys' to say), and
/// every black key its own, arranged as BlackKeyNames chooses for the keys' size.
class KeyboardPainter
{
public:
    KeyboardPainter(QPainter &painter, const PianoLayout &layout, const QPalette &palette,
                    const QFont &font);

    /// Paints every key that meets `exposed`, then the focus frame if the look asks for it.
    void paint(const KeyboardLook &look, const QRectF &exposed);

    /// How the black keys' names were arranged, once paint() has named every key; none where
    /// they had no room.
    const std::optional<BlackKeyNames> &blackKeyNames() const { return m_blackNames; }

    /// The widget area to repaint when the look of one key changes.
    static QRect repaintRect(const PianoLayout &layout, int note);
    /// The area the focus frame covers in a widget of the given rectangle.
    static QRegion frameRegion(const QRect &widgetRect);
    /// The widget area to repaint when the sustain pedal goes down or up.
    static QRect pedalRect(const PianoLayout &layout);

private:
    void paintWhiteKey(int note, const KeyboardLook &look);
    void paintBlackKey(int note, const KeyboardLook &look);
    void paintMiddleCMark(const KeyboardLook &look);
    void paintComputerKeys(const KeyboardLook &look);
    void paintPedalMark(const KeyboardLook &look);
    void paintWhiteName(int note, const QRectF &key, const KeyboardLook &look);
    void paintBlackName(int note, const QRectF &key, const QRectF &top, const KeyboardLook &look);
    void paintFrame(bool focused);
    QColor fillOf(int note, const KeyboardLook &look) const;
    QSizeF blackNameRoom() const;
    qreal bandHeight() const;
    qreal frontHeight(qreal keyLength, bool down) const;
    qreal lipHeight(const QRectF &key, bool down) const;
    qreal snap(qreal logical) const;
    QRectF snapped(const QRectF &rect) const;

    QPainter &m_painter;
    const PianoLayout &m_layout;
    qreal m_dpr;
    qreal m_line; // one thin line: a whole number of device pixels, at least one
    QColor m_white, m_black, m_outline, m_highlight;
    QFont m_nameFont;
    std::optional<BlackKeyNames> m_blackNames; // none where the black keys have no room for names
};
