// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/forms/formfont.h"

#include <QStringList>

// Builds the font from an ordered list of families, where an earlier installed one wins; the style
// hint guides the choice when none is found.
QFont formFont(double pointSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
