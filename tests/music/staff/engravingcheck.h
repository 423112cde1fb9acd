// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/engraver.h"

#include <QString>

/// What is wrong with an engraved system's ink, or nothing: two glyphs whose boxes overlap, a
/// ledger line through another column's glyph or through an accidental, ink outside the system.
/// The noteheads of a third share the line between them, as printed: Noto Music's, like
/// LilyPond's, are a little more than a space tall.
inline QString engravingFault(const Engraving::Engraved &engraved)
{
    constexpr qreal Tolerance = 1e-9;
    constexpr qreal ThirdsKiss = 0.12;
    const auto overlap = [](const QRectF &a, const QRectF &b) {
        const QRectF both = a & b;
        return both.width() > Tolerance && both.height() > Tolerance;
    };
    const auto name = [](const Engraving::Glyph &glyph) {
        return QStringLiteral("U+%1 of column %2 at (%3, %4)")
            .arg(quint32(glyph.code), 0, 16)
            .arg(glyph.column)
            .arg(glyph.box.left())
            .arg(glyph.box.top());
    };
    const QList<Engraving::Glyph> &glyphs = engraved.glyphs;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QRectF &box = glyphs.at(i).box;
        if (box.left() < -Tolerance || box.right() > engraved.width + Tolerance ||
            box.top() < -Tolerance || box.bottom() > engraved.height + Tolerance)
            return QStringLiteral("%1 outside the system").arg(name(glyphs.at(i)));
        for (qsizetype j = i + 1; j < glyphs.size(); ++j) {
            const Engraving::Glyph &other = glyphs.at(j);
            const bool third = glyphs.at(i).kind == Engraving::Kind::Notehead &&
                               other.kind == Engraving::Kind::Notehead &&
                               other.column == glyphs.at(i).column &&
                               (box & other.box).height() < ThirdsKiss;
            if (!third && overlap(box, other.box))
                return QStringLiteral("%1 over %2").arg(name(glyphs.at(i)), name(glyphs.at(j)));
        }
    }
    for (const Engraving::Rule &rule : engraved.rules) {
        if (rule.kind != Engraving::Rule::Kind::Ledger)
            continue;
        for (const Engraving::Glyph &glyph : glyphs) {
            const bool own = glyph.column == rule.column &&
                             glyph.kind == Engraving::Kind::Notehead;
            if (!own && overlap(rule.box, glyph.box))
                return QStringLiteral("a ledger line of column %1 through %2")
                    .arg(rule.column)
                    .arg(name(glyph));
        }
    }
    return {};
}
