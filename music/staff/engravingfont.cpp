// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/engravingfont.h"

#include "music/staff/octavesigns.h"
#include "music/staff/staffengraving.h"
#include "music/staff/staffglyphs.h"

#include <QFile>
#include <QHash>
#include <QRawFont>
#include <QTransform>

namespace {

constexpr char32_t FiveLineStaff = U'\U0001D11A';
constexpr char32_t Sharp = U'\u266F';
constexpr char32_t Flat = U'\u266D';
constexpr char32_t Natural = U'\u266E';
constexpr qreal UnitsPerEm = 1000;

struct Font
{
    QRawFont raw;
    qreal space = 244; // font units between staff lines, measured from the staff glyph
    QHash<char32_t, QPainterPath> outlines;
};

QRawFont load()
{
    for (const QString &path : {QStringLiteral(":/fonts/NotoMusic-Regular.ttf"),
                                QStringLiteral("/usr/share/fonts/truetype/noto/"
                                               "NotoMusic-Regular.ttf")}) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            QRawFont font(file.readAll(), UnitsPerEm);
            if (font.isValid())
                return font;
        }
    }
    return {};
}

QPainterPath glyphPath(const QRawFont &font, char32_t glyph)
{
    if (!font.isValid())
        return {};
    const QList<quint32> indexes = font.glyphIndexesForString(QString::fromUcs4(&glyph, 1));
    if (indexes.isEmpty() || indexes.first() == 0)
        return {};
    return font.pathForGlyph(indexes.first());
}

Font &font()
{
    static Font font = [] {
        Font made;
        made.raw = load();
        // The staff glyph's five lines: the distance between the first and the last, over four.
        const QList<QPolygonF> lines = glyphPath(made.raw, FiveLineStaff).toSubpathPolygons();
        if (lines.size() == 5) {
            const qreal first = lines.first().boundingRect().center().y();
            const qreal last = lines.last().boundingRect().center().y();
            if (qAbs(last - first) > 0)
                made.space = qAbs(last - first) / 4;
        }
        return made;
    }();
    return font;
}

// An engraved sharp: narrow and tall, upright stems, the right one higher, and two heavy bars
// rising to the right. The font's own sharp is a text sign, nearly twice as wide as a printed
// one. Its box spans y from -height to 0, centred on the note.
QPainterPath engravedSharp()
{
    using namespace StaffEngraving;
    const qreal h = SharpHeight, w = SharpWidth, t = SharpStemThickness;
    QPainterPath stems;
    stems.addRect(QRectF(SharpStemInset, -h + SharpStemStagger, t, h - SharpStemStagger));
    stems.addRect(QRectF(w - SharpStemInset - t, -h, t, h - SharpStemStagger));
    QPainterPath bars;
    for (const qreal offset : {-SharpBarSpacing / 2, SharpBarSpacing / 2}) {
        const qreal middle = -h / 2 + offset;
        QPolygonF bar;
        bar << QPointF(0, middle + SharpBarRise / 2 - SharpBarThickness / 2)
            << QPointF(w, middle - SharpBarRise / 2 - SharpBarThickness / 2)
            << QPointF(w, middle - SharpBarRise / 2 + SharpBarThickness / 2)
            << QPointF(0, middle + SharpBarRise / 2 + SharpBarThickness / 2);
        QPainterPath one;
        one.addPolygon(bar);
        one.closeSubpath();
        bars = bars.united(one);
    }
    return stems.united(bars).simplified();
}

// An engraved flat, its note's line 0: a stem rising higher than it hangs low and a bowl on its
// right. The font's flat is a text sign, its stem on no whole pixel.
QPainterPath engravedFlat()
{
    using namespace StaffEngraving;
    QPainterPath flat;
    flat.addRect(QRectF(0, -FlatAbove, FlatStemThickness, FlatAbove + FlatBelow));
    QPainterPath bowl;
    const qreal x0 = FlatStemThickness, width = FlatWidth - x0;
    const auto at = [&](qreal across, qreal up) { return QPointF(x0 + across * width, -up); };
    bowl.moveTo(at(0, 0.3));
    bowl.cubicTo(at(0.35, 0.62), at(1, 0.68), at(1, 0.2));
    bowl.cubicTo(at(1, -0.12), at(0.5, -0.42), at(0, -FlatBelow));
    bowl.lineTo(at(0, -0.38));
    bowl.cubicTo(at(0.45, -0.2), at(0.66, 0.02), at(0.66, 0.2));
    bowl.cubicTo(at(0.66, 0.36), at(0.35, 0.32), at(0, 0.08));
    bowl.closeSubpath();
    return flat.united(bowl);
}

