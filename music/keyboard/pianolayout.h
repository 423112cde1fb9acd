// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/pitch.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

/// Where the 88 keys of a piano (A0, MIDI 21, to C8, MIDI 108) lie in a rectangle of a given
/// size, in logical pixels with (0, 0) at the top left. The 52 white keys share the width
/// equally and run the full height; each black key sits on top of its two white neighbours,
/// centred over the gap between them.
///
/// A white key's rectangle includes the part hidden under black keys; noteAt() resolves the
/// overlap in favour of the black key, as the eye does.
class PianoLayout
{
public:
    static constexpr int FirstNote = Pitch::PianoLowest;
    static constexpr int LastNote = Pitch::PianoHighest;
    static constexpr int KeyCount = LastNote - FirstNote + 1;
    static constexpr int WhiteKeyCount = 52;
    /// A black key's length as a share of the white keys' length.
    static constexpr qreal BlackLengthRatio = 0.62;
    /// A black key's width as a share of a white key's width.
    static constexpr qreal BlackWidthRatio = 0.6;

    PianoLayout() = default;
    explicit PianoLayout(const QSizeF &size);

    /// Whether the note is one of the 88 keys.
    static bool isKey(int note) { return note >= FirstNote && note <= LastNote; }
    /// Whether the note is a black key (by pitch class; any MIDI note is accepted).
    static bool isBlack(int note);
    /// For a white key, its position among the white keys (A0 is 0, C8 is 51); for a black
    /// key, the position of the white key just below it.
    static int whiteIndex(int note);

    QSizeF size() const { return m_size; }
    qreal whiteKeyWidth() const { return m_whiteWidth; }
    qreal blackKeyWidth() const { return m_whiteWidth * BlackWidthRatio; }
    qreal blackKeyLength() const { return m_size.height() * BlackLengthRatio; }

    /// The key's rectangle, or a null rectangle for a note that is not a key.
    QRectF keyRect(int note) const;

    /// The key under the point, black keys first; -1 outside the keys. Left and top edges
    /// belong to a key, right and bottom edges to its neighbour (or to the outside).
    int noteAt(const QPointF &point) const;

    /// The keys met in order along the straight path from one point to another, starting with
    /// the key under `from`. Runs off the keys appear as a single -1; a key is listed again
    /// only after the path has left it.
    QList<int> notesAlong(const QPointF &from, const QPointF &to) const;

private:
    static bool contains(const QRectF &rect, const QPointF &point);

    QSizeF m_size;
    qreal m_whiteWidth = 0;
};
