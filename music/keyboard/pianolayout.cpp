// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/pianolayout.h"

#include "music/pitch/pitch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int WhiteStepOfA0 = Pitch::diatonicStep(PianoLayout::FirstNote);

} // namespace

PianoLayout::PianoLayout(const QSizeF &size)
    : m_size(size), m_whiteWidth(size.width() / WhiteKeyCount)
{
}

bool PianoLayout::isBlack(int note)
{
    return Pitch::isBlack(note);
}

int PianoLayout::whiteIndex(int note)
{
    return static_cast<int>(Pitch::diatonicStep(note) - WhiteStepOfA0);
}

QRectF PianoLayout::keyRect(int note) const
{
    if (!isKey(note))
        return {};
    const qreal left = whiteIndex(note) * m_whiteWidth;
    if (!isBlack(note))
        return {left, 0, m_whiteWidth, m_size.height()};
    const qreal gap = left + m_whiteWidth;
    return {gap - blackKeyWidth() / 2, 0, blackKeyWidth(), blackKeyLength()};
}

int PianoLayout::noteAt(const QPointF &point) const
{
    if (!contains(QRectF(QPointF(0, 0), m_size), point))
        return -1;
    const int index = std::min(int(point.x() / m_whiteWidth), WhiteKeyCount - 1);
    // The white key at this index, then the black keys that may lie over it on either side.
    const int white = Pitch::whiteKey(index + WhiteStepOfA0);
    for (int black : {white + 1, white - 1}) {
        if (isKey(black) && isBlack(black) && contains(keyRect(black), point))
            return black;
    }
    return white;
}

QList<int> PianoLayout::notesAlong(const QPointF &from, const QPointF &to) const
{
    // Sample finely enough that the narrowest visible strip of a key (the top of a white key
    // between two black ones, 0.4 of a white key wide) is not stepped over.
    const qreal step = std::max(m_whiteWidth * 0.1, 0.25);
    const qreal length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const int samples = std::clamp(int(std::ceil(length / step)), 1, 8192);

    QList<int> notes{noteAt(from)};
    for (int i = 1; i <= samples; ++i) {
        const int note = noteAt(from + (to - from) * (qreal(i) / samples));
        if (note != notes.last())
            notes.append(note);
    }
    return notes;
}

bool PianoLayout::contains(const QRectF &rect, const QPointF &point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}