// The bass clef with its dots a space apart, each centred in its space either side of the F
// line; the font sets them nine tenths of a space apart.
QPainterPath bassClef(const QPainterPath &font)
{
    QList<QPolygonF> pieces = font.toSubpathPolygons();
    const QRectF box = font.boundingRect();
    QPainterPath body;
    QList<QRectF> dots;
    QList<QPolygonF> dotShapes;
    for (const QPolygonF &piece : pieces) {
        if (piece.boundingRect().width() < box.width() / 3) {
            dots << piece.boundingRect();
            dotShapes << piece;
        }
    }
    if (dots.size() != 2)
        return font;
    const qreal middle = (dots.at(0).center().y() + dots.at(1).center().y()) / 2;
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    // The body: every piece but the dots, as the font draws it.
    QPainterPath withoutDots = font;
    for (const QPolygonF &dot : std::as_const(dotShapes)) {
        QPainterPath one;
        one.addPolygon(dot);
        withoutDots = withoutDots.subtracted(one);
    }
    result.addPath(withoutDots);
    for (qsizetype i = 0; i < 2; ++i) {
        const qreal wanted = middle + (dots.at(i).center().y() < middle ? -0.5 : 0.5);
        QPainterPath one;
        one.addPolygon(dotShapes.at(i));
        result.addPath(one.translated(0, wanted - dots.at(i).center().y()));
    }
    return result;
}

} // namespace

namespace EngravingShapes {

QPainterPath natural(QRectF box, qreal space, qreal stem)
{
    using namespace StaffEngraving;
    const qreal y = box.center().y();
    const qreal bar = NaturalBarThickness * space, rise = NaturalBarRise * space;
    const qreal offset = NaturalBarOffset * space;
    QPainterPath path;
    // The left stem down to the lower bar's foot, the right one up to the upper bar's top.
    path.addRect(QRectF(box.left(), box.top(), stem, y + offset + rise / 2 + bar / 2 - box.top()));
    const qreal rightTop = y - offset - rise / 2 - bar / 2;
    path.addRect(QRectF(box.right() - stem, rightTop, stem, box.bottom() - rightTop));
    for (const qreal centre : {y - offset, y + offset}) {
        QPolygonF polygon;
        polygon << QPointF(box.left(), centre + rise / 2 - bar / 2)
                << QPointF(box.right(), centre - rise / 2 - bar / 2)
                << QPointF(box.right(), centre - rise / 2 + bar / 2)
                << QPointF(box.left(), centre + rise / 2 + bar / 2);
        QPainterPath one;
        one.addPolygon(polygon);
        one.closeSubpath();
        path = path.united(one);
    }
    return path.united(QPainterPath()).simplified();
}

} // namespace EngravingShapes

namespace EngravingFont {

const QPainterPath &outline(char32_t glyph)
{
    Font &f = font();
    auto found = f.outlines.constFind(glyph);
    if (found != f.outlines.constEnd())
        return *found;
    if (glyph == Sharp)
        return *f.outlines.insert(glyph, engravedSharp());
    if (glyph == Flat)
        return *f.outlines.insert(glyph, engravedFlat());
    if (glyph == Natural) {
        using namespace StaffEngraving;
        const QRectF box(0, -NaturalHeight, NaturalWidth, NaturalHeight);
        return *f.outlines.insert(glyph,
                                  EngravingShapes::natural(box, 1, NaturalStemThickness));
    }
    // Octave signs at the staff's own height for them, 22ma and 22mb composed from 15ma and
    // 15mb, whose font has no such signs.
    if (OctaveSigns::withGlyph(glyph)) {
        static StaffGlyphs signs;
        return *f.outlines.insert(glyph, signs.path(glyph, StaffEngraving::OttavaHeight));
    }
    const qreal scale = 1 / f.space;
    const QPainterPath path = QTransform::fromScale(scale, scale).map(glyphPath(f.raw, glyph));
    return *f.outlines.insert(glyph, glyph == StaffGlyph::FClef ? bassClef(path) : path);
}

QRectF box(char32_t glyph)
{
    return outline(glyph).boundingRect();
}

qreal spaceUnits()
{
    return font().space;
}

} // namespace EngravingFont
