#include "music/staff/engravedpainter.h"

#include "music/staff/engravingfont.h"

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
    const QTransform base = painter.worldTransform();
    for (const Engraving::Rule &rule : system.rules) {
        painter.fillRect(paintedRule(rule, origin, space, dpr),
                         rule.colour.isValid() ? rule.colour : ink);
    }
    for (const Engraving::Glyph &glyph : system.glyphs) {
        const QPainterPath &path = EngravingFont::outline(glyph.code);
        const QRectF from = path.boundingRect();
        if (from.isEmpty())
            continue;
        const QRectF to(origin + glyph.box.topLeft() * space, glyph.box.size() * space);
        QTransform transform;
        transform.translate(to.left(), to.top());
        transform.scale(to.width() / from.width(), to.height() / from.height());
        transform.translate(-from.left(), -from.top());
        painter.setWorldTransform(transform * base);
        painter.fillPath(path, glyph.colour.isValid() ? glyph.colour : ink);
        painter.setWorldTransform(base);
    }
    painter.restore();
}

} // namespace EngravedPainter
