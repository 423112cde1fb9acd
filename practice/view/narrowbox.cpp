// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/narrowbox.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

QSize NarrowBox::sizeHint() const
{
    // Room for the characters and an icon beside them, at least a line of text high; the
    // style adds its frame and arrow.
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    const QSize contents(Characters * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
                         std::max({qCeil(QFontMetricsF(metrics).height()), 14, icon.height()}) + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}
