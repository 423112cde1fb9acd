// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/staffglyphs.h"

#include "music/staff/octavesigns.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QTransform>
#include <algorithm>

Q_LOGGING_CATEGORY(lcStaff, "solvario.staff")

namespace {

// Where the fonts come from: Noto Music (also built into the program) and Noto Serif.
constexpr char FontPackage[] = "fonts-noto-core";

// The music font's glyphs the staff draws, by the names a reader knows them by. The sharp is
// drawn as lines, and 22ma and 22mb are made from 15ma and 15mb.
struct Needed
{
    char32_t glyph;
    const char *name;
};
constexpr Needed MusicGlyphs[] = {
    {StaffGlyph::GClef, "treble clef"},      {StaffGlyph::FClef, "bass clef"},
    {StaffGlyph::BlackNotehead, "notehead"}, {StaffGlyph::OttavaAlta, "8va"},
    {StaffGlyph::OttavaBassa, "8vb"},        {StaffGlyph::QuindicesimaAlta, "15ma"},
    {StaffGlyph::QuindicesimaBassa, "15mb"},
};

// Outlines are taken at a large size so that scaling down loses nothing.
constexpr int OutlinePixelSize = 512;
// Enough for a few widget sizes at two pixel ratios; resizing past it starts afresh.
constexpr qsizetype MaxScaledPaths = 64;
// A superscript letter of an octave sign ends this far (of the sign's height) above the digits'
// baseline; the digits reach it.
constexpr qreal SuperscriptLift = 0.15;

// Each subpath of a path as a path of its own.
QList<QPainterPath> subpaths(const QPainterPath &path)
{
    QList<QPainterPath> result;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            result.append(QPainterPath(element));
        } else if (element.isLineTo()) {
            result.last().lineTo(element);
        } else if (element.isCurveTo()) {
            result.last().cubicTo(element, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        }
    }
    return result;
}

bool encloses(const QRectF &outer, const QRectF &inner)
{
    return outer != inner && outer.contains(inner);
}

} // namespace

