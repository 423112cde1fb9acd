#include "staffglyphs.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTransform>

namespace {

// Outlines are taken at a large size so that scaling down loses nothing.
constexpr int OutlinePixelSize = 512;
// Enough for a few widget sizes at two pixel ratios; resizing past it starts afresh.
constexpr qsizetype MaxScaledPaths = 64;

} // namespace

QString StaffGlyphs::fontFamily()
{
    static const QString family = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/NotoMusic-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // Without the resource the system's copy of the font (same package) is the best bet.
        return families.isEmpty() ? QStringLiteral("Noto Music") : families.first();
    }();
    return family;
}

const QPainterPath &StaffGlyphs::outline(char32_t glyph)
{
    auto found = m_outlines.constFind(glyph);
    if (found != m_outlines.constEnd())
        return *found;

    QFont font(fontFamily());
    font.setPixelSize(OutlinePixelSize);
    // A glyph missing from the music font must show as missing, not in some other font.
    font.setStyleStrategy(QFont::NoFontMerging);
    QPainterPath path;
    // Without the glyph the font would draw its "missing" box.
    if (QFontMetricsF(font).inFontUcs4(glyph))
        path.addText(0, 0, font, QString::fromUcs4(&glyph, 1));
    return *m_outlines.insert(glyph, path);
}

qreal StaffGlyphs::aspect(char32_t glyph)
{
    const QRectF box = outline(glyph).boundingRect();
    return box.height() > 0 ? box.width() / box.height() : 0.0;
}

const QPainterPath &StaffGlyphs::path(char32_t glyph, qreal height)
{
    const quint64 key = (quint64(glyph) << 32) | quint32(qRound(height * 64));
    auto found = m_scaled.constFind(key);
    if (found != m_scaled.constEnd())
        return *found;

    if (m_scaled.size() >= MaxScaledPaths)
        m_scaled.clear();
    const QPainterPath &source = outline(glyph);
    const QRectF box = source.boundingRect();
    QPainterPath scaled;
    if (box.height() > 0) {
        const qreal scale = height / box.height();
        scaled = QTransform::fromScale(scale, scale).map(source.translated(-box.topLeft()));
    }
    return *m_scaled.insert(key, scaled);
}
