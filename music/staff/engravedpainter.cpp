// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/engravedpainter.h"

#include "music/staff/engravingfont.h"
#include "music/staff/staffengraving.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace {

qreal thickness(qreal logical, qreal dpr)
{
    return std::max(1.0, std::round(logical * dpr)) / dpr;
}

// The edge of a line `width` thick (whole device pixels) centred nearest `centre`.
qreal snappedEdge(qreal centre, qreal width, qreal dpr)
{
    return std::round((centre - width / 2) * dpr) / dpr;
}

// An engraved sharp in its box: upright stems on whole device pixels, at least one wide, so
// that they stay crisp, the right one higher, and two heavy bars rising to the right.
void paintSharp(QPainter &painter, const QRectF &box, qreal space, qreal dpr, const QColor &ink)
{
    using namespace StaffEngraving;
    const auto snap = [dpr](qreal x) { return std::round(x * dpr) / dpr; };
    const qreal stem = thickness(SharpStemThickness * space, dpr);
    const qreal stagger = SharpStemStagger * space;
    const qreal leftStem = snap(box.left() + SharpStemInset * space);
    const qreal rightStem = snap(box.right() - SharpStemInset * space) - stem;
    painter.fillRect(QRectF(leftStem, box.top() + stagger, stem, box.height() - stagger), ink);
    painter.fillRect(QRectF(rightStem, box.top(), stem, box.height() - stagger), ink);
    const qreal rise = SharpBarRise * space;
    const qreal bar = SharpBarThickness * space;
    for (const qreal offset : {-SharpBarSpacing / 2, SharpBarSpacing / 2}) {
        const qreal middle = box.center().y() + offset * space;
        QPainterPath path;
        path.moveTo(box.left(), middle + rise / 2 - bar / 2);
        path.lineTo(box.right(), middle - rise / 2 - bar / 2);
        path.lineTo(box.right(), middle - rise / 2 + bar / 2);
        path.lineTo(box.left(), middle + rise / 2 + bar / 2);
        path.closeSubpath();
        painter.fillPath(path, ink);
    }
}

// An engraved flat in its box: an upright stem on whole device pixels and a bowl, heavy at its
// right, hanging from it; the note's line runs through the bowl.
void paintFlat(QPainter &painter, const QRectF &box, qreal space, qreal dpr, const QColor &ink)
{
    using namespace StaffEngraving;
    const qreal stem = thickness(FlatStemThickness * space, dpr);
    const qreal stemLeft = std::round(box.left() * dpr) / dpr;
    const qreal y = box.bottom() - FlatBelow * space;
    painter.fillRect(QRectF(stemLeft, box.top(), stem, box.height()), ink);
    // The bowl as one outline: out from the stem and round to the foot, then back up inside
    // it, so that it is thick at its right and thin where it meets the stem. Heights are in
    // spaces above the note's centre.
    const qreal x0 = stemLeft + stem;
    const qreal width = box.right() - x0;
    const auto at = [&](qreal across, qreal up) {
        return QPointF(x0 + across * width, y - up * space);
    };
    QPainterPath bowl;
    bowl.moveTo(at(0, 0.3));
    bowl.cubicTo(at(0.35, 0.62), at(1, 0.68), at(1, 0.2));
    bowl.cubicTo(at(1, -0.12), at(0.5, -0.42), at(0, -FlatBelow));
    bowl.lineTo(at(0, -0.38));
    bowl.cubicTo(at(0.45, -0.2), at(0.66, 0.02), at(0.66, 0.2));
    bowl.cubicTo(at(0.66, 0.36), at(0.35, 0.32), at(0, 0.08));
    bowl.closeSubpath();
    painter.fillPath(bowl, ink);
}

// Outlines scaled to the sizes painted, so that a paint only moves them into place: enough for
// a few staves at two pixel ratios; more starts afresh.
constexpr qsizetype MaxScaledPaths = 256;