namespace {

// A letter of a plain serif, squeezed or widened to the usual proportions of the glyph it
// stands for, so that it takes the glyph's room on the staff.
QPainterPath plainLetter(const QString &letter, qreal aspect, bool italic)
{
    QFont font(QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(OutlinePixelSize);
    font.setBold(true);
    font.setItalic(italic);
    QPainterPath path;
    path.addText(0, 0, font, letter);
    const QRectF box = path.boundingRect();
    if (aspect <= 0 || box.isEmpty())
        return path;
    return QTransform::fromScale(aspect * box.height() / box.width(), 1).map(path);
}

// What stands in for a glyph the fonts do not have; nothing for a glyph the staff never draws.
QPainterPath plainStandIn(char32_t glyph)
{
    switch (glyph) {
    case StaffGlyph::GClef:
        return plainLetter(QStringLiteral("G"), 0.4, false);
    case StaffGlyph::FClef:
        return plainLetter(QStringLiteral("F"), 0.8, false);
    case StaffGlyph::BlackNotehead: {
        QPainterPath head;
        head.addEllipse(QPointF(0, 0), 0.65 * OutlinePixelSize, 0.45 * OutlinePixelSize);
        return QTransform().rotate(-20).map(head);
    }
    default:
        break;
    }
    if (const OctaveSigns::Sign *sign = OctaveSigns::withGlyph(glyph))
        return plainLetter(QString::fromLatin1(sign->text), 0, true);
    return {};
}

} // namespace

StaffGlyphs::StaffGlyphs(const QString &musicFamily, const QString &digitsFamily)
    : m_musicFamily(musicFamily), m_digitsFamily(digitsFamily)
{
}

void StaffGlyphs::checkFonts()
{
    m_checked = true;
    if (m_musicFamily.isEmpty())
        m_musicFamily = fontFamily();
    QFont music(m_musicFamily);
    music.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetricsF metrics(music);
    QStringList missing;
    for (const Needed &needed : MusicGlyphs) {
        if (!metrics.inFontUcs4(needed.glyph))
            missing << QString::fromLatin1(needed.name);
    }
    const bool digits = QFontInfo(QFont(m_digitsFamily)).family() == m_digitsFamily;
    if (missing.isEmpty() && digits)
        return;

    // Once per pair of fonts for the whole program, however many staves there are.
    static QMutex mutex;
    static QSet<QString> reported;
    const QMutexLocker lock(&mutex);
    const QString fonts = m_musicFamily + u'\n' + m_digitsFamily;
    if (!reported.contains(fonts)) {
        reported.insert(fonts);
        QStringList what;
        if (!missing.isEmpty())
            what << QStringLiteral("the music font %1 lacks the %2")
                        .arg(m_musicFamily, missing.join(QStringLiteral(", ")));
        if (!digits)
            what << QStringLiteral("the font %1 for the octave signs' digits is missing")
                        .arg(m_digitsFamily);
        qCWarning(lcStaff).noquote()
            << QStringLiteral("The staff cannot draw every sign: %1. Plain shapes and letters "
                              "stand in for them; install %2 for the real ones.")
                   .arg(what.join(QStringLiteral("; and ")), QLatin1String(FontPackage));
    }
}

QString StaffGlyphs::fontFamily()
{
    static const QString family = [] {
        // The program and a module it loads each hold their own copy of this code: the font is
        // registered once per process, and the name kept where both find it.
        constexpr char Registered[] = "solvarioMusicFamily";
        QCoreApplication *app = QCoreApplication::instance();
        if (const QVariant known = app ? app->property(Registered) : QVariant(); known.isValid())
            return known.toString();
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/NotoMusic-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // The font is a resource of the executable (solvario_stafffont), found at this path by
        // the module's code too. Without it the system's copy (same package) is the best bet.
        const QString name = families.isEmpty() ? QStringLiteral("Noto Music") : families.first();
        if (app)
            app->setProperty(Registered, name);
        return name;
    }();
    return family;
}

const QPainterPath &StaffGlyphs::outline(char32_t glyph)
{
    auto found = m_outlines.constFind(glyph);
    if (found != m_outlines.constEnd())
        return *found;
    if (!m_checked)
        checkFonts();

    QPainterPath path;
    if (glyph == StaffGlyph::VentiduesimaAlta)
        path = ventiduesima(StaffGlyph::QuindicesimaAlta);
    else if (glyph == StaffGlyph::VentiduesimaBassa)
        path = ventiduesima(StaffGlyph::QuindicesimaBassa);
    else
        path = fontOutline(glyph);
    if (path.isEmpty())
        path = plainStandIn(glyph);
    return *m_outlines.insert(glyph, path);
}

QPainterPath StaffGlyphs::fontOutline(char32_t glyph) const
{
    QFont font(m_musicFamily);
    font.setPixelSize(OutlinePixelSize);
    // A glyph missing from the music font must show as missing, not in some other font.
    font.setStyleStrategy(QFont::NoFontMerging);
    QPainterPath path;
    // Without the glyph the font would draw its "missing" box.
    if (QFontMetricsF(font).inFontUcs4(glyph))
        path.addText(0, 0, font, QString::fromUcs4(&glyph, 1));
    return path;
}

QPainterPath StaffGlyphs::ventiduesima(char32_t quindicesima)
{
    // The 15ma sign's "ma" (or "mb") is the part that stays clear of the digits' baseline.
    const QPainterPath &sign = outline(quindicesima);
    const QRectF box = sign.boundingRect();
    QPainterPath digits15;
    QPainterPath letters;
    for (const QPainterPath &piece : piecesOf(sign)) {
        if (piece.boundingRect().bottom() < box.bottom() - SuperscriptLift * box.height())
            letters.addPath(piece);
        else
            digits15.addPath(piece);
    }
    if (digits15.isEmpty() || letters.isEmpty())
        return {};

    // The music font has no digits of its own; a serif matches its 8 and 15.
    QFont font(m_digitsFamily);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(OutlinePixelSize);
    QPainterPath digits22;
    digits22.addText(0, 0, font, QStringLiteral("22"));
    const QRectF from = digits22.boundingRect();
    const QRectF to = digits15.boundingRect();
    if (from.isEmpty())
        return {};
    const qreal scale = to.height() / from.height();
    digits22 = QTransform::fromScale(scale, scale).map(digits22.translated(-from.topLeft()));
    digits22.translate(to.topLeft());

    QPainterPath path = digits22;
    path.addPath(letters.translated(digits22.boundingRect().right() - to.right(), 0));
    return path;
}

QList<QPainterPath> StaffGlyphs::piecesOf(const QPainterPath &path)
{
    const QList<QPainterPath> all = subpaths(path);
    // An outline that another one's box encloses is a hole (or a dot in a counter, which
    // music fonts do not have) and goes with the smallest enclosing outline.
    QList<QPainterPath> pieces;
    QList<int> owner(all.size(), -1);
    for (int i = 0; i < all.size(); ++i) {
        const QRectF box = all.at(i).boundingRect();
        for (int j = 0; j < all.size(); ++j) {
            const QRectF candidate = all.at(j).boundingRect();
            if (encloses(candidate, box) &&
                (owner[i] < 0 || all.at(owner[i]).boundingRect().contains(candidate)))
                owner[i] = j;
        }
    }
    QHash<int, int> pieceOf;
    for (int i = 0; i < all.size(); ++i) {
        if (owner[i] >= 0)
            continue;
        pieceOf.insert(i, int(pieces.size()));
        pieces.append(all.at(i));
    }
    for (int i = 0; i < all.size(); ++i) {
        if (owner[i] >= 0 && pieceOf.contains(owner[i]))
            pieces[pieceOf.value(owner[i])].addPath(all.at(i));
    }
    std::sort(pieces.begin(), pieces.end(), [](const QPainterPath &a, const QPainterPath &b) {
        return a.boundingRect().left() < b.boundingRect().left();
    });
    return pieces;
}

const QList<QPainterPath> &StaffGlyphs::pieces(char32_t glyph, qreal height)
{
    const quint64 key = (quint64(glyph) << 32) | quint32(qRound(height * 64));
    auto found = m_pieces.constFind(key);
    if (found != m_pieces.constEnd())
        return *found;
    if (m_pieces.size() >= MaxScaledPaths)
        m_pieces.clear();
    return *m_pieces.insert(key, piecesOf(path(glyph, height)));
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
