// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/pictures.h"

QPixmap Pictures::piano(qreal devicePixelRatio)
{
    // The "@2x" in the name gives the pixmap its ratio, and so its logical size.
    return QPixmap(devicePixelRatio > 1 ? QStringLiteral(":/resources/piano@2x.gif")
                                        : QStringLiteral(":/resources/piano.gif"));
}

QIcon Pictures::windowIcon()
{
    // Made from the drawing, Qt's SVG icon engine renders every size from it except the one
    // the bitmap is given for. Without that engine the bitmap alone serves.
    QIcon icon(QStringLiteral(":/resources/solvario-icon.svg"));
    icon.addFile(QStringLiteral(":/resources/solvario.ico"), QSize(32, 32));
    return icon;
}
