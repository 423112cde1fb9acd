// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/narrowbox.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

QSize NarrowBox::sizeHint() const
{
    // Room for the longest item, with its icon where it has one, and for the few characters
    // any box has; at least a line of text high. The style adds its frame and arrow.
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    bool hasIcon = false;
    int width = count() == 0 ? 7 * metrics.horizontalAdvance(QLatin1Char('x')) : 0;
    for (int item = 0; item < count(); ++item) {
        const int text = metrics.boundingRect(itemText(item)).width();
        if (itemIcon(item).isNull()) {
            width = std::max(width, text);
        } else {
            hasIcon = true;
            width = std::max(width, text + icon.width() + 4);
        }
    }
    const int iconRoom = hasIcon ? icon.width() + 4 : 0;
    width = std::max(width, Characters * metrics.horizontalAdvance(QLatin1Char('X')) + iconRoom);
    int height = std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2;
    if (hasIcon)
        height = std::max(height, icon.height() + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(width, height), this);
}
