#include "keyboardpainter.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace {

constexpr int MiddleC = 60;

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

} // namespace

KeyboardPainter::KeyboardPainter(QPainter &painter, const PianoLayout &layout,
                                 const QPalette &palette)
    : m_painter(painter), m_layout(layout), m_dpr(painter.device()->devicePixelRatioF()),
      m_line(std::max(1.0, std::round(m_dpr)) / m_dpr)
{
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
    paintFrame(look.focused);
    m_painter.restore();
}

QRect KeyboardPainter::repaintRect(const PianoLayout &layout, int note)
{
    // One pixel more on each side: snapping moves an edge by up to half a pixel, and a black
    // key's shadow falls just beyond it.
    return layout.keyRect(note).toAlignedRect().adjusted(-1, -1, 2, 2);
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

    const qreal lip = snap(std::max(2 * m_line, key.height() * 0.05)) * (down ? 0.5 : 1.0);
    m_painter.fillRect(QRectF(key.left(), key.bottom() - lip, key.width(), lip),
                       mix(fill, m_outline, 0.35));

    if (PianoLayout::whiteIndex(note) > 0)
        m_painter.fillRect(QRectF(key.left(), key.top(), m_line, key.height()), m_outline);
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
    const qreal front = snap(std::max(2 * m_line, key.height() * (down ? 0.04 : 0.1)));
    const QRectF top(key.left() + side, key.top(), key.width() - 2 * side, key.height() - front);
    QLinearGradient face(top.topLeft(), top.bottomLeft());
    face.setColorAt(0, mix(fill, m_white, 0.06));
    face.setColorAt(1, mix(fill, m_white, down ? 0.12 : 0.24));
    m_painter.fillRect(top, face);
}

void KeyboardPainter::paintMiddleCMark(const KeyboardLook &look)
{
    const QRectF key = snapped(m_layout.keyRect(MiddleC));
    const qreal belowBlack = key.height() - m_layout.blackKeyLength();
    const qreal radius = std::min(key.width() * 0.28, belowBlack * 0.2);
    const QPointF centre(key.center().x(), key.bottom() - std::max(radius * 2, belowBlack * 0.3));

    // Dark on a light key and light on a dark one, so the mark survives the highlight.
    const bool lightKey = fillOf(MiddleC, look).lightnessF() >= 0.5;
    m_painter.setBrush(lightKey ? m_black : m_white);
    m_painter.drawEllipse(centre, radius, radius);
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
    const QColor plain = black ? m_black : m_white;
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
