// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/blackkeynames.h"

#include "music/pitch/pitch.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <iterator>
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

// Device pixel edges at or beyond a logical position; a hair's tolerance, so that an edge that
// lies on a pixel's edge stays there.
qreal ceilTo(qreal logical, qreal dpr)
{
    return std::ceil(logical * dpr - 1e-6) / dpr;
}

qreal floorTo(qreal logical, qreal dpr)
{
    return std::floor(logical * dpr + 1e-6) / dpr;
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
    BlackKeyNames names;
    names.m_spellings = spellings;
    names.m_direction = direction;
    const int largest = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // The narrowest black key's width once its edges are snapped, at 1x and at 2x.
    const qreal narrowest = std::floor(room.width() + 1e-6);
    const qreal narrowest2x = std::floor(room.width() * 2 + 1e-6) / 2;

    const auto measure = [&](int size, QFont::HintingPreference hinting) {
        names.m_font = font;
        names.m_font.setPixelSize(size);
        names.m_font.setHintingPreference(hinting);
        const QFontMetricsF metrics(names.m_font);
        for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
            std::vector<Line> &lines = names.m_names[size_t(pitchClass)];
            lines.clear();
            if (!Pitch::isBlack(pitchClass))
                continue;
            QStringList texts = spelt(pitchClass, spellings, system);
            if (direction == Direction::Along)
                texts = {texts.join(u'/')};
            for (const QString &text : std::as_const(texts))
                lines.push_back(
                    {text, inkOf(text, names.m_font), metrics.tightBoundingRect(text), 0});
        }
        return letterHeight(names.m_font, system);
    };
    // Whether every name fits at the scale, each line placed from the front: the lowest line's
    // ink ends there, or the one line's starts there.
    const auto fits = [&](qreal letters) {
        const qreal tall = letters * names.m_scale;
        // Upright lines stand a little more than a capital apart.
        const qreal step = std::round(tall + std::max(2.0, tall * 0.4));
        for (std::vector<Line> &lines : names.m_names) {
            for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
                QRectF ink(line->ink.topLeft() * names.m_scale, line->ink.size() * names.m_scale);
                if (names.m_hinted)
                    ink |= line->hinted;
                if (direction == Direction::Along)
                    line->forward = ceilTo(-ink.left(), 1);
                else if (line == lines.rbegin())
                    line->forward = ceilTo(ink.bottom(), 1);
                else
                    line->forward = std::prev(line)->forward + step;
                const qreal reach = direction == Direction::Along ? line->forward + ink.right()
                                                                  : line->forward - ink.top();
                // At 1x hinted print is drawn as hinted; finer grids draw the outlines.
                const auto [low, high] = names.across(*line, 1);
                const auto [low2x, high2x] = names.across(*line, 2);
                if (reach > room.height() || ceilTo(high, 1) - floorTo(low, 1) > narrowest ||
                    ceilTo(high2x, 2) - floorTo(low2x, 2) > narrowest2x)
                    return false;
            }
        }
        return true;
    };

    // Crisp print first: whole pixel sizes, hinted, from the font's own size down to the least
    // that is legible.
    names.m_hinted = true;
    names.m_scale = 1;
    for (int size = largest; size > 0; --size) {
        const qreal letters = measure(size, QFont::PreferDefaultHinting);
        if (letters < MinLetterHeight)
            break;
        if (fits(letters))
            return names;
    }
    // Else the outlines, scaled, so that the size is not held to whole pixels: a tenth of a
    // pixel decides whether Do#/Réb fits a key in another font.
    names.m_hinted = false;
    const qreal letters = measure(largest, QFont::PreferNoHinting);
    const qreal least = MinLetterHeight / letters;
    for (qreal scale = std::max(1.0, least); scale >= least - 1e-9;
         scale = scale - 0.01 < least && scale > least ? least : scale - 0.01) {
        names.m_scale = scale;
        if (fits(letters))
            return names;
    }
    return std::nullopt;
}

QStringList BlackKeyNames::lines(int pitchClass) const
{
    QStringList texts;
    if (pitchClass < 0 || pitchClass >= 12)
        return texts;
    for (const Line &line : m_names[size_t(pitchClass)])
        texts << line.text;
    return texts;
}

std::pair<qreal, qreal> BlackKeyNames::across(const Line &line, qreal dpr) const
{
    // Hinting moves the edges of print drawn at 1x to whole pixels, and none at finer grids.
    const QRectF ink = m_hinted && dpr < 1.5
                           ? line.hinted
                           : QRectF(line.ink.topLeft() * m_scale, line.ink.size() * m_scale);
    // Along the key the letters stand across it, their tops towards its left edge.
    if (m_direction == Direction::Along)
        return {ink.top(), ink.bottom()};
    return {ink.left(), ink.right()};
}

QTransform BlackKeyNames::frame(const Line &line, const QRectF &face, qreal dpr) const
{
    // Text is drawn from whole device pixels: the baseline (along) or the line's start (upright)
    // is put on one, and the pixels the ink touches are centred among the key's.
    const auto [low, high] = across(line, dpr);
    const qreal touched = ceilTo(high, dpr) - floorTo(low, dpr);
    const qreal slack = std::floor((face.width() - touched) * dpr / 2 + 1e-6) / dpr;
    const qreal start = std::round(face.left() * dpr) / dpr - floorTo(low, dpr) + slack;
    QTransform frame = QTransform::fromTranslate(start, face.bottom());
    if (m_direction == Direction::Along)
        frame.rotate(-90).translate(line.forward, 0);
    else
        frame.translate(0, -line.forward);
    return frame.scale(m_scale, m_scale);
}

void BlackKeyNames::paint(QPainter &painter, int pitchClass, const QRectF &face, qreal dpr) const
{
    if (pitchClass < 0 || pitchClass >= 12)
        return;
    const QTransform world = painter.worldTransform();
    painter.setFont(m_font);
    for (const Line &line : m_names[size_t(pitchClass)]) {
        painter.setWorldTransform(frame(line, face, dpr) * world);
        painter.drawText(QPointF(0, 0), line.text);
    }
    painter.setWorldTransform(world);
}

QRectF BlackKeyNames::inkBox(int pitchClass, const QRectF &face, qreal dpr) const
{
    QRectF box;
    if (pitchClass < 0 || pitchClass >= 12)
        return box;
    for (const Line &line : m_names[size_t(pitchClass)]) {
        const QTransform frame = this->frame(line, face, dpr);
        box |= frame.mapRect(m_hinted && dpr < 1.5 ? line.hinted : line.ink);
    }
    return box;
}
