// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <array>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

/// How the black keys carry their names where every key is named. A black key is narrow: at the
/// main window's size it is under ten pixels across, where "C#/Db" written across it would be
/// print no one reads. So the arrangement is chosen, the same for every black key of a keyboard,
/// as the first of these that fits every name at a legible size:
///   1. both spellings upright, one above the other ("C#" over "Db"), on wide keys;
///   2. both along the key, reading upwards from its front as the spine of a book ("C#/Db");
///   3. the sharps alone, upright, then along the key;
///   4. the flats alone, upright, then along the key (Russian До has a tail below the line that
///      the narrowest keys have no room for: Реb has none).
/// Legible means the names' letters stand at least MinLetterHeight tall: capitals in letters
/// and syllables, the kana themselves in Japanese. The readout always gives both spellings.
class BlackKeyNames
{
public:
    enum class Spellings { Both, Sharps, Flats };
    enum class Direction { Upright, Along };

    /// In logical pixels: the least height of a capital that reads at a glance on a screen.
    static constexpr qreal MinLetterHeight = 7;

    /// The first arrangement in which every black key's name fits in `room`, at the largest
    /// size from `font`'s down to the least that is legible; none if none fits. `room` is the
    /// part of a black key names may use: as wide as a black key (across) and as long as its free
    /// face (along, from the key's front towards the rail). The names fit the narrowest key once
    /// its edges are snapped to device pixels, at 1x and at 2x, and are the same at both.
    static std::optional<BlackKeyNames> choose(const QFont &font, const QSizeF &room,
                                               NoteNames::System system);

    Spellings spellings() const { return m_spellings; }
    Direction direction() const { return m_direction; }
    /// The font the names are drawn in, and how much smaller (or larger) than it.
    const QFont &font() const { return m_font; }
    qreal scale() const { return m_scale; }

    /// The black key's name as it is written on the key, line by line from the top (upright)
    /// or as one line (along the key); empty for a white key.
    QStringList lines(int pitchClass) const;

    /// Draws a black key's name on the free part of its key, `face`: the key's edges (on whole
    /// device pixels) and, at its bottom, the front end of the name. The ink is centred across
    /// the key on whole device pixels, as text is drawn, so it never leaves the key. Pen and font
    /// are the painter's to restore.
    void paint(QPainter &painter, int pitchClass, const QRectF &face, qreal dpr) const;

    /// Where the ink of a black key's name falls when painted on `face` at `dpr`.
    QRectF inkBox(int pitchClass, const QRectF &face, qreal dpr) const;

private:
    struct Line
    {
        QString text;
        QRectF ink;    // its outlines in the font's own size, from the start of its baseline
        QRectF hinted; // the same, hinted as it is drawn at 1x
        qreal forward; // from the front to the start of its baseline, along the reading
    };

    static std::optional<BlackKeyNames> fit(const QFont &font, const QSizeF &room,
                                            NoteNames::System system, Spellings spellings,
                                            Direction direction);
    /// The extent of a line's ink across the key, from its baseline or its first letter's side.
    std::pair<qreal, qreal> across(const Line &line, qreal dpr) const;
    /// Where a line's baseline starts on a key with these edges, and the frame it is read in.
    QTransform frame(const Line &line, const QRectF &face, qreal dpr) const;

    Spellings m_spellings = Spellings::Both;
    Direction m_direction = Direction::Along;
    QFont m_font;
    qreal m_scale = 1;    // of the font, as drawn
    bool m_hinted = true; // drawn in whole pixel sizes, hinted; else as outlines
    std::array<std::vector<Line>, 12> m_names; // by pitch class; a white key's is empty
};
