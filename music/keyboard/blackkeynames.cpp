// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/blackkeynames.h"

#include "music/pitch/pitch.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

using Spellings = BlackKeyNames::Spellings;
using Direction = BlackKeyNames::Direction;
using NoteNames::Accidental;

// The ink of a text drawn with its baseline starting at (0, 0): the glyphs' outlines, as they
// are filled at any device pixel ratio and turned any way.
QRectF inkOf(const QString &text, const QFont &font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.boundingRect();
}

// How tall the naming's letters stand above the line in this font, the shortest of the seven.
qreal letterHeight(const QFont &font, NoteNames::System system)
{
    qreal least = std::numeric_limits<qreal>::max();
    for (const QString &letter : NoteNames::letters(system))
        least = std::min(least, -inkOf(letter, font).top());
    return least;
}

QStringList spelt(int pitchClass, Spellings spellings, NoteNames::System system)
{
    const QString sharp = NoteNames::written(pitchClass, Accidental::Sharp, system);
    const QString flat = NoteNames::written(pitchClass, Accidental::Flat, system);
    switch (spellings) {
    case Spellings::Both:
        return {sharp, flat};
    case Spellings::Sharps:
        return {sharp};
    case Spellings::Flats:
        return {flat};
    }
    return {};
}

// The name's frame: at the front, turned to read up the key where it runs along it.
QTransform frameAt(const QPointF &front, Direction direction)
{
    QTransform frame = QTransform::fromTranslate(front.x(), front.y());
    if (direction == Direction::Along)
        frame.rotate(-90);
    return frame;
}

} // namespace

std::optional<BlackKeyNames> BlackKeyNames::choose(const QFont &font, const QSizeF &room,
                                                   NoteNames::System system)
{
    // Measuring outlines costs more than painting the keys; a keyboard asks the same at every
    // paint, so the last answer is kept.
    struct Question
    {
        QString font;
        QSizeF room;
        NoteNames::System system;
        bool operator==(const Question &) const = default;
    };
    thread_local std::optional<std::pair<Question, std::optional<BlackKeyNames>>> last;
    const Question question{font.key(), room, system};
    if (last && last->first == question)
        return last->second;

    std::optional<BlackKeyNames> chosen;
    const std::pair<Spellings, Direction> order[] = {
        {Spellings::Both, Direction::Upright},   {Spellings::Both, Direction::Along},
        {Spellings::Sharps, Direction::Upright}, {Spellings::Sharps, Direction::Along},
        {Spellings::Flats, Direction::Upright},  {Spellings::Flats, Direction::Along},
    };
    for (const auto &[spellings, direction] : order) {
        chosen = fit(font, room, system, spellings, direction);
        if (chosen)
            break;
    }
    last.emplace(question, chosen);
    return chosen;
}

std::optional<BlackKeyNames> BlackKeyNames::fit(const QFont &font, const QSizeF &room,
                                                NoteNames::System system, Spellings spellings,
                                                Direction direction)
{
    const QRectF free = direction == Direction::Upright
                            ? QRectF(-room.width() / 2, -room.height(), room.width(), room.height())
                            : QRectF(0, -room.width() / 2, room.height(), room.width());
    BlackKeyNames names;
    names.m_spellings = spellings;
    names.m_direction = direction;
    names.m_font = font;
    const int largest = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    for (int size = largest; size > 0; --size) {
        names.m_font.setPixelSize(size);
        const qreal letters = letterHeight(names.m_font, system);
        if (letters < MinLetterHeight)
            return std::nullopt;
        // Upright lines stand a little more than a capital apart.
        const qreal step = letters + std::max(2.0, letters * 0.4);
        bool fits = true;
        for (int pitchClass = 0; pitchClass < 12 && fits; ++pitchClass) {
            Placed &placed = names.m_names[size_t(pitchClass)];
            placed = {};
            if (!Pitch::isBlack(pitchClass))
                continue;
            QStringList lines = spelt(pitchClass, spellings, system);
            if (direction == Direction::Along)
                lines = {lines.join(u'/')};
            // From the lowest line up: its ink ends at the front, centred across the key.
            qreal baseline = 0;
            for (qsizetype i = lines.size() - 1; i >= 0; --i) {
                const QRectF ink = inkOf(lines[i], names.m_font);
                QPointF origin;
                if (direction == Direction::Upright) {
                    if (i == lines.size() - 1)
                        baseline = -ink.bottom();
                    else
                        baseline -= step;
                    origin = {-ink.center().x(), baseline};
                } else {
                    origin = {-ink.left(), -ink.center().y()};
                }
                placed.lines.insert(placed.lines.begin(), Line{lines[i], origin});
                placed.ink |= ink.translated(origin);
            }
            fits = free.contains(placed.ink);
        }
        if (fits)
            return names;
    }
    return std::nullopt;
}

QStringList BlackKeyNames::lines(int pitchClass) const
{
    QStringList texts;
    if (pitchClass < 0 || pitchClass >= 12)
        return texts;
    for (const Line &line : m_names[size_t(pitchClass)].lines)
        texts << line.text;
    return texts;
}

void BlackKeyNames::paint(QPainter &painter, int pitchClass, const QPointF &front) const
{
    if (pitchClass < 0 || pitchClass >= 12)
        return;
    const QTransform old = painter.transform();
    painter.setTransform(frameAt(front, m_direction), true);
    painter.setFont(m_font);
    for (const Line &line : m_names[size_t(pitchClass)].lines)
        painter.drawText(line.origin, line.text);
    painter.setTransform(old);
}

QRectF BlackKeyNames::inkBox(int pitchClass, const QPointF &front) const
{
    if (pitchClass < 0 || pitchClass >= 12)
        return {};
    return frameAt(front, m_direction).mapRect(m_names[size_t(pitchClass)].ink);
}
