// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/keyboardpainter.h"

#include "music/keyboard/contrast.h"
#include "music/pitch/pitch.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int MiddleC = Pitch::MiddleC;
// The C names' capitals are at least this many logical pixels tall: smaller print on a key
// cannot be read at a glance.
constexpr qreal MinNameCapHeight = 7;

// The pedal mark, on the highest key: no black key lies over it, and players rarely need it.
constexpr int PedalKey = PianoLayout::LastNote;

// The pedal mark's place on its key: a rod and the pedal's foot below it, under the band of the
// computer keys.
QRectF pedalArea(const PianoLayout &layout)
{
    const QRectF key = layout.keyRect(PedalKey);
    const qreal width = key.width() * 0.6;
    const qreal top = layout.size().height() * 0.1;
    const qreal height = std::min(width * 1.5, layout.blackKeyLength() - top);
    return {key.center().x() - width / 2, top, width, height};
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// The C names' pixel size: sized to the keys, never with capitals below MinNameCapHeight.
int namePixelSize(QFont font, qreal keyWidth)
{
    int size = std::clamp(qRound(keyWidth * 0.6), 7, 12);
    font.setPixelSize(size);
    const qreal capHeight = QFontMetricsF(font).capHeight();
    if (capHeight > 0 && capHeight < MinNameCapHeight)
        size = int(std::ceil(size * MinNameCapHeight / capHeight));
    return size;
}

} // namespace

KeyboardPainter::KeyboardPainter(QPainter &painter, const PianoLayout &layout,
                                 const QPalette &palette, const QFont &font)
    : m_painter(painter), m_layout(layout), m_dpr(painter.device()->devicePixelRatioF()),
      m_line(std::max(1.0, std::round(m_dpr)) / m_dpr), m_nameFont(font)
{
    // Semi-condensed, so that the names of keys at their usual width stay clear of the edges.
    m_nameFont.setStretch(QFont::SemiCondensed);
    m_nameFont.setPixelSize(namePixelSize(m_nameFont, layout.whiteKeyWidth()));
    // Base and Text are the palette's strongest light/dark pair in both light and dark themes;
    // the lighter one makes the white keys, so ivory stays ivory in a dark theme.
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const bool baseIsLighter = base.lightnessF() >= text.lightnessF();
    m_white = baseIsLighter ? base : text;
    m_black = baseIsLighter ? text : base;
    m_outline = mix(palette.color(QPalette::Dark), m_black, 0.25);
    m_highlight = palette.color(QPalette::Highlight);
}

void KeyboardPainter::paint(const KeyboardLook &look, const QRectF &exposed)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(Qt::NoPen);
    if (look.everyKeyNamed)
        m_blackNames = BlackKeyNames::choose(m_nameFont, blackNameRoom(), look.naming.system);
    for (int note = PianoLayout::FirstNote; note <= PianoLayout::LastNote; ++note) {
        if (!PianoLayout::isBlack(note) && m_layout.keyRect(note).intersects(exposed))
            paintWhiteKey(note, look);
    }
    if (look.middleCShown && m_layout.keyRect(MiddleC).intersects(exposed))
        paintMiddleCMark(look);
    // Black keys last: they lie on top of the white ones, and their shadow falls on them.
    for (int note = PianoLayout::FirstNote; note <= PianoLayout::LastNote; ++note) {
        if (PianoLayout::isBlack(note) &&
            m_layout.keyRect(note).adjusted(0, 0, 2, 2).intersects(exposed))
            paintBlackKey(note, look);
    }
    paintComputerKeys(look);
    if (look.sustained && pedalArea(m_layout).intersects(exposed))
        paintPedalMark(look);
    paintFrame(look.focused);
    m_painter.restore();
}

QRect KeyboardPainter::repaintRect(const PianoLayout &layout, int note)
{
    // One pixel more on each side: snapping moves an edge by up to half a pixel, and a black
    // key's shadow falls just beyond it.
    return layout.keyRect(note).toAlignedRect().adjusted(-1, -1, 2, 2);
}

QRect KeyboardPainter::pedalRect(const PianoLayout &layout)
{
    return pedalArea(layout).toAlignedRect().adjusted(-1, -1, 1, 1);
}

QRegion KeyboardPainter::frameRegion(const QRect &widgetRect)
{
    return QRegion(widgetRect).subtracted(widgetRect.adjusted(3, 3, -3, -3));
}