const QPainterPath &scaled(char32_t code, QSizeF size, qreal space, qreal dpr)
{
    static QHash<quint64, QPainterPath> paths;
    const quint64 key = quint64(code) << 42 | quint64(qRound(size.width() * 16) & 0x1FFFFF) << 21 |
                        quint64(qRound(size.height() * 16) & 0x1FFFFF);
    auto found = paths.constFind(key);
    if (found != paths.constEnd())
        return *found;
    if (paths.size() >= MaxScaledPaths)
        paths.clear();
    QPainterPath path;
    if (code == U'\u266E') {
        // Its stems on whole device pixels, as the sharp's.
        const qreal stem = thickness(StaffEngraving::NaturalStemThickness * space, dpr);
        path = EngravingShapes::natural(QRectF(QPointF(0, 0), size), space, stem);
    } else {
        const QPainterPath &outline = EngravingFont::outline(code);
        const QRectF from = outline.boundingRect();
        if (!from.isEmpty()) {
            QTransform transform;
            transform.scale(size.width() / from.width(), size.height() / from.height());
            transform.translate(-from.left(), -from.top());
            path = transform.map(outline);
        }
    }
    return *paths.insert(key, path);
}

} // namespace

namespace EngravedPainter {

QPointF snappedOrigin(const Engraving::Engraved &system, QPointF wanted, qreal space, qreal dpr)
{
    const QPointF device(std::round(wanted.x() * dpr) / dpr, std::round(wanted.y() * dpr) / dpr);
    if (system.staffTop.isEmpty())
        return device;
    // The top line's centre where a line of the painted thickness has its edges on pixels.
    const qreal width = thickness(Engraving::LineThickness * space, dpr);
    const qreal centre = device.y() + system.staffTop.first() * space;
    const qreal edge = snappedEdge(centre, width, dpr);
    return {device.x(), device.y() + (edge + width / 2 - centre)};
}

QRectF paintedRule(const Engraving::Rule &rule, QPointF origin, qreal space, qreal dpr)
{
    const QRectF box(origin + rule.box.topLeft() * space, rule.box.size() * space);
    if (box.width() >= box.height()) {
        const qreal width = thickness(box.height(), dpr);
        const qreal left = std::round(box.left() * dpr) / dpr;
        const qreal right = std::round(box.right() * dpr) / dpr;
        return {left, snappedEdge(box.center().y(), width, dpr), right - left, width};
    }
    const qreal width = thickness(box.width(), dpr);
    const qreal top = std::round(box.top() * dpr) / dpr;
    const qreal bottom = std::round(box.bottom() * dpr) / dpr;
    return {snappedEdge(box.center().x(), width, dpr), top, width, bottom - top};
}

void paint(QPainter &painter, const Engraving::Engraved &system, QPointF origin, qreal space,
           const QColor &ink)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Engraving::Rule &rule : system.rules) {
        painter.fillRect(paintedRule(rule, origin, space, dpr),
                         rule.colour.isValid() ? rule.colour : ink);
    }
    for (const Engraving::Glyph &glyph : system.glyphs) {
        const QColor colour = glyph.colour.isValid() ? glyph.colour : ink;
        QRectF to(origin + glyph.box.topLeft() * space, glyph.box.size() * space);
        if (glyph.code == U'\u266F' || glyph.code == U'\u266D') {
            (glyph.code == U'\u266F' ? paintSharp : paintFlat)(painter, to, space, dpr, colour);
            continue;
        }
        if (glyph.code == U'\u266E') // its stems on whole device pixels
            to = QRectF(std::round(to.left() * dpr) / dpr, to.top(),
                        std::round(to.width() * dpr) / dpr, to.height());
        const QPainterPath &path = scaled(glyph.code, to.size(), space, dpr);
        painter.translate(to.topLeft());
        painter.fillPath(path, colour);
        painter.translate(-to.topLeft());
    }
    painter.restore();
}

} // namespace EngravedPainter
