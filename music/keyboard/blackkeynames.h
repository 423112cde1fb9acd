// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>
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
    /// whole pixel size from `font`'s down to the least that is legible; none if none fits.
    /// `room` is the part of a black key names may use, as wide as the narrowest black key
    /// (across) and as long as its free face (along, from the key's front towards the rail).
    static std::optional<BlackKeyNames> choose(const QFont &font, const QSizeF &room,
                                               NoteNames::System system);

    Spellings spellings() const { return m_spellings; }
    Direction direction() const { return m_direction; }
    const QFont &font() const { return m_font; }

    /// The black key's name as it is written on the key, line by line from the top (upright)
    /// or as one line (along the key); empty for a white key.
    QStringList lines(int pitchClass) const;

    /// Draws a black key's name, with its ink centred across the key and ending at `front`: the
    /// middle of the free face's lower edge, in the painter's coordinates. Pen and font are
    /// the painter's to restore.
    void paint(QPainter &painter, int pitchClass, const QPointF &front) const;

    /// Where the ink of a black key's name falls when painted at `front`.
    QRectF inkBox(int pitchClass, const QPointF &front) const;

private:
    struct Line
    {
        QString text;
        QPointF origin; // the start of its baseline, from the front
    };
    struct Placed
    {
        std::vector<Line> lines;
        QRectF ink; // in the name's own frame: x along the reading, y down its letters
    };

    static std::optional<BlackKeyNames> fit(const QFont &font, const QSizeF &room,
                                            NoteNames::System system, Spellings spellings,
                                            Direction direction);

    Spellings m_spellings = Spellings::Both;
    Direction m_direction = Direction::Along;
    QFont m_font;
    std::array<Placed, 12> m_names; // by pitch class; a white key's is empty
};
