// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPainterPath>
#include <QString>

/// Music glyphs of the embedded Noto Music font, by their Unicode code points.
namespace StaffGlyph {
constexpr char32_t GClef = U'\U0001D11E';
constexpr char32_t FClef = U'\U0001D122';
constexpr char32_t BlackNotehead = U'\U0001D158';
constexpr char32_t Sharp = U'\u266F';
constexpr char32_t OttavaAlta = U'\U0001D136';
constexpr char32_t OttavaBassa = U'\U0001D137';
constexpr char32_t QuindicesimaAlta = U'\U0001D138';
constexpr char32_t QuindicesimaBassa = U'\U0001D139';
// Unicode has no 22ma and 22mb: these private-use codes stand for signs composed from the 15ma
// and 15mb glyphs' letters and serif digits.
constexpr char32_t VentiduesimaAlta = U'\U000F0022';
constexpr char32_t VentiduesimaBassa = U'\U000F0023';
} // namespace StaffGlyph

/// Glyph outlines scaled to a height, cached per glyph and height.
///
/// Glyphs are placed by their outline's bounding box rather than by font metrics, so every
/// glyph lands in the box the engraving rules give it whatever the font's baseline and
/// side bearings.
///
/// At the first glyph asked for, the fonts are checked for every glyph the staff draws; what
/// is missing is logged once, in one line naming the package to install, and those glyphs
/// are drawn as plain shapes and letters instead.
class StaffGlyphs
{
public:
    /// Glyphs from `musicFamily` (empty: the embedded music font), and the digits that 22ma and
    /// 22mb add to the music font's signs from `digitsFamily`.
    explicit StaffGlyphs(const QString &musicFamily = {},
                         const QString &digitsFamily = QStringLiteral("Noto Serif"));

    /// The family of the embedded music font, which each executable drawing staves links as
    /// `solvario_stafffont`. The first call in a process registers the font with the
    /// application font database; later calls, from the program or a module, reuse it.
    static QString fontFamily();

    /// The glyph's outline scaled so that its bounding box is `height` tall, with the box's
    /// top-left corner at (0, 0). Empty if the font has no such glyph.
    const QPainterPath &path(char32_t glyph, qreal height);

    /// Width over height of the glyph's bounding box (0 for a missing glyph).
    qreal aspect(char32_t glyph);

    /// The separate pieces of path(glyph, height), each outline with the holes inside it (the
    /// F clef's body and its two dots, the letters of a sign), left to right.
    const QList<QPainterPath> &pieces(char32_t glyph, qreal height);

    /// The separate pieces of any path.
    static QList<QPainterPath> piecesOf(const QPainterPath &path);

private:
    const QPainterPath &outline(char32_t glyph);
    QPainterPath fontOutline(char32_t glyph) const;
    QPainterPath ventiduesima(char32_t quindicesima);
    void checkFonts();

    QString m_musicFamily;
    QString m_digitsFamily;
    bool m_checked = false;
    QHash<char32_t, QPainterPath> m_outlines;
    QHash<quint64, QPainterPath> m_scaled;
    QHash<quint64, QList<QPainterPath>> m_pieces;
};
