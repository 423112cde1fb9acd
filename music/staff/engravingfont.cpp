#include "music/staff/engravingfont.h"

#include "music/staff/staffengraving.h"

#include <QFile>
#include <QHash>
#include <QRawFont>
#include <QTransform>

namespace {

constexpr char32_t FiveLineStaff = U'\U0001D11A';
constexpr char32_t Sharp = U'\u266F';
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

} // namespace

namespace EngravingFont {

const QPainterPath &outline(char32_t glyph)
{
    Font &f = font();
    auto found = f.outlines.constFind(glyph);
    if (found != f.outlines.constEnd())
        return *found;
    if (glyph == Sharp)
        return *f.outlines.insert(glyph, engravedSharp());
    const qreal scale = 1 / f.space;
    return *f.outlines.insert(glyph,
                              QTransform::fromScale(scale, scale).map(glyphPath(f.raw, glyph)));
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