void KeyboardPainter::paintWhiteKey(int note, const KeyboardLook &look)
{
    const QRectF key = snapped(m_layout.keyRect(note));
    const QColor fill = fillOf(note, look);
    const bool down = look.pressed.test(note);

    // A pressed key sinks below its neighbours: more shadow from the rail at the top, and its
    // front edge no longer shows.
    QLinearGradient face(key.topLeft(), key.bottomLeft());
    face.setColorAt(0, mix(fill, m_outline, down ? 0.45 : 0.25));
    face.setColorAt(down ? 0.2 : 0.1, fill);
    face.setColorAt(1, fill);
    m_painter.fillRect(key, face);

    const qreal lip = lipHeight(key, down);
    m_painter.fillRect(QRectF(key.left(), key.bottom() - lip, key.width(), lip),
                       mix(fill, m_outline, 0.35));

    if (PianoLayout::whiteIndex(note) > 0)
        m_painter.fillRect(QRectF(key.left(), key.top(), m_line, key.height()), m_outline);
    if (Pitch::pitchClass(note) == 0 || look.everyKeyNamed)
        paintWhiteName(note, key, look);
}

void KeyboardPainter::paintWhiteName(int note, const QRectF &key, const KeyboardLook &look)
{
    const QString name =
        Pitch::pitchClass(note) == 0
            ? NoteNames::writtenWithOctave(note, NoteNames::Accidental::Natural, look.naming)
            : NoteNames::written(note, NoteNames::Accidental::Natural, look.naming.system);
    // Narrower letters rather than smaller ones where a name is long ("Do3", "Dó3"): the ink
    // must fit between the key's edges; the advance's side bearings may not.
    QFont font = m_nameFont;
    const auto fits = [&] {
        return QFontMetricsF(font).boundingRect(name).width() <= key.width() - 2 * m_line;
    };
    for (const QFont::Stretch narrower : {QFont::Condensed, QFont::ExtraCondensed}) {
        if (fits())
            break;
        font.setStretch(narrower);
    }
    // The longest, a Russian C below the small octave ("До-1"), may draw its letters closer.
    for (const qreal closer : {-0.5, -1.0}) {
        if (fits())
            break;
        font.setLetterSpacing(QFont::AbsoluteSpacing, closer);
    }
    if (!fits())
        return; // keys this narrow have no room for it
    const QFontMetricsF metrics(font);
    const QRectF box(key.left(), key.bottom() - lipHeight(key, false) - metrics.height(),
                     key.width(), metrics.height());
    // Quiet, but legible on a plain key and on a highlighted one, in any theme. Small print
    // loses contrast to its anti-aliased edges, so the ink aims at 7:1 to keep 4.5:1.
    m_painter.setFont(font);
    m_painter.setPen(Contrast::legibleInk(fillOf(note, look), m_black, m_white, 0.3, 7));
    m_painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, name);
    m_painter.setPen(Qt::NoPen);
}

void KeyboardPainter::paintComputerKeys(const KeyboardLook &look)
{
    const auto [low, high] = look.computerKeys;
    if (!PianoLayout::isKey(low) || !PianoLayout::isKey(high) || low > high)
        return;
    // A band along the top of the keys the computer keyboard plays: faint, clearer with focus.
    const QRectF from = m_layout.keyRect(low), to = m_layout.keyRect(high);
    const qreal height = bandHeight();
    QColor band = m_highlight;
    band.setAlphaF(look.focused ? 0.55 : 0.25);
    m_painter.fillRect(snapped(QRectF(from.left(), 0, to.right() - from.left(), height)), band);
}

qreal KeyboardPainter::bandHeight() const
{
    return snap(std::max(2 * m_line, m_layout.size().height() * 0.045));
}

qreal KeyboardPainter::frontHeight(qreal keyLength, bool down) const
{
    return snap(std::max(2 * m_line, keyLength * (down ? 0.04 : 0.1)));
}

qreal KeyboardPainter::lipHeight(const QRectF &key, bool down) const
{
    return snap(std::max(2 * m_line, key.height() * 0.05)) * (down ? 0.5 : 1.0);
}

void KeyboardPainter::paintBlackKey(int note, const KeyboardLook &look)
{
    const QRectF key = snapped(m_layout.keyRect(note));
    const QColor fill = fillOf(note, look);
    const bool down = look.pressed.test(note);

    QColor shadow = m_black;
    shadow.setAlphaF(0.22);
    m_painter.fillRect(QRectF(key.right(), key.top(), m_line, key.height() + m_line), shadow);
    m_painter.fillRect(QRectF(key.left(), key.bottom(), key.width(), m_line), shadow);

    // The body shows at the sides and the front; the top face is a little lighter, and longer
    // when the key is down.
    m_painter.fillRect(key, fill);
    const qreal side = snap(std::max(m_line, key.width() * 0.14));
    const qreal front = frontHeight(key.height(), down);
    const QRectF top(key.left() + side, key.top(), key.width() - 2 * side, key.height() - front);
    QLinearGradient face(top.topLeft(), top.bottomLeft());
    face.setColorAt(0, mix(fill, m_white, 0.06));
    face.setColorAt(1, mix(fill, m_white, down ? 0.12 : 0.24));
    m_painter.fillRect(top, face);
    if (look.everyKeyNamed)
        paintBlackName(note, key, top, look);
}

