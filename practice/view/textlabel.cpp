// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/textlabel.h"

#include <QLabel>

// Builds an empty wrapping label that shows markup characters literally; a parent, when given,
// owns it.
QLabel *textLabel(const QString &description, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAccessibleDescription(description);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