void KeyboardPainter::paintBlackName(int note, const QRectF &key, const QRectF &top,
                                     const KeyboardLook &look)
{
    if (!m_blackNames)
        return; // keys this small have no room for names
    // Plain ink: small print on the darkest keys needs every bit of contrast.
    m_painter.setPen(Contrast::legibleInk(fillOf(note, look), m_black, m_white, 0, 7));
    // Across the whole key, its sides too; ending two lines above the front.
    const QRectF face(key.left(), top.top(), key.width(), top.height() - 2 * m_line);
    m_blackNames->paint(m_painter, Pitch::pitchClass(note), face, m_dpr);
    m_painter.setPen(Qt::NoPen);
}

QSizeF KeyboardPainter::blackNameRoom() const
{
    // As wide as a black key; as long as the face of a key at rest, below the computer keys'
    // band and above the front, with a line to spare at the top and two at the front.
    const qreal across = m_layout.blackKeyWidth();
    const qreal length = snap(m_layout.blackKeyLength());
    const qreal along = length - frontHeight(length, false) - bandHeight() - 3 * m_line;
    return {across, std::max(0.0, along)};
}

void KeyboardPainter::paintMiddleCMark(const KeyboardLook &look)
{
    const QRectF key = snapped(m_layout.keyRect(MiddleC));
    const qreal belowBlack = key.height() - m_layout.blackKeyLength();
    const qreal radius = std::min(key.width() * 0.28, belowBlack * 0.2);
    // Above the key's name, in the free part of the key below the black keys.
    const qreal nameTop = lipHeight(key, false) + QFontMetricsF(m_nameFont).height();
    const qreal bottom = key.bottom() - std::min(nameTop, belowBlack - 2 * radius - 2 * m_line);
    const QPointF centre(key.center().x(), bottom - radius - m_line);

    // Dark on a light key and light on a dark one, so the mark survives the highlight.
    const bool lightKey = fillOf(MiddleC, look).lightnessF() >= 0.5;
    m_painter.setBrush(lightKey ? m_black : m_white);
    m_painter.drawEllipse(centre, radius, radius);
    m_painter.setBrush(Qt::NoBrush);
}

void KeyboardPainter::paintPedalMark(const KeyboardLook &look)
{
    // A pedal seen from the player's seat: its rod, and the foot at the end of it. In the
    // highlight on a plain key; dark or light on a key that is itself highlighted.
    const QRectF area = pedalArea(m_layout);
    const QColor fill = fillOf(PedalKey, look);
    const bool plain = fill == m_white;
    m_painter.setBrush(plain ? m_highlight : fill.lightnessF() >= 0.5 ? m_black : m_white);
    const qreal foot = snap(std::max(2 * m_line, area.height() * 0.3));
    const qreal rod = snap(std::max(m_line, area.width() * 0.22));
    const qreal centre = snap(area.center().x());
    m_painter.drawRect(QRectF(centre - rod / 2, snap(area.top()), rod, area.height() - foot));
    m_painter.drawRoundedRect(
        snapped(QRectF(area.left(), area.bottom() - foot, area.width(), foot)), foot / 3, foot / 3);
    m_painter.setBrush(Qt::NoBrush);
}

void KeyboardPainter::paintFrame(bool focused)
{
    const QRectF all = snapped(QRectF(QPointF(0, 0), m_layout.size()));
    const qreal width = focused ? 2 * m_line : m_line;
    const QColor colour = focused ? m_highlight : m_outline;
    m_painter.fillRect(QRectF(all.left(), all.top(), all.width(), width), colour);
    m_painter.fillRect(QRectF(all.left(), all.bottom() - width, all.width(), width), colour);
    m_painter.fillRect(QRectF(all.left(), all.top(), width, all.height()), colour);
    m_painter.fillRect(QRectF(all.right() - width, all.top(), width, all.height()), colour);
}

QColor KeyboardPainter::fillOf(int note, const KeyboardLook &look) const
{
    const bool black = PianoLayout::isBlack(note);
    const QColor plain = look.colours.value(note, black ? m_black : m_white);
    if (look.pressed.test(note))
        return mix(plain, m_highlight, black ? 0.85 : 0.75);
    if (note == look.currentNote)
        return mix(plain, m_highlight, black ? 0.6 : 0.45);
    return plain;
}

qreal KeyboardPainter::snap(qreal logical) const
{
    return std::round(logical * m_dpr) / m_dpr;
}

QRectF KeyboardPainter::snapped(const QRectF &rect) const
{
    const qreal left = snap(rect.left());
    const qreal top = snap(rect.top());
    return {left, top, snap(rect.right()) - left, snap(rect.bottom()) - top};
}
